#pragma once

#include <memory>

#include "platform/render/RenderPass.h"

namespace br {

// Draws the interface over the 3D scene with GL: a UiBatcher lays the interface out into
// batches (text standing in the world, every canvas with its focus frame, the toast), and this
// pass uploads their pictures and text lines and draws them in order, each clipped to its
// RectMask. Add it with Renderer::AddOverlayPass; needs a current GL context for its life.
class UiPass final : public RenderPass {
public:
    UiPass();
    ~UiPass() override;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // False (with a log line) when the shaders did not build. Text needs a font as well.
    bool ready() const;
    bool textReady() const;

    int Draw(int width, int height) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace br
