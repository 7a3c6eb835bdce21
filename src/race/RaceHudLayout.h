#pragma once

#include "platform/core/Component.h"

namespace br {

class RectTransform;

// Lays the race HUD's top out from the screen's edges whenever the screen changes size, so
// nothing covers anything at any window shape. The corners hold their buttons (pause or
// back on the left, the steering toggle and the speedometer on the right); the health bar
// and its number follow the left corner. The timer sits at the top centre when it fits
// between the two corners, else centred in the space between them, else on a row of its own
// below; the race progress bar takes the space between the corners. The help and the shield
// notice sit below all of that, no wider than the space the right column leaves. It lays out
// again when the screen's size changes or one of these boxes is shown or hidden.
class RaceHudLayout final : public Component {
    BR_COMPONENT(RaceHudLayout)

public:
    // Anchored by its top-left corner; the health number is its child, beside it.
    Ref<RectTransform> DamageBarHolder;
    Ref<RectTransform> HealthText;
    Ref<RectTransform> TimerHolder;
    Ref<RectTransform> RouteMap;
    // The progress bar's two ends, kept at its edges as it narrows.
    Ref<RectTransform> Bar_Start;
    Ref<RectTransform> Bar_Finish;
    Ref<RectTransform> Help;
    Ref<RectTransform> BoosterEffect;

    // Distance from the screen's edges and the least space between two boxes (canvas units).
    float margin = 20.0f;
    float gap = 16.0f;
    // What the corners take: the left button, and the right column (toggle, caption,
    // speedometer) across and down.
    float leftCorner = 90.0f;
    float rightCorner = 106.0f;
    float rightColumn = 140.0f;
    float topRow = 90.0f;
    // Widest the progress bar and the help grow, and how far the bar's markers reach past
    // its ends.
    float routeMapWidth = 640.0f;
    float routeMapOverhang = 30.0f;
    float helpWidth = 680.0f;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void LateUpdate() override;

    // Lays everything out for a canvas of this size (canvas units).
    void LayOut(Vector2 canvasSize);

private:
    // Which of the boxes that move others are shown, one bit each.
    int ShownMask() const;

    Vector2 laidOutFor_{0.0f};
    int laidOutMask_ = -1;
};

}  // namespace br
