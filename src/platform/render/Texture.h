#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace br {

// A picture in RGBA8, rows from the top. Renderers upload it on first use and again after
// every change (they watch `revision()`).
class Texture {
public:
    enum class Filter { Nearest, Linear };

    // Copies width * height * 4 bytes; null when the sizes do not match.
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               std::span<const std::uint8_t> rgba);
    // PNG or JPEG from a file or from downloaded bytes; null (with a log line) on failure.
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    // Bytes go through PictureDecoder: PNG and JPEG within its size caps only.
    static std::shared_ptr<Texture> LoadBytes(std::span<const std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    void SetPixels(int width, int height, std::span<const std::uint8_t> rgba);

    Filter filter() const { return filter_; }
    void SetFilter(Filter filter);
    // Repeats outside [0, 1] when true (road markings, windows); clamps otherwise.
    bool repeat() const { return repeat_; }
    void SetRepeat(bool repeat);

    std::uint64_t id() const { return id_; }
    std::uint64_t revision() const { return revision_; }

private:
    Texture();

    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    Filter filter_ = Filter::Linear;
    bool repeat_ = true;
    std::uint64_t id_ = 0;
    std::uint64_t revision_ = 1;
};

}  // namespace br
