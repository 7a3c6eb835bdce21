/*
 * Turns lines of text into GL textures with SDL_ttf and measures text with the same font. The
 * constructor finds a font file and opens it once as a trial; fontPath_ stays set only if that
 * works, and the text methods test ready() before asking for a font. Get returns a stored line or
 * renders and uploads a new one, stamped with the current frame. EndFrame frees lines by that
 * stamp and has to be called once per frame for them to age.
 */
#include "platform/render/UiTextCache.h"

#include <SDL_ttf.h>
#include <epoxy/gl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"

namespace br {
namespace {

constexpr int MinPixelSize = 4;
constexpr int MaxPixelSize = 256;

std::string Key(std::string_view text, int pixelSize) {
    std::string key = std::to_string(pixelSize);
    // The separator keeps size and text apart: without it, size 1 with "23" and size 12 with "3"
    // would share the key 123.
    key.push_back('\x1f');
    key.append(text);
    return key;
}

}  // namespace

std::string UiTextCache::FindFontFile() {
    if (const char* setting = std::getenv("BUSRACE_FONT"); setting && *setting) {
        if (::access(setting, R_OK) == 0) return setting;
        Log::Errorf("--- BUSRACE_FONT {} is not a readable file; asking fontconfig", setting);
    }
    std::string path;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Bold"));
    if (pattern) {
        // Fontconfig expects both substitutions to be applied before FcFontMatch.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // This yields the closest installed font, which need not be the one named in the pattern.
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                // The string belongs to the matched pattern, so it is copied before that pattern
                // is destroyed.
                path = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return path;
}

UiTextCache::UiTextCache() {
    if (TTF_Init() != 0) {
        Log::Errorf("--- no text drawing: SDL_ttf failed to start: {}", TTF_GetError());
        return;
    }
    // Set only after a successful start, so the destructor calls TTF_Quit just when there is a
    // TTF_Init to match.
    ttfStarted_ = true;
    std::string path = FindFontFile();
    if (path.empty()) {
        Log::Error(
            "--- no text drawing: no DejaVu font found (install fonts-dejavu-core or set "
            "BUSRACE_FONT)");
        return;
    }
    // Font opens the file named by this member, so it must be set before the trial; clearing it on
    // failure makes ready() return false.
    fontPath_ = path;
    if (!Font(16)) {
        Log::Errorf("--- no text drawing: {} could not be opened: {}", path, TTF_GetError());
        fontPath_.clear();
        return;
    }
    Log::Infof("--- interface font {}", fontPath_);
}

UiTextCache::~UiTextCache() {
    for (auto& [key, line] : lines_) glDeleteTextures(1, &line.texture);
    // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
    for (auto& [size, font] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(font));
    if (ttfStarted_) TTF_Quit();
}

void* UiTextCache::Font(int pixelSize) {
    // Sizes beyond the limits share a font: 300 and 400 both open at 256. Get keys its lines by
    // the size as asked, so those are still stored separately.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    // A failed open is not stored, so the next request tries again.
    if (font) fonts_[pixelSize] = font;
    return font;
}

int UiTextCache::LineSkip(int pixelSize) {
    // Measure and LineHeight give 0 without a font, but line spacing falls back to the pixel size.
    if (!ready()) return pixelSize;
    auto* font = static_cast<TTF_Font*>(Font(pixelSize));
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

bool UiTextCache::Size(std::string_view text, int pixelSize, int& width, int& height) {
    width = 0;
    height = 0;
    if (!ready() || text.empty()) return false;
    auto* font = static_cast<TTF_Font*>(Font(pixelSize));
    // SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy.
    return font && TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) == 0;
}

int UiTextCache::Measure(std::string_view text, int pixelSize) {
    int width = 0, height = 0;
    return Size(text, pixelSize, width, height) ? width : 0;
}

int UiTextCache::LineHeight(std::string_view text, int pixelSize) {
    int width = 0, height = 0;
    return Size(text, pixelSize, width, height) ? height : 0;
}

const UiTextCache::Line* UiTextCache::Get(std::string_view text, int pixelSize) {
    if (!ready() || text.empty()) return nullptr;
    const std::string key = Key(text, pixelSize);
    if (auto found = lines_.find(key); found != lines_.end()) {
        // Renewing the stamp on every hit keeps a line in use from being freed.
        found->second.lastUsedFrame = frame_;
        return &found->second;
    }
    auto* font = static_cast<TTF_Font*>(Font(pixelSize));
    if (!font) return nullptr;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;  // e.g. broken UTF-8: the line is skipped
    // ABGR8888 is R, G, B, A in memory order on little and big endian alike as GL reads it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;

    Line line;
    line.width = rgba->w;
    line.height = rgba->h;
    line.lastUsedFrame = frame_;
    glGenTextures(1, &line.texture);
    glBindTexture(GL_TEXTURE_2D, line.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL counts the row length in pixels and SDL the pitch in bytes, at 4 bytes a pixel. Setting
    // it makes GL step over padding at the row ends.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    // Left set, this would garble later uploads such as those in UiPass, whose rows are tightly
    // packed.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    // An unordered_map does not move its elements when it grows, so the pointer holds until
    // EndFrame erases the line.
    return &lines_.emplace(key, line).first->second;
}

void UiTextCache::EndFrame(int maxIdleFrames) {
    std::erase_if(lines_, [&](auto& entry) {
        // With a limit of 120, a line last used in frame 10 survives frame 130 and goes in frame
        // 131.
        if (frame_ - entry.second.lastUsedFrame <= maxIdleFrames) return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
    ++frame_;
}

}  // namespace br
