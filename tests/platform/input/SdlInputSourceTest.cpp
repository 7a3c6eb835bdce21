/*
 * Feeds hand-made SDL events into an SdlInputSource and compares the engine events that Poll
 * returns. The Key, Axis and PadButton helpers fill in a zeroed SDL_Event with the few fields a
 * test needs, and Feed passes a batch through HandleEvent and then polls once. The source
 * remembers held keys and stick positions between calls, so within one test a later Feed continues
 * from the state an earlier one left.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/SdlInputSource.h"

namespace {

using Type = br::InputEvent::Type;

// Sets the scancode, the key's physical position, and leaves the layout-dependent key symbol at
// zero, so a translation based on the symbol would fail these tests.
SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Axis(SDL_GameControllerAxis axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    // Scales a fraction to SDL's signed 16-bit axis range and cuts off the rest: 0.5 becomes
    // 16383.
    e.caxis.value = static_cast<Sint16>(value * 32767.0f);
    return e;
}

SDL_Event PadButton(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

}  // namespace

class SdlInputSourceTest : public ::testing::Test {
protected:
    // Returns what was queued since the previous Poll. An empty list is useful too: it collects
    // events the source queued by itself, as after ReleaseAll.
    std::vector<br::InputEvent> Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) source.HandleEvent(&e);
        std::vector<br::InputEvent> out;
        source.Poll(out);
        return out;
    }
    br::SdlInputSource source;
};

TEST_F(SdlInputSourceTest, KeysArriveByPositionAndRepeatsAreNotNewPresses) {
    const auto events =
        Feed({Key(SDL_KEYDOWN, SDL_SCANCODE_W), Key(SDL_KEYDOWN, SDL_SCANCODE_W, true),
              Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), Key(SDL_KEYUP, SDL_SCANCODE_W),
              Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)});
    // Five events go in and four come out, because the repeated W is dropped.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, Type::KeyDown);
    EXPECT_EQ(events[0].key, br::KeyCode::W);
    EXPECT_EQ(events[1].key, br::KeyCode::LeftArrow);
    EXPECT_EQ(events[2].type, Type::KeyUp);
    EXPECT_EQ(events[3].key, br::KeyCode::Escape);
    EXPECT_TRUE(Feed({}).empty()) << "Poll forgets what it handed out";
}

TEST_F(SdlInputSourceTest, BackspaceAndReturnAlsoArriveAsTypedText) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The accented letter takes more than one byte in UTF-8, so the text must come through as a
    // string and not as a single character.
    SDL_strlcpy(typed.text.text, "é", sizeof typed.text.text);
    // A repeated key gives no new KeyDown but must still give text for backspace, hence two "\b"
    // from one press and one repeat.
    const auto events = Feed({typed, Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE),
                              Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true),
                              Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)});
    std::string text;
    for (const auto& e : events) {
        if (e.type == Type::Text) text += e.text;
    }
    EXPECT_EQ(text, "é\b\b\n") << "held backspace keeps erasing";
}

TEST_F(SdlInputSourceTest, MouseEventsMadeUpFromTouchesAreDropped) {
    SDL_Event fake{};
    fake.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events it synthesises from a touch with this id. Passing them on would
    // report one tap twice, as a click and as a touch.
    fake.button.which = SDL_TOUCH_MOUSEID;
    fake.button.button = SDL_BUTTON_LEFT;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654321;
    const auto events = Feed({fake, finger});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::TouchBegin);
    EXPECT_EQ(events[0].id, 0) << "fingers get small ids";
}

TEST_F(SdlInputSourceTest, GamepadSendsCodesOfItsOwnApartFromTheKeyboard) {
    // The stick crosses the threshold once, wobbling inside the hysteresis band changes nothing.
    auto events =
        Feed({Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.2f), Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.5f),
              Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.35f), Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.6f),
              Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9f),
              PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
              PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B),
              PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y),
              PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP)});
    const std::vector<br::KeyCode> expected = {
        br::KeyCode::GamepadStickRight, br::KeyCode::GamepadRightTrigger,
        br::KeyCode::GamepadA,          br::KeyCode::GamepadB,
        br::KeyCode::GamepadY,          br::KeyCode::GamepadDpadUp};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].key, expected[i]) << i;
        EXPECT_TRUE(br::IsGamepadKey(events[i].key));
    }

    // The keyboard's right arrow is a key of its own: the stick letting go leaves it down.
    events = Feed({Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key, br::KeyCode::RightArrow);
    EXPECT_EQ(events[1].key, br::KeyCode::GamepadStickRight);
    EXPECT_EQ(events[1].type, Type::KeyUp);

    // Losing the focus lets go of everything still held.
    source.ReleaseAll();
    events = Feed({});
    EXPECT_EQ(events.size(), 6u);  // right arrow, trigger, A, B, Y, d-pad up
    for (const auto& e : events) EXPECT_EQ(e.type, Type::KeyUp);
}
