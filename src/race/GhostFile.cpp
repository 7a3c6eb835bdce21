/*
 * Turns a ghost recording into a checksummed byte image and back, and moves that image to and from
 * disk. Save encodes first, writes a temporary file and then renames it onto the target; Load
 * checks the file's kind and size before it hands the bytes to Decode, which gives a recording
 * only when every check has passed. Failures come back as text, in Loaded::error or in Save's
 * error argument. The one piece of shared state is the folder setting, from which PathFor builds
 * its paths.
 */
#include "race/GhostFile.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>
#include <zlib.h>

namespace br {
namespace {

constexpr char Magic[8] = {'B', 'U', 'S', 'G', 'H', 'O', 'S', 'T'};
// 28 + 72000 * 32 + 4 = 2304032 bytes. Load compares a file's size with this before it allocates a
// buffer.
constexpr std::size_t MaxFileSize = GhostFile::HeaderSize +
                                    GhostRecording::MaxSamples * GhostFile::SampleSize +
                                    GhostFile::ChecksumSize;

// Built on first use, so it does not depend on the initialization order of globals elsewhere.
// SetFolder assigns through the returned reference.
std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder;
    return folder;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Lowest byte first whatever the host's byte order: 0x01020304 goes out as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutFloat(std::vector<std::uint8_t>& out, float value) {
    // Stores the bit pattern, so a float comes back exactly: 1.0f is 0x3F800000 and goes out as 00
    // 00 80 3F.
    PutU32(out, std::bit_cast<std::uint32_t>(value));
}

std::uint32_t GetU32(const std::uint8_t* at) {
    // Each byte is widened before its shift, because a plain byte would become a signed int and
    // could be shifted into the sign bit. Four bytes are read without a bounds check, so the
    // caller must have checked the size.
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

float GetFloat(const std::uint8_t* at) {
    return std::bit_cast<float>(GetU32(at));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes its length as a uInt; a ghost is far below that, but feed it in pieces anyway.
    while (size > 0) {
        const auto piece = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        crc = crc32(crc, data, piece);
        data += piece;
        size -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

// Leaves `recording` empty, so a result never carries both a recording and a reason.
GhostFile::Loaded Refused(std::string why) {
    GhostFile::Loaded loaded;
    loaded.error = std::move(why);
    return loaded;
}

}  // namespace

void GhostFile::SetFolder(std::filesystem::path dataFolder) {
    FolderSetting() = std::move(dataFolder);
}

const std::filesystem::path& GhostFile::Folder() {
    return FolderSetting();
}

// Level 3 gives ghosts/3.ghost under the folder. With no folder set the path is relative to the
// working directory, so check Enabled() before using it.
std::filesystem::path GhostFile::PathFor(int level) {
    return Folder() / "ghosts" / (std::to_string(level) + ".ghost");
}

std::vector<std::uint8_t> GhostFile::Encode(const GhostRecording& recording) {
    std::vector<std::uint8_t> out;
    // The exact final size, so the appends below never reallocate: two samples take 28 + 64 + 4 =
    // 96 bytes.
    out.reserve(HeaderSize + recording.samples.size() * SampleSize + ChecksumSize);
    for (char c : Magic) out.push_back(static_cast<std::uint8_t>(c));
    PutU32(out, Version);
    // Signed values are stored as their 32-bit two's complement pattern; Decode casts them back,
    // so negative numbers survive too.
    PutU32(out, static_cast<std::uint32_t>(recording.level));
    PutU32(out, static_cast<std::uint32_t>(recording.bus));
    PutFloat(out, recording.sampleRate);
    PutU32(out, static_cast<std::uint32_t>(recording.samples.size()));
    for (const GhostPose& pose : recording.samples) {
        // This order is the file format: Decode reads the same eight values as v[0] to v[7], with
        // the rotation's w before its x, y and z.
        for (float value : {pose.position.x, pose.position.y, pose.position.z, pose.rotation.w,
                            pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.steer}) {
            PutFloat(out, value);
        }
    }
    // The checksum is computed before PutU32 appends it, so it covers the header and samples but
    // not itself.
    PutU32(out, Crc32(out.data(), out.size()));
    return out;
}

GhostFile::Loaded GhostFile::Decode(const std::vector<std::uint8_t>& bytes, int expectedLevel) {
    // At least 32 bytes must be there, which keeps the fixed header offsets read below inside the
    // buffer.
    if (bytes.size() < HeaderSize + ChecksumSize) {
        return Refused(fmt::format("{} bytes, shorter than a ghost's header", bytes.size()));
    }
    if (std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0) return Refused("not a ghost file");
    const std::uint8_t* at = bytes.data();
    const std::uint32_t version = GetU32(at + 8);
    if (version != Version) {
        return Refused(fmt::format("version {}, this game reads version {}", version, Version));
    }
    const std::uint32_t count = GetU32(at + 24);
    // Bounding the count here keeps the size calculation small and stops a damaged header from
    // asking for a huge allocation in resize.
    if (count > GhostRecording::MaxSamples) {
        return Refused(fmt::format("{} samples, more than the {} of an hour", count,
                                   GhostRecording::MaxSamples));
    }
    const std::size_t expectedSize = HeaderSize + count * SampleSize + ChecksumSize;
    // The size must match exactly: 100 samples need 28 + 3200 + 4 = 3232 bytes. The sample loop
    // relies on this and checks no bounds of its own.
    if (bytes.size() != expectedSize) {
        return Refused(fmt::format("{} bytes where {} samples take {} (truncated or padded)",
                                   bytes.size(), count, expectedSize));
    }
    const std::size_t body = bytes.size() - ChecksumSize;
    if (GetU32(at + body) != Crc32(at, body)) return Refused("checksum does not match");

    GhostRecording recording;
    recording.level = static_cast<int>(GetU32(at + 12));
    recording.bus = static_cast<int>(GetU32(at + 16));
    recording.sampleRate = GetFloat(at + 20);
    if (expectedLevel != 0 && recording.level != expectedLevel) {
        return Refused(
            fmt::format("recorded on level {}, not level {}", recording.level, expectedLevel));
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(recording.sampleRate >= 1.0f && recording.sampleRate <= 1000.0f)) {
        return Refused(fmt::format("sample rate {} is not a rate", recording.sampleRate));
    }
    recording.samples.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* sample = at + HeaderSize + i * SampleSize;
        float v[8];
        for (int k = 0; k < 8; ++k) {
            v[k] = GetFloat(sample + 4 * k);
            if (!std::isfinite(v[k])) return Refused(fmt::format("sample {} is not a pose", i));
        }
        GhostPose& pose = recording.samples[i];
        pose.position = Vector3(v[0], v[1], v[2]);
        const Quaternion rotation(v[3], v[4], v[5], v[6]);
        const float length = glm::length(rotation);
        // Tolerates a rotation that has drifted from unit length, since the division below
        // rescales it, but refuses one near zero, where that division would give no usable
        // direction.
        if (!(length > 0.5f && length < 2.0f)) {
            return Refused(fmt::format("sample {} has no rotation", i));
        }
        pose.rotation = rotation / length;
        pose.steer = v[7];
    }
    Loaded loaded;
    loaded.recording = std::move(recording);
    return loaded;
}

bool GhostFile::Save(const std::filesystem::path& file, const GhostRecording& recording,
                     std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = fmt::format("cannot make {}: {}", file.parent_path().string(), ec.message());
        return false;
    }
    const std::vector<std::uint8_t> bytes = Encode(recording);
    // The temporary file sits beside the target so the rename stays within one file system, and
    // the process id keeps two running processes from writing to the same one.
    const std::filesystem::path temporary =
        file.string() + ".tmp-" + std::to_string(static_cast<long>(::getpid()));
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        error = fmt::format("cannot write {}: {}", temporary.string(), std::strerror(errno));
        return false;
    }
    // Order matters: fflush hands the stdio buffer to the system and fsync pushes it to the disk,
    // both before the rename, so the new name does not point at contents still waiting to be
    // written.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                         std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    // Taken before fclose, which may change errno.
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        error = fmt::format("cannot write {}: {}", temporary.string(), std::strerror(writeErrno));
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built before the cleanup, because remove reuses `ec` and would overwrite
        // the rename's reason.
        error = fmt::format("cannot rename {} to {}: {}", temporary.string(), file.string(),
                            ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

GhostFile::Loaded GhostFile::Load(const std::filesystem::path& file, int expectedLevel) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    if (!std::filesystem::is_regular_file(file, ec)) return Refused("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Refused(ec.message());
    // Read no more than the largest ghost there can be.
    if (size > MaxFileSize) {
        return Refused(fmt::format("{} bytes, more than an hour's ghost", size));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank after its size was taken gives a short read, which fails here instead of
    // passing on a partly filled buffer.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return Refused("cannot be read");
    }
    return Decode(bytes, expectedLevel);
}

}  // namespace br
