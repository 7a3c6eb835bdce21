/*
 * Turns a recorded race into a checksummed run of bytes and back, and moves those bytes to and
 * from disk. Encode appends fields through Writer, and Decode takes them back in the same order
 * through Reader, so a change to one needs the same change in the other and a new Version. Decode
 * checks the mark, the version and the checksum before it looks at a field, then holds each value
 * to its limits, so ReplayPlayback can walk the steps and events without checking them again. Save
 * and Load wrap the two with file handling and report faults as text.
 */
#include "app/ReplayFile.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/input/KeyCode.h"

namespace br {
namespace {

constexpr char Magic[8] = {'B', 'U', 'S', 'R', 'P', 'L', 'A', 'Y'};
constexpr std::size_t ChecksumBytes = 8;
constexpr std::size_t BuildMaxLength = 256;
// Bytes of one run of equal steps: its length and four floats.
constexpr std::size_t RunBytes = 4 + 4 * 4;

// Appends to a vector the caller owns, which must outlive the writer. Encode reads that same
// vector to compute the checksum over what has been written so far.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void Raw(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), bytes, bytes + size);
    }
    // Writes sizeof(T) bytes, lowest first, whatever the host's byte order: a 16-bit 0x0102 goes
    // out as 02 01. The argument's type sets the width on disk, so callers cast wherever the field
    // is narrower than the member.
    template <typename T>
    void Number(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            out_.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
        }
    }
    void Float(float value) { Number(std::bit_cast<std::uint32_t>(value)); }
    // The length takes two bytes, so the text must stay below 65536 bytes; Encode cuts its texts
    // to 256 and 512 before they get here.
    void Text(const std::string& text) {
        Number(static_cast<std::uint16_t>(text.size()));
        Raw(text.data(), text.size());
    }

private:
    std::vector<std::uint8_t>& out_;
};

// Reads fields in order; the first read past the end marks the file truncated and every later
// read yields zero, so a caller checks `ok()` once per section.
class Reader {
public:
    // `end` is where the checksum starts, so fields cannot run into it. It must be at least the
    // size of the mark, since reading starts behind the mark and left() would wrap otherwise.
    Reader(const std::vector<std::uint8_t>& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
    bool ok() const { return ok_; }
    std::size_t left() const { return end_ - at_; }
    template <typename T>
    T Number() {
        if (!Take(sizeof(T))) return T{};
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            // Take has already moved `at_` past the number, so its first byte lies sizeof(T) back.
            value |= static_cast<std::uint64_t>(bytes_[at_ - sizeof(T) + i]) << (8 * i);
        }
        return static_cast<T>(value);
    }
    float Float() { return std::bit_cast<float>(Number<std::uint32_t>()); }
    // When the length is over the limit, only the length has been consumed and ok() stays true.
    // The caller must therefore test `tooLong` and stop, or the next read would start inside the
    // text.
    std::string Text(std::size_t maxLength, bool& tooLong) {
        const std::uint16_t length = Number<std::uint16_t>();
        tooLong = length > maxLength;
        if (tooLong || !Take(length)) return {};
        return std::string(reinterpret_cast<const char*>(bytes_.data() + at_ - length), length);
    }

private:
    // Moves on only when all the bytes are there, so `at_` never passes `end_` and left() cannot
    // wrap. Once a read has failed, later ones fail too, even if they would fit.
    bool Take(std::size_t size) {
        if (!ok_ || left() < size) {
            ok_ = false;
            return false;
        }
        at_ += size;
        return true;
    }

    const std::vector<std::uint8_t>& bytes_;
    std::size_t end_;
    std::size_t at_ = sizeof(Magic);
    bool ok_ = true;
};

bool SameInput(const DriveInput& a, const DriveInput& b) {
    // Bit for bit: the replay must hand the bus exactly what it had.
    return std::bit_cast<std::uint32_t>(a.throttle) == std::bit_cast<std::uint32_t>(b.throttle) &&
           std::bit_cast<std::uint32_t>(a.brake) == std::bit_cast<std::uint32_t>(b.brake) &&
           std::bit_cast<std::uint32_t>(a.steer) == std::bit_cast<std::uint32_t>(b.steer) &&
           std::bit_cast<std::uint32_t>(a.boost) == std::bit_cast<std::uint32_t>(b.boost);
}

