/*
 * Every late update compares the canvas size and a mask of shown boxes with those of the last
 * layout, and a difference triggers LayOut. LayOut first finds the free span between the corners,
 * then fits the timer and progress bar into it, and last stacks the help and notice underneath.
 * The order matters because left, right, rowBottom and top carry each step's result to the next.
 */
#include "race/RaceHudLayout.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace br {
namespace {

bool Shown(const Ref<RectTransform>& element) {
    return element && element->gameObject()->activeSelf();
}

}  // namespace

void RaceHudLayout::Reflect(FieldVisitor& v) {
    v.Visit("DamageBarHolder", DamageBarHolder);
    v.Visit("HealthText", HealthText);
    v.Visit("TimerHolder", TimerHolder);
    v.Visit("RouteMap", RouteMap);
    v.Visit("Bar_Start", Bar_Start);
    v.Visit("Bar_Finish", Bar_Finish);
    v.Visit("Help", Help);
    v.Visit("BoosterEffect", BoosterEffect);
    v.Visit("margin", margin);
    v.Visit("gap", gap);
    v.Visit("leftCorner", leftCorner);
    v.Visit("rightCorner", rightCorner);
    v.Visit("rightColumn", rightColumn);
    v.Visit("topRow", topRow);
    v.Visit("routeMapWidth", routeMapWidth);
    v.Visit("routeMapOverhang", routeMapOverhang);
    v.Visit("helpWidth", helpWidth);
}

void RaceHudLayout::Start() {
    // ShownMask is never negative, so -1 forces a layout whatever the canvas size.
    laidOutMask_ = -1;
    LateUpdate();
}

int RaceHudLayout::ShownMask() const {
    int mask = 0;
    int bit = 1;
    // The order fixes the bits: health bar 1, number 2, timer 4, help 8, so bar and timer alone
    // give 5. RouteMap and BoosterEffect are left out because showing them moves no other box.
    for (const Ref<RectTransform>* element : {&DamageBarHolder, &HealthText, &TimerHolder, &Help}) {
        if (Shown(*element)) mask |= bit;
        bit <<= 1;
    }
    return mask;
}

void RaceHudLayout::LateUpdate() {
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    // The stored mask stays as it was, so a first layout still happens once a canvas is found.
    if (!canvas) return;
    const Vector2 size = canvas->size();
    const int mask = ShownMask();
    if (size == laidOutFor_ && mask == laidOutMask_) return;
    laidOutFor_ = size;
    laidOutMask_ = mask;
    LayOut(size);
}

void RaceHudLayout::LayOut(Vector2 canvasSize) {
    const float width = canvasSize.x;
    // The left edge of what may follow the left corner, and the right edge before the right.
    float left = margin + leftCorner;
    if (Shown(DamageBarHolder)) {
        // The holder is anchored by its top-left corner; its number rides beside it.
        RectTransform& holder = *DamageBarHolder;
        holder.SetAnchoredPosition(Vector2(left + gap, holder.anchoredPosition().y));
        // Read after the move, so the edge reflects the new position.
        left = holder.rect().max().x;
        if (Shown(HealthText)) left = std::max(left, HealthText->rect().max().x);
    }
    const float right = width - margin - rightCorner;
    float rowBottom = margin + topRow;

    // Top-centre elements are anchored at the top centre: x is measured from the middle.
    if (TimerHolder) {
        RectTransform& timer = *TimerHolder;
        const float half = timer.sizeDelta.x * 0.5f;
        const float middle = width * 0.5f;
        const float between = (left + right) * 0.5f;
        float x = 0.0f;
        float y = -margin;
        // With left 110, right 1154, width 1280 and a 200-wide timer, 540 to 740 fits and x stays
        // 0. With left 600 it does not, but the span of 554 exceeds 232, so x becomes 877 - 640 =
        // 237.
        if (middle - half >= left + gap && middle + half <= right - gap) {
            x = 0.0f;
        } else if (right - left >= 2.0f * (half + gap)) {
            x = between - middle;
        } else {
            y = -(margin + topRow + gap);
            // A hidden timer is still placed but pushes nothing down.
            if (Shown(TimerHolder)) rowBottom = -y + timer.sizeDelta.y;
        }
        timer.SetAnchoredPosition(Vector2(x, y));
    }
    if (RouteMap) {
        RectTransform& bar = *RouteMap;
        // The floor of 80 keeps the width positive when the corners nearly meet.
        const float room = std::max(right - left - 2.0f * (gap + routeMapOverhang), 80.0f);
        bar.sizeDelta.x = std::min(routeMapWidth, room);
        bar.SetAnchoredPosition(
            Vector2((left + right) * 0.5f - width * 0.5f, bar.anchoredPosition().y));
        // The ends stand on the bar's edges, half their width inside.
        const float edge = bar.sizeDelta.x * 0.5f;
        for (auto [end, sign] : {std::pair{Bar_Start.Get(), -1.0f}, {Bar_Finish.Get(), 1.0f}}) {
            if (!end) continue;
            const float inset = end->sizeDelta.x * 0.5f;
            end->SetAnchoredPosition(Vector2(sign * (edge - inset), end->anchoredPosition().y));
        }
    }
    // Below the rows, clear of the right column on both sides so they stay centred.
    const float room = std::max(width - 2.0f * (margin + rightColumn + gap), 200.0f);
    float top = rowBottom + gap;
    if (Help) {
        RectTransform& help = *Help;
        help.sizeDelta.x = std::min(helpWidth, room);
        help.SetAnchoredPosition(Vector2(0.0f, -top));
        // From top 126, a shown help 60 high puts the notice at 202; a hidden one leaves it at
        // 126.
        if (Shown(Help)) top += help.sizeDelta.y + gap;
    }
    if (BoosterEffect) {
        RectTransform& notice = *BoosterEffect;
        notice.sizeDelta.x = std::min(notice.sizeDelta.x, room);
        notice.SetAnchoredPosition(Vector2(0.0f, -top));
    }
}

}  // namespace br
