#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiBatch.h"

namespace br {

class Canvas;
class GameObject;
class Image;
class Text;
class UiTextMetrics;
struct Rect;

// Turns the interface into batches of triangles for a target of some size in pixels: text
// standing in the 3D world first, then every active canvas in draw order (sort order, then
// hierarchy order) with the keyboard focus (FocusNavigator) framed on top of its canvas, then
// the current toast on top of everything. Canvas units are scaled to the target, so layouts
// keep their shape on any window. Layout, text wrapping, text shrunk to fit its box, partial
// fills, pressed and disabled shading, turned elements and RectMask clips are all worked out
// here, with no display; a renderer only uploads the pictures and draws the batches in
// order, each within its clip.
class UiBatcher {
public:
    // How the 3D camera sees the world, for text that stands in it.
    struct WorldView {
        // A world point as the camera sees it: x and y across the view from its bottom left
        // (0 to 1 inside it), z the distance in front of the camera.
        std::function<Vector3(const Vector3& world)> toViewport;
        float nearClip = 0.3f;
        float farClip = 1000.0f;
        // Vertical field of view, in degrees.
        float fieldOfView = 60.0f;
    };

    // How much darker a pressed button's image draws.
    static constexpr float PressedShade = 0.7f;
    // A button that cannot be pressed draws greyed and half transparent.
    static constexpr float DisabledShade = 0.78f;
    static constexpr float DisabledAlpha = 0.5f;
    // The toast's text size on a 1280 x 720 target.
    static constexpr float ToastFontSize = 26.0f;
    // The keyboard focus: a bright frame just outside the focused element (canvas units).
    static constexpr Color FocusColor{1.0f, 0.92f, 0.25f, 1.0f};
    static constexpr float FocusThickness = 5.0f;
    static constexpr float FocusGap = 3.0f;

    // Text is measured with `metrics` (not owned); without them, text is left out.
    explicit UiBatcher(UiTextMetrics* metrics) : metrics_(metrics) {}

    // Batches the whole interface for a target of this size; `view` (may be null) places the
    // text standing in the world.
    void Build(int width, int height, const WorldView* view);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }

private:
    // A 2D turn about a point in target pixels.
    struct Turn {
        Vector2 pivot{0.0f};
        float cos = 1.0f;
        float sin = 0.0f;
        Vector2 Apply(Vector2 p) const;
    };

    bool TextReady() const;
    Vector2 ToTarget(const Canvas& canvas, Vector2 canvasPoint) const;
    Turn TurnOf(const GameObject& object, const Canvas& canvas, const Rect& rect) const;

    void AddWorldLabels(const WorldView& view);
    void AddCanvas(const Canvas& canvas);
    void AddFocusFrame(const Canvas& canvas, const Rect& rect);
    void AddImage(const GameObject& object, const Image& image, const Canvas& canvas,
                  const Rect& rect, const Turn& turn);
    void AddRadial(const Image& image, const Canvas& canvas, const Rect& rect, const Turn& turn,
                   const Color& color);
    void AddLabel(const Text& label, const Canvas& canvas, const Rect& rect, const Turn& turn);
    // The size a label's text is drawn at in a box (target pixels): shrunk until it fits.
    int FittedSize(const std::string& text, int pixelSize, Vector2 boxSize);
    // Lines of text laid out in `box` (target pixels) at `anchor`; wraps at the box width.
    void AddTextBox(std::string_view text, int pixelSize, Vector2 boxMin, Vector2 boxSize,
                    TextAnchor anchor, const Color& color, bool wrap, const Turn& turn);
    void AddToast();

    // Starts or continues the batch for this picture.
    void Use(UiBatch picture);
    void Vertex(Vector2 p, Vector2 uv, const Color& c);
    // Corners bottom-left, bottom-right, top-right, top-left with their texture coordinates.
    void Quad(const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& uv, const Color& c);

    UiTextMetrics* metrics_ = nullptr;
    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    int width_ = 0;
    int height_ = 0;
    // Target pixels per Screen pixel (they differ only if Screen was not told the size).
    Vector2 screenToTarget_{1.0f};
    // The clip of what is being added now, in target pixels.
    std::optional<Rect> clip_;

    // Fitted text sizes by text, wanted size and box size (quarter pixels).
    using FitKey = std::tuple<std::string, int, int, int>;
    static constexpr std::size_t MaxFitEntries = 1024;
    std::map<FitKey, int> fitted_;
};

}  // namespace br
