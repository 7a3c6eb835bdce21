/*
 * Builds RGBA8 textures from raw pixels, picture files or picture bytes and keeps their pixels in
 * main memory. Files go through SDL_image and TextureFromSurface, bytes through PictureDecoder.
 * Each texture takes its id from a shared counter, and each accepted change raises its revision,
 * so a renderer can tell whether its uploaded copy is still current.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/SdlSurfaceTexture.h"

namespace br {
namespace {

std::atomic<std::uint64_t> nextTextureId{1};

}  // namespace

// RGBA8 bytes in memory order R, G, B, A.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* loaded, std::string_view what) {
    if (!loaded) {
        Log::Errorf("--- picture {} could not be read: {}", what, IMG_GetError());
        return nullptr;
    }
    // ABGR8888 names a packed 32-bit value from the high byte down, so on a little-endian machine
    // its bytes lie in memory as R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // Freed before the result is checked, so the source is released on both paths.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Errorf("--- picture {} could not be converted: {}", what, SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because the pitch may be larger than w * 4; the padding is left out.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    auto texture = Texture::FromPixels(rgba->w, rgba->h, pixels);
    SDL_FreeSurface(rgba);
    return texture;
}

Texture::Texture() : id_(nextTextureId++) {}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             std::span<const std::uint8_t> rgba) {
    // The sign checks are needed as well as the size check: as unsigned numbers, -1 x -1
    // multiplies out to 1 pixel and would pass with 4 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Errorf("--- texture of {}x{} needs {} bytes, got {}", width, height,
                    static_cast<long long>(width) * height * 4, rgba.size());
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Texture> texture(new Texture());
    texture->SetPixels(width, height, rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
    return TextureFromSurface(IMG_Load(path.c_str()), path);
}

std::shared_ptr<Texture> Texture::LoadBytes(std::span<const std::uint8_t> bytes) {
    PictureDecoder::Result decoded = PictureDecoder::Decode(bytes);
    if (!decoded) Log::Errorf("--- picture from bytes could not be read: {}", decoded.error);
    return decoded.texture;
}

void Texture::SetPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    // A refused call returns before any member changes, so the revision stays as it was and causes
    // no new upload.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("--- texture pixels do not match the size; kept the old ones");
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(rgba.begin(), rgba.end());
    ++revision_;
}

void Texture::SetFilter(Filter filter) {
    filter_ = filter;
    // The filter counts as a change because UiPass sets it in GL only while uploading.
    ++revision_;
}

void Texture::SetRepeat(bool repeat) {
    repeat_ = repeat;
    ++revision_;
}

}  // namespace br
