/*
 * Turns world labels, canvases and the current toast into one vertex list cut into batches, in
 * that order, so that what is drawn later lies on top. Each Build starts the list afresh; only the
 * cache of fitted text sizes carries over. The drawing helpers first call Use to choose a picture
 * and then add vertices, which count towards the last batch. They share two pieces of state:
 * screenToTarget_, set once per build, and clip_, set for each canvas object before it draws and
 * stamped on batches by Use.
 */
#include "platform/ui/UiBatcher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiTextLayout.h"
#include "platform/ui/UiTextMetrics.h"

namespace br {
namespace {

// 3D text smaller than this many pixels is not drawn; larger is drawn at most this big.
constexpr float MinWorldLabelPixels = 4.0f;
constexpr float MaxWorldLabelPixels = 160.0f;

// Alpha is left as it is, so shading darkens without making anything more transparent.
Color Shaded(Color color, float shade) {
    color.r *= shade;
    color.g *= shade;
    color.b *= shade;
    return color;
}

UiBatch Plain() {
    return UiBatch{};
}

// A null texture gives a plain batch, so an image whose named picture is not registered still
// shows its colour.
UiBatch Picture(const Texture* texture) {
    UiBatch batch;
    if (!texture) return batch;
    batch.kind = UiBatch::Kind::Picture;
    batch.texture = texture;
    return batch;
}

// The line and its size are part of the batch's state, so different lines never share a batch.
UiBatch TextLine(const std::string& text, int pixelSize) {
    UiBatch batch;
    batch.kind = UiBatch::Kind::TextLine;
    batch.text = text;
    batch.pixelSize = pixelSize;
    return batch;
}

}  // namespace

// Turns a point about the pivot, both in target pixels. With cos 0 and sin 1, a point one pixel
// right of the pivot lands one pixel above it.
Vector2 UiBatcher::Turn::Apply(Vector2 p) const {
    const Vector2 d = p - pivot;
    return pivot + Vector2(d.x * cos - d.y * sin, d.x * sin + d.y * cos);
}

void UiBatcher::Build(int width, int height, const WorldView* view) {
    vertices_.clear();
    batches_.clear();
    clip_.reset();
    width_ = width;
    height_ = height;
    if (width <= 0 || height <= 0) return;
    // Canvases convert to screen pixels, but the target may have another size: a target 2560 wide
    // for a 1280 screen gives a factor of 2.
    screenToTarget_ = Vector2(static_cast<float>(width) / static_cast<float>(Screen::width()),
                              static_cast<float>(height) / static_cast<float>(Screen::height()));
    if (view) AddWorldLabels(*view);
    for (const Canvas* canvas : Canvas::ActiveInDrawOrder()) AddCanvas(*canvas);
    AddToast();
    // Use opens a batch before any vertex arrives and drops an empty one when it opens the next,
    // so only the last can still be empty here.
    if (!batches_.empty() && batches_.back().count == 0) batches_.pop_back();
}

bool UiBatcher::TextReady() const {
    return metrics_ && metrics_->ready();
}

Vector2 UiBatcher::ToTarget(const Canvas& canvas, Vector2 canvasPoint) const {
    return canvas.CanvasToScreen(canvasPoint) * screenToTarget_;
}

UiBatcher::Turn UiBatcher::TurnOf(const GameObject& object, const Canvas& canvas,
                                  const Rect& rect) const {
    Turn turn;
    const Transform* transform = object.transform();
    if (!transform) return turn;
    const float degrees = transform->eulerAngles().z;
    // A reading just under 360, such as 359.995, is as good as no turn.
    if (std::abs(degrees) < 0.01f || std::abs(degrees - 360.0f) < 0.01f) return turn;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // An object without a RectTransform has no pivot of its own and turns about its centre.
    const Vector2 pivot = rt ? rect.min + rt->pivot * rect.size : rect.center();
    // The pivot is converted first because Apply works on converted points; turning in target
    // pixels keeps corners square even when the x and y factors differ.
    turn.pivot = ToTarget(canvas, pivot);
    // Positive angles about z turn an element anticlockwise on screen.
    const float radians = glm::radians(degrees);
    turn.cos = std::cos(radians);
    turn.sin = std::sin(radians);
    return turn;
}

void UiBatcher::Use(UiBatch picture) {
    // The current clip becomes part of the state, so clip_ must be set before this call, and a
    // change of clip alone starts a new batch.
    picture.clip = clip_;
    if (!batches_.empty()) {
        UiBatch& last = batches_.back();
        // Only the last batch is compared: joining an earlier one would draw the quad beneath
        // things that came before it.
        if (last.SameState(picture)) return;
        // A batch that got no triangles gives its place to the next.
        if (last.count == 0) batches_.pop_back();
    }
    picture.first = vertices_.size();
    picture.count = 0;
    batches_.push_back(std::move(picture));
}

// Needs an open batch, so Use must have run first; back() on an empty list is undefined.
void UiBatcher::Vertex(Vector2 p, Vector2 uv, const Color& c) {
    vertices_.push_back(UiVertex{p, uv, c});
    ++batches_.back().count;
}

void UiBatcher::Quad(const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& uv,
                     const Color& c) {
    // The corners go round the quad, and the two triangles share the diagonal from corner 0 to
    // corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) Vertex(p[i], uv[i], c);
}

void UiBatcher::AddCanvas(const Canvas& canvas) {
    const GameObject* focused = nullptr;
    if (const Selectable* highlighted = FocusNavigator::Highlighted()) {
        focused = highlighted->gameObject();
    }
    std::optional<Rect> focusRect;
    canvas.ForEachInDrawOrder([&](GameObject& object, const Rect& rect) {
        // Noted before the visibility tests, so a focused object that draws nothing itself still
        // gets its frame. On the other canvases the object is not met and the rectangle stays
        // unset.
        if (&object == focused) focusRect = rect;
        const Image* image = object.GetComponent<Image>();
        const Text* label = object.GetComponent<Text>();
        const bool drawImage = image && image->enabled();
        const bool drawLabel = label && label->enabled() && !label->text.empty();
        if (!drawImage && !drawLabel) return;
        clip_.reset();
        // The mask is converted corner by corner and its size taken from the difference. It stays
        // axis-aligned even when the object is turned.
        if (const std::optional<Rect> masked = RectMask::ClipOf(object)) {
            const Vector2 min = ToTarget(canvas, masked->min);
            clip_ = Rect{min, ToTarget(canvas, masked->max()) - min};
        }
        const Turn turn = TurnOf(object, canvas, rect);
        if (drawImage) AddImage(object, *image, canvas, rect, turn);
        if (drawLabel) AddLabel(*label, canvas, rect, turn);
    });
    // Without this the focus frame would be cut by the mask of the last object drawn.
    clip_.reset();
    // On top of the canvas it belongs to, so its own children do not hide it.
    if (focusRect) AddFocusFrame(canvas, *focusRect);
}

void UiBatcher::AddFocusFrame(const Canvas& canvas, const Rect& rect) {
    const Vector2 inner0 = ToTarget(canvas, rect.min - Vector2(FocusGap));
    const Vector2 inner1 = ToTarget(canvas, rect.max() + Vector2(FocusGap));
    // At least two pixels, so the frame stays visible on a small target.
    const float t = std::max(2.0f, FocusThickness * canvas.scaleFactor() * screenToTarget_.y);
    const Vector2 outer0 = inner0 - Vector2(t);
    const Vector2 outer1 = inner1 + Vector2(t);
    Use(Plain());
    const auto bar = [this](Vector2 a, Vector2 b) {
        Quad({a, Vector2(b.x, a.y), b, Vector2(a.x, b.y)},
             {Vector2(0.0f), Vector2(0.0f), Vector2(0.0f), Vector2(0.0f)}, FocusColor);
    };
    // The bottom and top bars take the full outer width and the side bars fit between them, so no
    // corner is drawn twice, which a translucent colour would show.
    bar(outer0, Vector2(outer1.x, inner0.y));                       // bottom
    bar(Vector2(outer0.x, inner1.y), outer1);                       // top
    bar(Vector2(outer0.x, inner0.y), Vector2(inner0.x, inner1.y));  // left
    bar(Vector2(inner1.x, inner0.y), Vector2(outer1.x, inner1.y));  // right
}

void UiBatcher::AddImage(const GameObject& object, const Image& image, const Canvas& canvas,
                         const Rect& rect, const Turn& turn) {
    Color color = image.color;
    // Only buttons and input fields on the same object shade its image; the button is looked up
    // first.
    const Selectable* selectable = object.GetComponent<Button>();
    if (!selectable) selectable = object.GetComponent<InputField>();
    if (selectable && selectable->enabled()) {
        // Not being interactable wins over being pressed, so the two shades are never combined.
        if (!selectable->interactable) {
            color = Shaded(color, DisabledShade);
            color.a *= DisabledAlpha;
        } else if (selectable->pressed()) {
            color = Shaded(color, PressedShade);
        }
    }
    // Returning before Use avoids opening a batch for nothing, and positive sizes keep the
    // divisions in the picture coordinates below valid.
    if (color.a <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    if (image.fillMethod != Image::FillMethod::None && image.fillAmount() <= 0.0f) return;

    // A texture carried by the sprite wins over its name; the registry is asked only when there is
    // none.
    const Texture* texture = image.sprite.texture.get();
    if (!texture && !image.sprite.name.empty()) texture = SpriteRegistry::Find(image.sprite.name);
    Use(Picture(texture));

    // A radial fill that is complete needs no wedge and goes on to the plain quad below.
    if (image.fillMethod == Image::FillMethod::Radial360 && image.fillAmount() < 1.0f) {
        AddRadial(image, canvas, rect, turn, color);
        return;
    }
    // The filled part shows the matching part of the picture, not a squeezed whole.
    const Rect filled = image.FilledRect(rect);
    // Measured against the whole rectangle, so a fill of the left half samples u from 0 to 0.5. v
    // is flipped: the rectangle's top edge gets 0 and its bottom edge 1.
    const auto uvOf = [&rect](Vector2 p) {
        return Vector2((p.x - rect.min.x) / rect.size.x, 1.0f - (p.y - rect.min.y) / rect.size.y);
    };
    const std::array<Vector2, 4> corners = {filled.min, Vector2(filled.max().x, filled.min.y),
                                            filled.max(), Vector2(filled.min.x, filled.max().y)};
    std::array<Vector2, 4> points{};
    std::array<Vector2, 4> uvs{};
    for (int i = 0; i < 4; ++i) {
        points[i] = turn.Apply(ToTarget(canvas, corners[i]));
        uvs[i] = uvOf(corners[i]);
    }
    Quad(points, uvs, color);
}

// Relies on AddImage having chosen the batch and having ruled out an empty rectangle and a fill of
// zero or one.
void UiBatcher::AddRadial(const Image& image, const Canvas& canvas, const Rect& rect,
                          const Turn& turn, const Color& color) {
    // A fan from the centre; the filled wedge is cut along the rectangle's edges, with a point
    // at every corner the wedge passes so its outline stays straight.
    static constexpr float OriginDegrees[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // Clamped to index the table. Angles run anticlockwise from the right, so origins 0 to 3 start
    // at the bottom, right, top and left.
    const int origin = std::clamp(image.fillOrigin, 0, 3);
    const float start = OriginDegrees[origin];
    const float sweep = image.fillAmount() * 360.0f;
    const float direction = image.fillClockwise ? -1.0f : 1.0f;
    const Vector2 centre = rect.center();
    const Vector2 half = rect.size * 0.5f;

    // Steps are degrees travelled from the start in the fill direction, not absolute angles, so
    // they grow for both directions.
    std::vector<float> steps = {0.0f, sweep};
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const float corner = glm::degrees(std::atan2(sy * half.y, sx * half.x));
            // fmod keeps the sign of its first argument, so 720 is added to keep that positive.
            // For a clockwise fill from the top of a square, the corner at 45 degrees gives (45 -
            // 90) * -1 + 720 = 765, which is step 45.
            float step = std::fmod((corner - start) * direction + 720.0f, 360.0f);
            // The ends are already in the list; taking a corner that falls on one would add a
            // triangle with no area.
            if (step > 0.0f && step < sweep) steps.push_back(step);
        }
    }
    // The corners were met in a fixed order, but the fan needs its points in the order of the
    // sweep.
    std::sort(steps.begin(), steps.end());
    const auto edgePoint = [&](float step) {
        const float radians = glm::radians(start + direction * step);
        const Vector2 d(std::cos(radians), std::sin(radians));
        // Distances along the ray to the vertical and horizontal edges; the nearer one is where it
        // leaves the rectangle. With halves of 50 and 20 at 45 degrees they are about 70.7 and
        // 28.3, so the point is (20, 20) from the centre. A ray parallel to an edge gets a huge
        // distance, so the other edge wins.
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    const auto uvOf = [&rect](Vector2 p) {
        return Vector2((p.x - rect.min.x) / rect.size.x, 1.0f - (p.y - rect.min.y) / rect.size.y);
    };
    const Vector2 c = turn.Apply(ToTarget(canvas, centre));
    // Each triangle ends on the point where the next begins, so the wedge has no gaps.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const Vector2 a = edgePoint(steps[i]);
        const Vector2 b = edgePoint(steps[i + 1]);
        Vertex(c, uvOf(centre), color);
        Vertex(turn.Apply(ToTarget(canvas, a)), uvOf(a), color);
        Vertex(turn.Apply(ToTarget(canvas, b)), uvOf(b), color);
    }
}

void UiBatcher::AddLabel(const Text& label, const Canvas& canvas, const Rect& rect,
                         const Turn& turn) {
    if (label.color.a <= 0.0f || label.fontSize <= 0) return;
    // Font sizes are in canvas units and follow the vertical factor: size 14 with a canvas scale
    // of 1.5 and a target factor of 2 asks for 42 pixels.
    const float scale = canvas.scaleFactor() * screenToTarget_.y;
    const int wanted = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
    const Vector2 boxMin = ToTarget(canvas, rect.min);
    const Vector2 boxSize = ToTarget(canvas, rect.max()) - boxMin;
    const int pixelSize = FittedSize(label.text, wanted, boxSize);
    AddTextBox(label.text, pixelSize, boxMin, boxSize, label.alignment, label.color, true, turn);
}

int UiBatcher::FittedSize(const std::string& text, int pixelSize, Vector2 boxSize) {
    // Returned without being stored, so a size that was never fitted does not stay in the cache
    // once the font is ready.
    if (!TextReady()) return pixelSize;
    // Labels rarely change, so each fit is worked out once per text, size and box.
    FitKey key{text, pixelSize, static_cast<int>(std::lround(boxSize.x * 4.0f)),
               static_cast<int>(std::lround(boxSize.y * 4.0f))};
    // The key holds the box in quarter pixels: widths of 100.0 and 100.1 both become 400 and share
    // an entry, so tiny layout differences do not force a new fit.
    if (const auto found = fitted_.find(key); found != fitted_.end()) return found->second;
    // Emptying the whole cache keeps it bounded; sizes still in use are worked out again when next
    // asked for.
    if (fitted_.size() >= MaxFitEntries) fitted_.clear();
    const int size = UiTextLayout::FitPixelSize(text, pixelSize, boxSize, true, *metrics_);
    fitted_.emplace(std::move(key), size);
    return size;
}

void UiBatcher::AddTextBox(std::string_view text, int pixelSize, Vector2 boxMin, Vector2 boxSize,
                           TextAnchor anchor, const Color& color, bool wrap, const Turn& turn) {
    // This test also guards the use of metrics_ below, which may be null.
    if (!TextReady() || text.empty()) return;
    for (const UiTextLayout::Line& line :
         UiTextLayout::Place(text, pixelSize, boxMin, boxSize, anchor, wrap, *metrics_)) {
        // Every line is a picture of its own to the renderer, so its quad spans the full 0 to 1
        // range, with v 0 at the top.
        Use(TextLine(line.text, pixelSize));
        const Vector2 min = line.min;
        const Vector2 max = line.min + line.size;
        const std::array<Vector2, 4> points = {turn.Apply(min), turn.Apply(Vector2(max.x, min.y)),
                                               turn.Apply(max), turn.Apply(Vector2(min.x, max.y))};
        Quad(points,
             {Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, 0.0f)},
             color);
    }
}

