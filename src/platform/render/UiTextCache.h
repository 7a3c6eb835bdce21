#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/UiTextMetrics.h"

namespace br {

// Lines of text rendered with SDL2_ttf into GL textures, white on transparent so that one
// texture serves every colour (the drawing tints it). Each line is cached by its text and
// pixel size; lines not drawn for a while are freed. It measures text for the interface's
// layout with the same font. Needs a current GL context.
class UiTextCache final : public UiTextMetrics {
public:
    struct Line {
        unsigned texture = 0;  // GL texture name
        int width = 0;
        int height = 0;
        int lastUsedFrame = 0;
    };

    UiTextCache();
    ~UiTextCache() override;
    UiTextCache(const UiTextCache&) = delete;
    UiTextCache& operator=(const UiTextCache&) = delete;

    // False (with one log line) when no font could be opened; text is then not drawn.
    bool ready() const override { return !fontPath_.empty(); }
    const std::string& fontPath() const { return fontPath_; }

    // The rendered line, or null for empty text or without a font.
    const Line* Get(std::string_view text, int pixelSize);
    // Width and height in pixels of `text` at that size, without rendering it; a rendered
    // line comes out exactly this big.
    int Measure(std::string_view text, int pixelSize) override;
    int LineHeight(std::string_view text, int pixelSize) override;
    int LineSkip(int pixelSize) override;

    // Frees the lines unused for `maxIdleFrames` frames, then starts the next frame.
    void EndFrame(int maxIdleFrames = 120);
    std::size_t size() const { return lines_.size(); }

    // The font file: the BUSRACE_FONT setting when it names a readable file, else DejaVu Sans
    // Bold as fontconfig finds it; empty when neither exists.
    static std::string FindFontFile();

private:
    void* Font(int pixelSize);  // TTF_Font*
    bool Size(std::string_view text, int pixelSize, int& width, int& height);

    std::string fontPath_;
    std::map<int, void*> fonts_;
    std::unordered_map<std::string, Line> lines_;
    int frame_ = 0;
    bool ttfStarted_ = false;
};

}  // namespace br
