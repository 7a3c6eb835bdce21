#pragma once

#include "platform/core/EngineSystem.h"

namespace br {

class Renderer;
class Window;

// Draws the active scene from the main camera at the render point of every frame.
class RenderSystem final : public EngineSystem {
public:
    // The target size comes from the window when one is given, else from SetTargetSize.
    explicit RenderSystem(Renderer& renderer, Window* window = nullptr);

    void SetTargetSize(int width, int height);
    Renderer& renderer() { return renderer_; }

    void OnRender() override;
    void OnEngineReset() override;

private:
    Renderer& renderer_;
    Window* window_ = nullptr;
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace br
