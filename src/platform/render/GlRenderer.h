#pragma once

#include <memory>
#include <optional>

#include "platform/render/Renderer.h"

namespace br {

// The OpenGL 3.3 core renderer: a gradient sky, then every visible mesh batch drawn
// instanced with one shader (vertex colour, texture with offset and scale, emission,
// one directional light, ambient and distance fog that fades into the sky's horizon).
// The 3D pass can be drawn at a fraction of the window size into an offscreen target and
// stretched to the window with linear filtering; the overlays always draw at full size, so
// text stays crisp. Needs a current GL context (see Window) for its whole life.
class GlRenderer final : public Renderer {
public:
    static constexpr float MinRenderScale = 0.25f;
    static constexpr float MaxRenderScale = 1.0f;
    // Default scale on software rasterisers (llvmpipe, softpipe, SWR): with vertex lighting a
    // full-size 3D pass fits a 60 Hz frame on two cores. A slower machine can lower it
    // through RenderScaleVariable.
    static constexpr float SoftwareRenderScale = 1.0f;
    // Environment variable that overrides the default scale.
    static constexpr const char* RenderScaleVariable = "BUSRACE_RENDER_SCALE";

    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False (with a log line) when the shaders did not build.
    bool ready() const;

    void Render(const Camera* camera, int width, int height) override;

    // Fraction of the target size the 3D pass (sky included) is drawn at, clamped to
    // MinRenderScale..MaxRenderScale. Defaults to 1 on hardware and SoftwareRenderScale on
    // software rasterisers, unless RenderScaleVariable holds a valid scale.
    float renderScale() const;
    void SetRenderScale(float scale);
    bool softwareRasterizer() const;

    // Reads a scale in MinRenderScale..MaxRenderScale; nullopt for anything else.
    static std::optional<float> ParseRenderScale(const char* text);

    // GL errors seen since the last call (0 in a healthy run).
    int TakeErrorCount();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace br