void UiBatcher::AddWorldLabels(const WorldView& view) {
    if (!view.toViewport || height_ <= 0) return;
    // The height seen at distance 1; it grows in proportion to distance. A field of view of 90
    // degrees gives 2.
    const float viewHeight = 2.0f * std::tan(glm::radians(view.fieldOfView) * 0.5f);
    struct Label {
        const TextMesh* mesh;
        Vector3 viewport;
        int pixelSize;
    };
    std::vector<Label> labels;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return true;
        const TextMesh* mesh = object.GetComponent<TextMesh>();
        if (!mesh || !mesh->enabled() || mesh->text.empty() || mesh->color.a <= 0.0f) return true;
        const Transform* transform = object.transform();
        const Vector3 viewport = view.toViewport(transform->position());
        if (viewport.z <= view.nearClip || viewport.z >= view.farClip) return true;
        // The screen spans 0 to 1; the margin of half a screen keeps labels whose anchor point is
        // just outside while their text may still reach in.
        if (viewport.x < -0.5f || viewport.x > 1.5f || viewport.y < -0.5f || viewport.y > 1.5f)
            return true;
        // One line is characterSize tall in the world; that height seen at this distance.
        const float worldLine = mesh->characterSize * std::abs(transform->lossyScale().y);
        const float pixels = worldLine / (viewport.z * viewHeight) * static_cast<float>(height_);
        if (pixels < MinWorldLabelPixels) return true;
        labels.push_back(
            {mesh, viewport, static_cast<int>(std::lround(std::min(pixels, MaxWorldLabelPixels)))});
        return true;
    });
    // Far labels first, so nearer ones cover them.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const Label& a, const Label& b) { return a.viewport.z > b.viewport.z; });
    for (const Label& label : labels) {
        // Whole pixels, so the anchor point does not fall between two of them.
        const Vector2 at(std::round(label.viewport.x * static_cast<float>(width_)),
                         std::round(label.viewport.y * static_cast<float>(height_)));
        // The box has no size, so the anchor places the text around the point itself. Wrapping is
        // off because there is no width to wrap to, and the text is not turned with its object.
        AddTextBox(label.mesh->text, label.pixelSize, at, Vector2(0.0f), label.mesh->anchor,
                   label.mesh->color, false, Turn{});
    }
}

