#pragma once

namespace br {

// What the last frame drew.
struct RenderStats {
    int renderers = 0;  // active renderers looked at
    int visible = 0;    // drawn after culling
    int culled = 0;     // outside the view volume
    int batches = 0;    // groups of one mesh and one material
    int drawCalls = 0;  // sky and overlays included
    int triangles = 0;
};

}  // namespace br
