#pragma once

#include <memory>
#include <string>

#include "platform/render/RenderPass.h"

namespace br {

class Texture;

// Draws the interface over the 3D scene: labels of 3D text standing in the world, then every
// active canvas in draw order (sort order, then hierarchy order), then the current toast on
// top of everything. Elements below a RectMask are clipped to it; the keyboard focus
// (FocusNavigator) is framed on top of its canvas. Canvas units are scaled to the target, so layouts keep their shape on
// any window. Add it with Renderer::AddOverlayPass; needs a current GL context for its life.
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

    // Pictures that images name (Sprite::name) instead of carrying a texture.
    static void RegisterSprite(const std::string& name, std::shared_ptr<const Texture> texture);
    static void UnregisterAllSprites();

    // How much darker a pressed button's image draws.
    static constexpr float PressedShade = 0.7f;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace br
