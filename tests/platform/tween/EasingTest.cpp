#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace br {
namespace {

class EveryEasing : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEasing, StartsAtZeroAndEndsExactlyOnOne) {
    const Ease ease = GetParam();
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
    // Out-of-range progress is held at the ends.
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
    // Close to the end every curve is close to the target: no jump on the last frame.
    EXPECT_NEAR(Easing::Evaluate(ease, 0.999f), 1.0f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Table, EveryEasing, ::testing::ValuesIn(Easing::All),
                         [](const auto& info) { return std::string(Easing::Name(info.param)); });

TEST(Easing, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_LT(Easing::Evaluate(Ease::EaseInSine, 0.5f), 0.5f);
    EXPECT_GT(Easing::Evaluate(Ease::EaseOutSine, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::EaseInOutSine, 0.5f), 0.5f);
    EXPECT_GT(Easing::Evaluate(Ease::EaseOutExpo, 0.3f), 0.85f);
    // Ease-in-out back dips below 0 early and rises above 1 late.
    EXPECT_LT(Easing::Evaluate(Ease::EaseInOutBack, 0.15f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::EaseInOutBack, 0.85f), 1.0f);
    EXPECT_EQ(Easing::Default, Ease::EaseOutExpo);
}

TEST(Easing, SpringOvershootsThenSettles) {
    float peak = 0.0f;
    float peakAt = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        const float v = Easing::Evaluate(Ease::Spring, t);
        if (v > peak) {
            peak = v;
            peakAt = t;
        }
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(peak, 1.3f);
    EXPECT_LT(peakAt, 0.5f);
    // After the swing it comes back close to the target and stays there.
    for (float t = 0.75f; t < 1.0f; t += 0.01f) {
        EXPECT_NEAR(Easing::Evaluate(Ease::Spring, t), 1.0f, 0.02f) << t;
    }
}

}  // namespace
}  // namespace br
