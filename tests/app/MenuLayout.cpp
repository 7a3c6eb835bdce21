#include "MenuLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/UiTextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace br {
namespace {

struct Box {
    std::string path;
    const GameObject* object = nullptr;
    Rect rect;  // screen pixels
};

Rect ToScreen(const Canvas& canvas, const Rect& r) {
    const Vector2 min = canvas.CanvasToScreen(r.min);
    return Rect{min, canvas.CanvasToScreen(r.max()) - min};
}

bool Overlap(const Rect& a, const Rect& b, float slack) {
    return a.min.x + slack < b.max().x && b.min.x + slack < a.max().x &&
           a.min.y + slack < b.max().y && b.min.y + slack < a.max().y;
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack;
}

bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    return object.transform()->IsChildOf(ancestor.transform()) && &object != &ancestor;
}

const Selectable* SelectableAbove(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        if (const auto* s = t->gameObject()->GetComponent<Selectable>()) return s;
    }
    return nullptr;
}

// The child of the canvas that holds the object: the page it belongs to.
const GameObject* PageOf(const GameObject& object, const GameObject& canvas) {
    const Transform* t = object.transform();
    while (t->parent() && t->parent()->gameObject() != &canvas) t = t->parent();
    return t->gameObject();
}

// Lines as the interface pass wraps them: at spaces, to the box width.
std::vector<std::string> Wrap(UiTextCache& cache, std::string_view text, int pixelSize,
                              float width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string word(text.substr(at, end - at));
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && static_cast<float>(cache.Measure(candidate, pixelSize)) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        at = end + 1;
    }
    lines.push_back(line);
    return lines;
}

// The box the label's text covers once drawn, in screen pixels.
Rect TextExtent(UiTextCache& cache, const Text& label, const Canvas& canvas, const Rect& box) {
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(label.fontSize * canvas.scaleFactor())));
    float width = 0.0f;
    const auto lines = Wrap(cache, label.text, pixelSize, box.size.x);
    for (const std::string& l : lines)
        width = std::max(width, static_cast<float>(cache.Measure(l, pixelSize)));
    const float height =
        static_cast<float>(cache.LineSkip(pixelSize)) * static_cast<float>(lines.size());
    const int anchor = static_cast<int>(label.alignment);
    const float across = static_cast<float>(anchor % 3) * 0.5f;
    const float down = static_cast<float>(anchor / 3) * 0.5f;
    const float left = box.min.x + (box.size.x - width) * across;
    const float top = box.max().y - (box.size.y - height) * down;
    return Rect{Vector2(left, top - height), Vector2(width, height)};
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
            if (const std::optional<Rect> clip = RectMask::ClipOf(object)) {
                if (!Overlap(rect, ToScreen(*canvas, *clip), 0.0f)) return;
            }
            const Text* label = object.GetComponent<Text>();
            if (label && label->enabled() && !label->text.empty()) {
                const Rect extent = TextExtent(cache, *label, *canvas, rect);
                if (!Inside(extent, rect, 2.0f)) {
                    problems.push_back(object.Path() + ": \"" + label->text +
                                       "\" does not fit its box");
                }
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

}  // namespace br
