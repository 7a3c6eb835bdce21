/*
 * Drives a slider with one scripted finger and checks that its value, its fill image and its
 * handle move together. SetUp wires the fill and handle to the slider and runs a frame; each test
 * then touches points given as fractions of the track. Values are read after stepping the runner,
 * except those set directly, which are clamped at once.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace br {
namespace {

// A 400 x 20 slider at (100, 100) on the canvas, with its fill and its handle.
class SliderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* track =
            Element(canvas->transform(), "Slider", {100.0f, 100.0f}, {400.0f, 20.0f});
        track->gameObject()->AddComponent<Image>();
        slider = track->gameObject()->AddComponent<Slider>();
        fill = Element(track->transform(), "Fill", {0.0f, 0.0f}, {400.0f, 20.0f})
                   ->gameObject()
                   ->AddComponent<Image>();
        // Without a fill method an image is drawn whole whatever its fill amount.
        fill->fillMethod = Image::FillMethod::Horizontal;
        handle = Element(track->transform(), "Handle", {0.0f, 0.0f}, {20.0f, 20.0f});
        slider->fillRect = fill;
        slider->handleRect = handle;
        runner.Step(1);
    }

    // Touches are given in screen pixels, hence the conversion. Fractions outside 0 to 1 give
    // points off the track: 1.6 is canvas x 740, while the track ends at 500.
    Vector2 At(float fraction) const {
        return canvas->CanvasToScreen(Vector2(100.0f + 400.0f * fraction, 110.0f));
    }
    // The handle's centre across the slider, 0 to 1.
    float HandleAt() const { return (handle->rect().center().x - 100.0f) / 400.0f; }

    Slider* slider = nullptr;
    Image* fill = nullptr;
    RectTransform* handle = nullptr;
};

TEST_F(SliderTest, AFingerSetsTheValueWhereItIsAndDragsIt) {
    // A new slider starts full, so the first touch has a visible change to make.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    script.BeginTouch(0, At(0.25f));
    runner.Step(2);
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    EXPECT_NEAR(fill->fillAmount(), 0.25f, 0.01f);
    EXPECT_NEAR(HandleAt(), 0.25f, 0.01f);

    script.MoveTouch(0, At(0.8f));
    runner.Step(2);
    EXPECT_NEAR(slider->value(), 0.8f, 0.01f) << "it follows the drag";
    // The finger is now off the track but went down on it, so it still holds the slider.
    script.MoveTouch(0, At(1.6f));
    runner.Step(2);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "past the end is the end";
    script.MoveTouch(0, At(-0.5f));
    runner.Step(2);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    script.EndTouch(0);
    runner.Step(2);

    // A finger that did not go down on it moves nothing.
    script.BeginTouch(0, canvas->CanvasToScreen(Vector2(700.0f, 400.0f)));
    runner.Step(2);
    // Sliding onto the track does not grab it; a grab would give 0.5 instead of the 0 left by the
    // drag above.
    script.MoveTouch(0, At(0.5f));
    runner.Step(2);
    script.EndTouch(0);
    runner.Step(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(SliderTest, ValuesStayInRangeAndALockedSliderHoldsStill) {
    slider->SetValue(2.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->SetValue(NAN);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    slider->SetValue(0.6f);
    slider->interactable = false;
    // On an unlocked slider this touch would set about 0.1.
    script.BeginTouch(0, At(0.1f));
    runner.Step(2);
    script.EndTouch(0);
    runner.Step(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
}

}  // namespace
}  // namespace br