// Both ends count as inside, so a full throttle of 1.0 passes, while NaN and the infinities do
// not.
bool InRange(float value, float lowest, float highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

// Which field of a step is out of its range, or null when none is.
const char* BadInputField(const DriveInput& input) {
    if (!InRange(input.throttle, -1.0f, 1.0f)) return "throttle";
    if (!InRange(input.brake, 0.0f, 1.0f)) return "brake";
    if (!InRange(input.steer, -1.0f, 1.0f)) return "steer";
    if (!InRange(input.boost, 0.0f, 1.0f)) return "boost";
    return nullptr;
}

bool Printable(const std::string& text) {
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // names would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

// FNV-1a, 64 bits.
std::uint64_t ReplayFile::Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) {
        // The XOR comes before the multiplication, as FNV-1a requires, and the product wraps at 64
        // bits. Any change here makes Decode refuse the files already written.
        hash ^= data[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string ReplayFile::ThisBuild() {
#if defined(__clang__)
    const std::string compiler = "clang " __clang_version__;
#elif defined(__GNUC__)
    const std::string compiler = "gcc " __VERSION__;
#else
    const std::string compiler = "unknown compiler";
#endif
    std::string build = fmt::format("busrace {}; {}; {}", BUSRACE_VERSION, compiler,
                                    BUSRACE_BUILD_TYPE[0] ? BUSRACE_BUILD_TYPE : "no build type");
#if defined(__SANITIZE_ADDRESS__)
    build += "; sanitized";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    build += "; sanitized";
#endif
#endif
    // Cut to the limit Decode sets, so a long compiler version cannot make a recording unreadable.
    return build.substr(0, BuildMaxLength);
}

std::vector<std::uint8_t> ReplayFile::Encode() const {
    std::vector<std::uint8_t> bytes;
    Writer out(bytes);
    out.Raw(Magic, sizeof(Magic));
    out.Number(Version);
    out.Text(build.substr(0, BuildMaxLength));
    // Level and bus take one byte each, enough for the 1 to 15 and 0 to 6 that Decode accepts.
    out.Number(static_cast<std::uint8_t>(level));
    out.Number(static_cast<std::uint8_t>(bus));
    out.Number(static_cast<std::uint8_t>(singlePlayer ? 0 : 1));
    out.Number(seed);
    out.Number(coinsBefore);
    out.Number(frameCount);
    out.Number(static_cast<std::uint8_t>(levelEnded ? 1 : 0));
    // The count of single steps, not of runs; Decode checks the sum of the run lengths against it.
    out.Number(static_cast<std::uint32_t>(steps.size()));
    // Runs of equal inputs: a held pedal is one run, however long it is held.
    std::vector<std::pair<std::uint32_t, DriveInput>> runs;
    for (const DriveInput& step : steps) {
        // Steps A, A, A, B become the runs (3, A) and (1, B): 40 bytes instead of 64. Only
        // neighbours are merged, so the order of the steps survives.
        if (!runs.empty() && SameInput(runs.back().second, step)) {
            ++runs.back().first;
        } else {
            runs.emplace_back(1u, step);
        }
    }
    out.Number(static_cast<std::uint32_t>(runs.size()));
    for (const auto& [length, input] : runs) {
        out.Number(length);
        out.Float(input.throttle);
        out.Float(input.brake);
        out.Float(input.steer);
        out.Float(input.boost);
    }
    out.Number(static_cast<std::uint32_t>(events.size()));
    for (const Event& event : events) {
        out.Number(event.frame);
        out.Number(static_cast<std::uint8_t>(event.kind));
        out.Number(static_cast<std::uint8_t>(event.beforeFrame ? 1 : 0));
        out.Text(event.path.substr(0, MaxPathLength));
    }
    // Computed before its own bytes are appended, so it covers everything from the mark to the
    // last event.
    out.Number(Checksum(bytes.data(), bytes.size()));
    return bytes;
}

std::optional<ReplayFile> ReplayFile::Decode(const std::vector<std::uint8_t>& bytes,
                                             std::string& error) {
    const auto fail = [&error](std::string message) -> std::optional<ReplayFile> {
        error = std::move(message);
        return std::nullopt;
    };
    if (bytes.size() < sizeof(Magic) || std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0) {
        return fail("not a replay file (no BUSRPLAY mark at its start)");
    }
    // The smallest size that holds the mark, a version and a checksum is 18 bytes; below that, the
    // subtraction and the reads that follow would have nothing to stand on.
    if (bytes.size() < sizeof(Magic) + 2 + ChecksumBytes) return fail("truncated");
    const std::size_t bodyEnd = bytes.size() - ChecksumBytes;
    Reader in(bytes, bodyEnd);
    const auto version = in.Number<std::uint16_t>();
    // Checked ahead of the checksum and the fields, so a file of another format is reported as
    // that and not as damaged.
    if (version != Version) {
        return fail(fmt::format("format version {} is not the version this game reads ({})",
                                version, Version));
    }
    std::uint64_t stored = 0;
    for (std::size_t i = 0; i < ChecksumBytes; ++i) {
        stored |= static_cast<std::uint64_t>(bytes[bodyEnd + i]) << (8 * i);
    }
    if (stored != Checksum(bytes.data(), bodyEnd)) {
        return fail("damaged or truncated: the checksum does not match its contents");
    }

    ReplayFile replay;
    bool tooLong = false;
    replay.build = in.Text(BuildMaxLength, tooLong);
    if (tooLong) return fail("the build identity is too long");
    replay.level = in.Number<std::uint8_t>();
    replay.bus = in.Number<std::uint8_t>();
    const auto mode = in.Number<std::uint8_t>();
    replay.seed = in.Number<std::uint64_t>();
    replay.coinsBefore = in.Number<std::int32_t>();
    replay.frameCount = in.Number<std::uint32_t>();
    const auto ended = in.Number<std::uint8_t>();
    const auto stepCount = in.Number<std::uint32_t>();
    const auto runCount = in.Number<std::uint32_t>();
    // One check covers the whole header, as failed reads only yield zeros. It has to come before
    // the range checks, which would otherwise blame a truncated file on level 0.
    if (!in.ok()) return fail("truncated in its header");
    if (replay.level < 1 || replay.level > 15) {
        return fail(fmt::format("level {} is not 1 to 15", replay.level));
    }
    if (replay.bus > 6) return fail(fmt::format("bus {} is not 0 to 6", replay.bus));
    if (mode > 1) return fail(fmt::format("mode {} is neither single (0) nor race (1)", mode));
    replay.singlePlayer = mode == 0;
    if (ended > 1) return fail(fmt::format("the level-ended mark is {}, not 0 or 1", ended));
    replay.levelEnded = ended == 1;
    if (replay.coinsBefore < 0) return fail("the starting coin balance is negative");
    if (replay.frameCount > MaxFrames) {
        return fail(fmt::format("{} frames, more than the {} a recording holds", replay.frameCount,
                                MaxFrames));
    }
    // Fixed 1/60 s frames run at most one 0.02 s physics step each.
    if (stepCount > replay.frameCount) {
        return fail(fmt::format("{} steps in {} frames", stepCount, replay.frameCount));
    }
    // Dividing what is left avoids a product that could overflow. It also ensures that the loop
    // below finds 20 bytes for each run.
    if (runCount > stepCount || runCount > in.left() / RunBytes) {
        return fail(fmt::format("{} runs of steps do not fit the file", runCount));
    }
    // `stepCount` is at most the frame count by now, and so at most 216000, which bounds the
    // memory a file can ask for.
    replay.steps.reserve(stepCount);
    for (std::uint32_t r = 0; r < runCount; ++r) {
        const auto length = in.Number<std::uint32_t>();
        DriveInput input;
        input.throttle = in.Float();
        input.brake = in.Float();
        input.steer = in.Float();
        input.boost = in.Float();
        // The steps read so far never exceed `stepCount`, so the subtraction cannot wrap. With 10
        // steps announced and 7 read, a run of 4 is refused before it is inserted.
        if (length == 0 || length > stepCount - replay.steps.size()) {
            return fail(fmt::format("run {} of steps has a wrong length ({})", r, length));
        }
        if (const char* field = BadInputField(input)) {
            return fail(fmt::format("run {} of steps has an out-of-range {}", r, field));
        }
        replay.steps.insert(replay.steps.end(), length, input);
    }
    // Too many steps were refused run by run, so this catches runs that add up to too few.
    if (replay.steps.size() != stepCount) {
        return fail(fmt::format("the runs hold {} steps, not {}", replay.steps.size(), stepCount));
    }
    const auto eventCount = in.Number<std::uint32_t>();
    if (!in.ok()) return fail("truncated in its steps");
    if (eventCount > MaxEvents) return fail(fmt::format("{} events, too many", eventCount));
    std::uint32_t lastFrame = 0;
    for (std::uint32_t e = 0; e < eventCount; ++e) {
        Event event;
        event.frame = in.Number<std::uint32_t>();
        const auto kind = in.Number<std::uint8_t>();
        const auto before = in.Number<std::uint8_t>();
        event.path = in.Text(MaxPathLength, tooLong);
        // Tested before the fields are judged, since a truncated event would read as kind 0 and be
        // called unknown.
        if (!in.ok()) return fail(fmt::format("truncated in event {}", e));
        if (tooLong) return fail(fmt::format("event {} names a path that is too long", e));
        if (kind != static_cast<std::uint8_t>(EventKind::Press) &&
            kind != static_cast<std::uint8_t>(EventKind::FocusLost) &&
            kind != static_cast<std::uint8_t>(EventKind::Key)) {
            return fail(fmt::format("event {} is of no known kind ({})", e, kind));
        }
        event.kind = static_cast<EventKind>(kind);
        if (before > 1) {
            return fail(
                fmt::format("event {} has a before-frame mark of {}, not 0 or 1", e, before));
        }
        event.beforeFrame = before == 1;
        // Frames count from 0, so with 100 frames the last valid one is 99. Several events may
        // share a frame, but none may go back: playback walks the list once with a cursor, and a
        // late entry would fire in the wrong frame.
        if (event.frame >= replay.frameCount || event.frame < lastFrame) {
            return fail(fmt::format("event {} is at frame {}, out of order or past the end", e,
                                    event.frame));
        }
        if (event.kind == EventKind::Press && (event.path.empty() || !Printable(event.path))) {
            return fail(fmt::format("event {} names no usable button", e));
        }
        // Playback turns the name back into a key without checking it, so an unknown name has to
        // stop here.
        if (event.kind == EventKind::Key && KeyCodeFromName(event.path) == KeyCode::None) {
            return fail(fmt::format("event {} names no key", e));
        }
        lastFrame = event.frame;
        replay.events.push_back(std::move(event));
    }
    // Catches bytes between the last event and the checksum, which a matching checksum alone would
    // let through.
    if (in.left() != 0) return fail(fmt::format("{} bytes follow its contents", in.left()));
    return replay;
}

std::string ReplayFile::Save(const std::filesystem::path& path) const {
    const std::vector<std::uint8_t> bytes = Encode();
    std::filesystem::path temporary = path;
    // Appended to the full name, so "a.bin" is written as "a.bin.part" in the same directory,
    // where the rename can replace the target in one step.
    temporary += ".part";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fmt::format("cannot write {}: {}", temporary.string(), std::strerror(errno));
    std::size_t written = 0;
    // write() may take only part of the buffer, so the loop goes on from where it stopped, and a
    // call interrupted by a signal is simply repeated.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The data is flushed to disk before the rename, so that after a crash the final name does not
    // stand for contents that were never stored.
    const bool synced = written == bytes.size() && ::fsync(fd) == 0;
    // Kept now because close() and remove() may overwrite errno before the message is built.
    const int savedErrno = errno;
    ::close(fd);
    if (!synced) {
        std::filesystem::remove(temporary);
        return fmt::format("cannot write {}: {}", temporary.string(), std::strerror(savedErrno));
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
        std::filesystem::remove(temporary);
        return fmt::format("cannot put the recording in place: {}", renameError.message());
    }
    return {};
}

std::optional<ReplayFile> ReplayFile::Load(const std::filesystem::path& path, std::string& error) {
    std::error_code statError;
    // status() follows symbolic links, so a link to a regular file is accepted. Directories and
    // pipes are turned away before the open, which could block on a pipe.
    const std::filesystem::file_status status = std::filesystem::status(path, statError);
    if (statError || !std::filesystem::is_regular_file(status)) {
        error = statError ? statError.message() : "not a regular file";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot be opened";
        return std::nullopt;
    }
    // One byte more than the cap tells a file that is too large from one at the cap.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(MaxFileBytes) + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read early and sets the stream's fail state, which
    // is expected here; gcount() tells how many bytes arrived.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > MaxFileBytes) {
        error = fmt::format("larger than the {} MiB a replay may be", MaxFileBytes >> 20);
        return std::nullopt;
    }
    return Decode(bytes, error);
}

}  // namespace br
