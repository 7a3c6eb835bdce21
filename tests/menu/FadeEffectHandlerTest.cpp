/*
 * Checks an image fade that starts on activation, waits for its delay and then moves the opacity
 * in a straight line to a target. Build() makes the image and its handler, and the tests advance
 * frames and read the opacity back through Alpha(). Switching the object off and on must start the
 * fade again from its first value. The handler's steps can also be called by name through its
 * operation table.
 */
#include "menu/FadeEffectHandler.h"

#include <ostream>

#include "MenuFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

using namespace br;
using Mode = FadeEffectHandler::eFADE_MODE;

namespace {

struct FadeCase {
    Mode mode;
    float amount;
    // Expected opacity right after activation. It is the opposite end of the fade, not the 0.5 the
    // image is built with.
    float from;
};

void PrintTo(const FadeCase& c, std::ostream* out) {
    *out << (c.mode == Mode::FadeIn ? "FadeIn" : "fadeOut") << "_to_" << c.amount;
}

class FadeEffectHandlerTest : public MenuFixture {
protected:
    void Build(Mode mode, float amount, float time, float delay) {
        // Activation starts the fade from the mode, amount, time and delay, so these have to be
        // set before EndBuild lets it happen.
        Engine::Get().BeginBuild();
        object = GameObject::Create("Fade");
        image = object->AddComponent<Image>();
        image->color = Color(0.2f, 0.4f, 0.6f, 0.5f);
        auto* fade = object->AddComponent<FadeEffectHandler>();
        fade->_fademode = mode;
        fade->fadeAmount = amount;
        fade->fadeTime = time;
        fade->fadeDelay = delay;
        Engine::Get().EndBuild();
    }
    float Alpha() const { return image->color.a; }

    GameObject* object = nullptr;
    Image* image = nullptr;
};

class FadeDirectionTest : public FadeEffectHandlerTest,
                          public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeDirectionTest, FadesLinearlyAfterDelayAndAgainOnEveryActivation) {
    const FadeCase c = GetParam();
    Build(c.mode, c.amount, 1.0f, 0.5f);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_FLOAT_EQ(Alpha(), c.from);
        // The first half second is the delay. The fade then takes one second, so the next two
        // checks fall at its middle and its end.
        runner.StepSeconds(0.5f);
        EXPECT_NEAR(Alpha(), c.from, 1e-4f);
        runner.StepSeconds(0.5f);
        // One frame changes the opacity by 1/60, about 0.017, so the tolerance allows the fade to
        // be a frame off.
        EXPECT_NEAR(Alpha(), (c.from + c.amount) * 0.5f, 0.02f);
        runner.StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(Alpha(), c.amount);
        // Only the opacity changes.
        EXPECT_FLOAT_EQ(image->color.r, 0.2f);
        EXPECT_FLOAT_EQ(image->color.g, 0.4f);
        EXPECT_FLOAT_EQ(image->color.b, 0.6f);

        object->SetActive(false);
        // Reactivation sets up the next pass, which expects the starting opacity before a frame
        // has run.
        object->SetActive(true);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, FadeDirectionTest,
                         ::testing::Values(FadeCase{Mode::FadeIn, 1.0f, 0.0f},
                                           FadeCase{Mode::fadeOut, 0.0f, 1.0f}));

TEST_F(FadeEffectHandlerTest, ReactivationMidFadeDropsTheOldFade) {
    Build(Mode::FadeIn, 1.0f, 1.0f, 0.0f);
    runner.StepSeconds(0.5f);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // One frame into the new fade gives 1/60. Had the old fade kept running, it would have written
    // a value just above one half.
    runner.Step(1);
    EXPECT_NEAR(Alpha(), 1.0f / 60.0f, 1e-4f);
}

TEST_F(FadeEffectHandlerTest, OperationsAreCallableByName) {
    Build(Mode::fadeOut, 0.0f, 0.0f, 0.0f);
    auto* fade = object->GetComponent<FadeEffectHandler>();
    const OperationTable& ops = fade->Operations();
    ASSERT_NE(ops.Find("SetToDefaultValue"), nullptr);
    ASSERT_NE(ops.Find("OnUpdateProcess"), nullptr);
    ASSERT_NE(ops.Find("RequestToFadeFrom"), nullptr);
    EXPECT_EQ(ops.Find("RequestToFadeFrom")->arity, 3u);

    const OperationValue value[] = {0.25f};
    ops.Find("OnUpdateProcess")->invoke(*fade, value);
    EXPECT_FLOAT_EQ(Alpha(), 0.25f);
    // For a fade out the default is the opaque start, so the opacity goes back from 0.25 to 1.
    ops.Find("SetToDefaultValue")->invoke(*fade, {});
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

}  // namespace
