/*
 * Measures the laid-out interface and reports problems as lines of text. Both checks walk the
 * active canvases, turn canvas rectangles into screen pixels, gather boxes for one canvas at a
 * time and compare them with the screen and with each other. The menu check takes its boxes from
 * selectable elements and free-standing labels and compares pairs within a page; the HUD check
 * merges each part with its drawn contents into one box. Labels in both go through CheckLabel,
 * which repeats the text layout with the caller's cache. Boxes keep raw object pointers, so they
 * are used only while the scene stays unchanged.
 */
#include "MenuLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/UiTextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTextLayout.h"

namespace br {
namespace {

struct Box {
    std::string path;
    const GameObject* object = nullptr;
    Rect rect;  // screen pixels
};

Rect ToScreen(const Canvas& canvas, const Rect& r) {
    // Both corners are mapped and the size taken from their difference, so the canvas scale
    // reaches the size as well as the position.
    const Vector2 min = canvas.CanvasToScreen(r.min);
    return Rect{min, canvas.CanvasToScreen(r.max()) - min};
}

bool Overlap(const Rect& a, const Rect& b, float slack) {
    // `slack` is how deep two boxes may cut into each other. With slack 1, a box ending at x = 10
    // and one starting at 9.5 do not overlap, since 10.5 < 10 is false; one starting at 8 does if
    // the y ranges cross too. Edges that just touch do not count even at slack 0.
    return a.min.x + slack < b.max().x && b.min.x + slack < a.max().x &&
           a.min.y + slack < b.max().y && b.min.y + slack < a.max().y;
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    // Here `slack` widens the outer box on each side, so an inner box may stick out by that much.
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack;
}

bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    return object.transform()->IsChildOf(ancestor.transform()) && &object != &ancestor;
}

const Selectable* SelectableAbove(const GameObject& object) {
    // The walk starts at the object itself, so a label on the same object as a Selectable counts
    // as part of it.
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        if (const auto* s = t->gameObject()->GetComponent<Selectable>()) return s;
    }
    return nullptr;
}

// The child of the canvas that holds the object: the page it belongs to.
const GameObject* PageOf(const GameObject& object, const GameObject& canvas) {
    // Stops at the object whose parent is the canvas. An object that is not below the canvas gives
    // its topmost ancestor.
    const Transform* t = object.transform();
    while (t->parent() && t->parent()->gameObject() != &canvas) t = t->parent();
    return t->gameObject();
}

// The box the label's text covers once drawn, in screen pixels: laid out the way the
// interface pass lays it out, shrunk to fit when it would not.
Rect TextExtent(UiTextCache& cache, const Text& label, const Canvas& canvas, const Rect& box) {
    // Font size times canvas scale, rounded to whole pixels: 24 at a scale of 1.5 gives 36. The
    // lower limit of 1 keeps a tiny scale from giving size 0.
    const int wanted =
        std::max(1, static_cast<int>(std::lround(label.fontSize * canvas.scaleFactor())));
    const int pixelSize = UiTextLayout::FitPixelSize(label.text, wanted, box.size, true, cache);
    const auto lines =
        UiTextLayout::Place(label.text, pixelSize, box.min, box.size, label.alignment, true, cache);
    // With no lines placed, an empty box at the centre is returned, because front() below needs at
    // least one line.
    if (lines.empty()) return Rect{box.center(), Vector2(0.0f)};
    Vector2 low = lines.front().min;
    Vector2 high = lines.front().min + lines.front().size;
    for (const UiTextLayout::Line& line : lines) {
        low = glm::min(low, line.min);
        high = glm::max(high, line.min + line.size);
    }
    return Rect{low, high - low};
}

// The label's drawn text, with a problem noted when it does not fit its box.
Rect CheckLabel(UiTextCache& cache, const Text& label, const Canvas& canvas, const Rect& box,
                std::vector<std::string>& problems) {
    const Rect extent = TextExtent(cache, label, canvas, box);
    // Two pixels of tolerance per side. The extent goes back to the caller even when it does not
    // fit, so overlaps are still checked against the text as drawn.
    if (!Inside(extent, box, 2.0f)) {
        problems.push_back(label.gameObject()->Path() + ": \"" + label.text +
                           "\" does not fit its box");
    }
    return extent;
}

}  // namespace

