#pragma once

#include <memory>
#include <string_view>

struct SDL_Surface;

namespace br {

class Texture;

// Converts an SDL surface of any format to an RGBA8 texture and frees the surface. Null when
// the surface is null or cannot be converted; `what` names the picture in the log line.
// Platform-internal: only the renderer's own sources include this.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string_view what);

}  // namespace br
