#pragma once

#include <memory>

#include "platform/render/Renderer.h"

namespace br {

// The OpenGL 3.3 core renderer: a gradient sky, then every visible mesh batch drawn
// instanced with one shader (vertex colour, texture with offset and scale, emission,
// one directional light, ambient and distance fog that fades into the sky's horizon).
// Needs a current GL context (see Window) for its whole life.
class GlRenderer final : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False (with a log line) when the shaders did not build.
    bool ready() const;

    void Render(const Camera* camera, int width, int height) override;

    // GL errors seen since the last call (0 in a healthy run).
    int TakeErrorCount();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace br