std::vector<std::string> CheckMenuLayout(UiTextCache& cache) {
    std::vector<std::string> problems;
    const Rect screen{Vector2(0.0f), Vector2(static_cast<float>(Screen::width()),
                                             static_cast<float>(Screen::height()))};
    for (const Canvas* canvas : Canvas::ActiveInDrawOrder()) {
        std::vector<Box> boxes;
        canvas->ForEachInDrawOrder([&](GameObject& object, const Rect& canvasRect) {
            Rect rect = ToScreen(*canvas, canvasRect);
            // An element wholly outside its mask is dropped before any check. One that is partly
            // visible is still measured by its full rectangle.
            if (const std::optional<Rect> clip = RectMask::ClipOf(object)) {
                if (!Overlap(rect, ToScreen(*canvas, *clip), 0.0f)) return;
            }
            const Text* label = object.GetComponent<Text>();
            if (label && label->enabled() && !label->text.empty()) {
                const Rect extent = CheckLabel(cache, *label, *canvas, rect, problems);
                // Text within a button is checked against its own box only; the button's rectangle
                // stands for it in the overlap checks. Other labels use the extent of their text,
                // so empty space in a large label box does not count as an overlap.
                if (!SelectableAbove(object)) boxes.push_back({object.Path(), &object, extent});
            }
            if (const auto* s = object.GetComponent<Selectable>(); s && s->isActiveAndEnabled())
                boxes.push_back({object.Path(), &object, rect});
        });
        const GameObject& root = *canvas->gameObject();
        for (const Box& box : boxes) {
            if (!Inside(box.rect, screen, 1.0f))
                problems.push_back(box.path + " leaves the screen");
        }
        // Each pair is compared once. Pairs on different pages may cover each other, and so may an
        // element and one nested inside it.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                if (PageOf(*a.object, root) != PageOf(*b.object, root)) continue;
                if (IsBelow(*a.object, *b.object) || IsBelow(*b.object, *a.object)) continue;
                if (Overlap(a.rect, b.rect, 1.0f))
                    problems.push_back(a.path + " overlaps " + b.path);
            }
        }
    }
    return problems;
}

namespace {

bool Stretched(const GameObject& object) {
    // Anchors at opposite corners of the parent with no size difference mean the part fills its
    // parent. The comparison is exact, so a part with a margin, such as a sizeDelta of -20, is
    // treated as a box.
    const auto* rect = object.GetComponent<RectTransform>();
    return rect && rect->anchorMin == Vector2(0.0f) && rect->anchorMax == Vector2(1.0f) &&
           rect->sizeDelta == Vector2(0.0f);
}

bool Drawn(const GameObject& object) {
    if (const auto* image = object.GetComponent<Image>(); image && image->enabled()) return true;
    const auto* label = object.GetComponent<Text>();
    return label && label->enabled() && !label->text.empty();
}

// The screen rectangle of a HUD part and of everything drawn inside it.
std::optional<Rect> Extent(const Canvas& canvas, GameObject& part) {
    // Stays empty when neither the part nor its contents draw anything, and CollectBoxes then adds
    // no box for it.
    std::optional<Rect> extent;
    const auto grow = [&](GameObject& object) {
        if (!object.activeInHierarchy() || !Drawn(object)) return;
        const auto* rect = object.GetComponent<RectTransform>();
        if (!rect) return;
        const Rect r = ToScreen(canvas, rect->rect());
        if (!extent) {
            extent = r;
            return;
        }
        const Vector2 low = glm::min(extent->min, r.min);
        const Vector2 high = glm::max(extent->max(), r.max());
        extent = Rect{low, high - low};
    };
    grow(part);
    // The part has already been measured, so it is skipped if the search returns it too.
    for (auto* child : part.GetComponentsInChildren<RectTransform>(false))
        if (child->gameObject() != &part) grow(*child->gameObject());
    return extent;
}

// The HUD's boxes: shown elements under `holder`, looking through stretched parts.
void CollectBoxes(const Canvas& canvas, GameObject& holder, std::vector<Box>& boxes) {
    for (Transform* child : holder.transform()->children()) {
        GameObject& part = *child->gameObject();
        // The part's own flag is enough, since the descent does not enter inactive parents.
        if (!part.activeSelf()) continue;
        if (Stretched(part)) {
            // A stretched part would overlap everything on the screen, so its children are
            // collected in its place, at any depth of stretching.
            CollectBoxes(canvas, part, boxes);
            continue;
        }
        if (const std::optional<Rect> extent = Extent(canvas, part))
            boxes.push_back({part.Path(), &part, *extent});
    }
}

}  // namespace

std::vector<std::string> CheckHudLayout(UiTextCache& cache) {
    std::vector<std::string> problems;
    const Rect screen{Vector2(0.0f), Vector2(static_cast<float>(Screen::width()),
                                             static_cast<float>(Screen::height()))};
    for (const Canvas* canvas : Canvas::ActiveInDrawOrder()) {
        canvas->ForEachInDrawOrder([&](GameObject& object, const Rect& canvasRect) {
            const Text* label = object.GetComponent<Text>();
            if (label && label->enabled() && !label->text.empty())
                CheckLabel(cache, *label, *canvas, ToScreen(*canvas, canvasRect), problems);
        });
        std::vector<Box> boxes;
        CollectBoxes(*canvas, *canvas->gameObject(), boxes);
        // No exemption for nested elements is needed as in the menu check: collecting stops at
        // each part it adds, so no box lies below another in the hierarchy.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!Inside(boxes[i].rect, screen, 1.0f))
                problems.push_back(boxes[i].path + " leaves the screen");
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (Overlap(boxes[i].rect, boxes[j].rect, 1.0f))
                    problems.push_back(boxes[i].path + " overlaps " + boxes[j].path);
            }
        }
    }
    return problems;
}

}  // namespace br
