#pragma once

#include <vector>

#include "platform/render/RenderStats.h"

namespace br {

class Camera;
class RenderPass;

// Draws the scene seen by a camera, then the overlay passes (the interface) in order.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws one frame into a target of width x height pixels. A null camera draws only the
    // background and the overlays.
    virtual void Render(const Camera* camera, int width, int height) = 0;

    const RenderStats& stats() const { return stats_; }

    // Passes are not owned; they draw after the 3D pass in the order added.
    void AddOverlayPass(RenderPass* pass);
    void RemoveOverlayPass(RenderPass* pass);

protected:
    int DrawOverlays(int width, int height);

    RenderStats stats_;
    std::vector<RenderPass*> overlays_;
};

}  // namespace br