void UiBatcher::AddToast() {
    // Asked for before the checks because the call also moves the queue on: messages run out even
    // while no text can be drawn.
    const std::string* message = Toast::Current();
    if (!message || message->empty() || !TextReady()) return;
    // The same scale as a 1280 x 720 canvas matched half way between width and height.
    const float scale = std::sqrt(static_cast<float>(width_) / Screen::DefaultWidth *
                                  static_cast<float>(height_) / Screen::DefaultHeight);
    // A target of 2560 x 720 gives a scale of sqrt(2 * 1), about 1.41. Eight pixels is the
    // smallest size used, however small the target.
    const int pixelSize = std::max(8, static_cast<int>(std::lround(ToastFontSize * scale)));
    const float padding = std::round(pixelSize * 0.6f);
    const float maxWidth = static_cast<float>(width_) * 0.8f;
    // Wrapped here only to measure, so that the box can shrink to the widest line.
    const std::vector<std::string> lines =
        UiTextLayout::Wrap(*message, maxWidth, pixelSize, *metrics_);
    float textWidth = 0.0f;
    for (const std::string& line : lines) {
        textWidth = std::max(textWidth, static_cast<float>(metrics_->Measure(line, pixelSize)));
    }
    const float textHeight = static_cast<float>(metrics_->LineSkip(pixelSize) * lines.size());
    // Full padding on the left and right, but half of it above and below.
    const Vector2 size(std::round(textWidth + 2.0f * padding), std::round(textHeight + padding));
    const Vector2 min(std::round((static_cast<float>(width_) - size.x) * 0.5f),
                      std::round(static_cast<float>(height_) * 0.1f));
    // The box goes in before the text so that it lies behind it. No clip applies, since AddCanvas
    // leaves clip_ empty.
    Use(Plain());
    const std::array<Vector2, 4> box = {min, Vector2(min.x + size.x, min.y), min + size,
                                        Vector2(min.x, min.y + size.y)};
    Quad(box, {Vector2(0.0f), Vector2(0.0f), Vector2(0.0f), Vector2(0.0f)},
         Color{0.08f, 0.08f, 0.08f, 0.82f});
    AddTextBox(*message, pixelSize, min, size, TextAnchor::MiddleCenter,
               Color{1.0f, 1.0f, 1.0f, 1.0f}, true, Turn{});
}

}  // namespace br
