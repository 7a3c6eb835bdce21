#pragma once

#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer.h"

namespace br {

// A renderer for headless runs: it culls and batches exactly as the GL one does and counts
// what would be drawn, without touching a GPU.
class NullRenderer final : public Renderer {
public:
    void Render(const Camera* camera, int width, int height) override;

    int framesRendered() const { return frames_; }
    const RenderQueue& queue() const { return queue_; }

private:
    RenderQueue queue_;
    int frames_ = 0;
};

}  // namespace br
