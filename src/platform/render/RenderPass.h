#pragma once

namespace br {

// Something drawn after the 3D scene into the same target, such as the interface.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    // Called once per frame with the target size in pixels; returns the draw calls it made.
    virtual int Draw(int width, int height) = 0;
};

}  // namespace br
