/*
 * Turns driver requests about the interface and input into calls on live objects. Register
 * installs a handler for each command name; a handler checks its JSON request, acts, and returns a
 * JSON reply, or throws DriverError with a message saying what was wrong. Requests about one
 * object find it through Target, while key and touch feed the input pump, which they hold by
 * reference, so the pump must outlive the driver's use of them.
 */
#include "app/DriverUiCommands.h"

#include "app/AutomationDriver.h"
#include "app/DriverInputPump.h"
#include "app/DriverTarget.h"
#include "app/JsonNumbers.h"
#include "platform/core/GameObject.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace br {
namespace {

using Json = AutomationDriver::Json;
using DriverError = AutomationDriver::DriverError;

// Touches come in pixels of the reference screen.
constexpr float ReferenceWidth = 1280.0f;
constexpr float ReferenceHeight = 720.0f;

// Never returns a null object: a missing "target" throws here, and a target that does not resolve
// throws with the resolver's own message, so handlers can use the reference at once.
GameObject& Target(const Json& request) {
    const auto it = request.find("target");
    if (it == request.end()) throw DriverError{"missing \"target\""};
    const DriverTarget::Result result = DriverTarget::Resolve(*it);
    if (!result.object) throw DriverError{result.error};
    return *result.object;
}

// The driver's short key names, then the engine's own ("UpArrow", "Alpha1", ...).
KeyCode KeyFromName(const std::string& name) {
    static const std::pair<const char*, const char*> aliases[] = {
        {"Up", "UpArrow"}, {"Down", "DownArrow"}, {"Left", "LeftArrow"}, {"Right", "RightArrow"}};
    // The match is exact and case-sensitive. "Up" is looked up as "UpArrow", while a name outside
    // the table goes to the engine's lookup unchanged.
    for (const auto& [alias, engineName] : aliases) {
        if (name == alias) return KeyCodeFromName(engineName);
    }
    return KeyCodeFromName(name);
}

// Reference pixels (1280 x 720, origin bottom left) to the window's pixels.
Vector2 ToScreen(const Json& touch, const std::string& name) {
    const auto x = touch.find("x");
    const auto y = touch.find("y");
    // A missing coordinate and one that is not a number a float holds both end as nullopt, so a
    // single check below covers them.
    const std::optional<float> px = x != touch.end() ? JsonNumbers::Float(*x) : std::nullopt;
    const std::optional<float> py = y != touch.end() ? JsonNumbers::Float(*y) : std::nullopt;
    if (!px || !py) throw DriverError{name + " needs numbers \"x\" and \"y\""};
    // Each axis scales on its own. In a 1920 x 1080 window both factors are 1.5, so (640, 360)
    // becomes (960, 540); in a 1280 x 960 window only y changes. Nothing is clamped, so a point
    // outside the reference screen stays outside.
    const float sx = static_cast<float>(Screen::width()) / ReferenceWidth;
    const float sy = static_cast<float>(Screen::height()) / ReferenceHeight;
    return Vector2(*px * sx, *py * sy);
}

}  // namespace

void DriverUiCommands::Register(AutomationDriver& driver, DriverInputPump& input) {
    driver.AddCommand("text", [](const Json& request) {
        GameObject& object = Target(request);
        // The first component found answers, in the order Text, InputField, TextMesh. Inactive
        // objects can be read too, unlike in the click command.
        if (const Text* text = object.GetComponent<Text>()) return Json{{"text", text->text}};
        if (const InputField* field = object.GetComponent<InputField>()) {
            return Json{{"text", field->text()}};
        }
        if (const TextMesh* mesh = object.GetComponent<TextMesh>())
            return Json{{"text", mesh->text}};
        throw DriverError{object.Path() + " has no text"};
    });

    driver.AddCommand("image", [](const Json& request) {
        GameObject& object = Target(request);
        const Image* image = object.GetComponent<Image>();
        if (!image) throw DriverError{object.Path() + " has no image"};
        const Color& c = image->color;
        return Json{{"fill", image->fillAmount()}, {"color", Json::array({c.r, c.g, c.b, c.a})}};
    });

    driver.AddCommand("click", [](const Json& request) {
        GameObject& object = Target(request);
        // Targets may resolve to inactive objects, so this has to be checked here before the
        // button is pressed. The press then goes straight to the Button, without a touch through
        // the input pump.
        if (!object.activeInHierarchy()) throw DriverError{object.Path() + " is not active"};
        Button* button = object.GetComponent<Button>();
        if (!button) throw DriverError{object.Path() + " has no button"};
        if (!button->IsInteractable()) throw DriverError{object.Path() + " is not interactable"};
        button->Press();
        return Json::object();
    });

    driver.AddCommand("key", [&input](const Json& request) {
        const auto it = request.find("key");
        if (it == request.end() || !it->is_string()) throw DriverError{"\"key\" must be a string"};
        const KeyCode key = KeyFromName(it->get<std::string>());
        // KeyCode::None stands for a name that was not found, so it is refused before it reaches
        // the pump.
        if (key == KeyCode::None)
            throw DriverError{"no key named \"" + it->get<std::string>() + "\""};
        input.TapKey(key);
        return Json::object();
    });

    driver.AddCommand("touch", [&input](const Json& request) {
        const auto it = request.find("touches");
        if (it == request.end() || !it->is_array()) throw DriverError{"\"touches\" must be a list"};
        // Every touch is checked before any reaches the input, so a bad one changes nothing.
        std::vector<std::pair<TouchPhase, Vector2>> touches;
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& touch = (*it)[i];
            const std::string name = "\"touches\"[" + std::to_string(i) + "]";
            if (!touch.is_object()) throw DriverError{name + " must be an object"};
            const auto phase = touch.find("phase");
            // A touch without "phase" counts as began. A phase that is not a string leaves the
            // text pointer null, which fails every comparison and ends in the error below.
            TouchPhase kind = TouchPhase::Began;
            if (phase != touch.end()) {
                const std::string* text =
                    phase->is_string() ? phase->get_ptr<const std::string*>() : nullptr;
                if (text && *text == "moved") {
                    kind = TouchPhase::Moved;
                } else if (text && *text == "stationary") {
                    kind = TouchPhase::Stationary;
                } else if (text && *text == "ended") {
                    kind = TouchPhase::Ended;
                } else if (!text || *text != "began") {
                    throw DriverError{name + ": \"phase\" is began, moved, stationary or ended"};
                }
            }
            touches.emplace_back(kind, ToScreen(touch, name));
        }
        ScriptedInput& source = input.source();
        for (std::size_t i = 0; i < touches.size(); ++i) {
            // The finger number is the touch's place in the list, so a finger must keep its place
            // from one request to the next. To lift the second of two fingers, send an entry for
            // the first, such as a stationary one, and then the ended one.
            const int finger = static_cast<int>(i);
            const auto& [phase, position] = touches[i];
            if (phase == TouchPhase::Began) {
                source.BeginTouch(finger, position);
            } else {
                // Moved, stationary and ended touches all take the position given. An ended touch
                // is moved before it is ended, so that the finger lifts at the request's position
                // and not at its previous one.
                source.MoveTouch(finger, position);
                if (phase == TouchPhase::Ended) source.EndTouch(finger);
            }
        }
        return Json::object();
    });
}

}  // namespace br
