/*
 * Gives the automation driver its general commands, each a handler that takes a JSON request and
 * returns a JSON reply. Handlers read their arguments through the Require helpers, which narrow a
 * request step by step from a key to an object and then to a component, and they report failure by
 * throwing DriverError. Most of what they act on is shared engine state, such as the active scene,
 * the static registry and the saved preferences, so one request sees what earlier ones changed.
 * Only load and step advance frames here; the other commands act between frames.
 */
#include "app/DriverCommands.h"

#include <cmath>

#include "app/AutomationDriver.h"
#include "app/DriverTarget.h"
#include "app/FieldJson.h"
#include "app/JsonNumbers.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "scenes/RaceSceneBuilder.h"
#include "state/SceneNames.h"

namespace br {
namespace {

using Json = AutomationDriver::Json;
using DriverError = AutomationDriver::DriverError;

// That is 216000 frames, 60 a second for 3600 seconds, which is why a step given in seconds ends
// at 3600 as well.
constexpr int MaxStepFrames = 60 * 60 * 60;  // one hour of frames per request

Json Vec(const Vector3& v) {
    return Json::array({v.x, v.y, v.z});
}

// The result refers into the request, so it must not outlive it. A key holding null counts as
// present; its type is for the caller to check.
const Json& Require(const Json& request, const char* key) {
    const auto it = request.find(key);
    if (it == request.end()) throw DriverError{std::string("missing \"") + key + "\""};
    return *it;
}

std::string RequireString(const Json& request, const char* key) {
    const Json& value = Require(request, key);
    if (!value.is_string()) throw DriverError{std::string("\"") + key + "\" must be a string"};
    return value.get<std::string>();
}

// Passes on the resolver's own error text, so a bad index and a target without a match stay
// distinguishable to the caller. The reference is never null.
GameObject& RequireTarget(const Json& request) {
    const DriverTarget::Result result = DriverTarget::Resolve(Require(request, "target"));
    if (!result.object) throw DriverError{result.error};
    return *result.object;
}

Component& RequireComponent(const Json& request) {
    GameObject& object = RequireTarget(request);
    const std::string name = RequireString(request, "component");
    Component* component = object.GetComponentByName(name);
    if (!component) throw DriverError{object.Path() + " has no component " + name};
    return *component;
}

Json SceneState() {
    const Scene& scene = SceneManager::GetActiveScene();
    return Json{{"name", scene.name()},
                {"index", scene.buildIndex()},
                {"frame", Time::frameCount()},
                {"time", Time::time()},
                {"timeScale", Time::timeScale()}};
}

// Depth counts the levels below the object: 0 gives the object alone, 1 adds its direct children.
// A node at the limit has an empty "children" array, just like a real leaf, so an empty array does
// not prove that there are no children.
Json Tree(GameObject& object, int depth) {
    Json node{
        {"name", object.name()}, {"active", object.activeSelf()}, {"children", Json::array()}};
    if (depth <= 0) return node;
    for (Transform* child : object.transform()->children()) {
        node["children"].push_back(Tree(*child->gameObject(), depth - 1));
    }
    return node;
}

// The JSON spelling picks the argument's type: 2 becomes an int, 2.0 a float. The index is there
// only to name the argument in an error, as in "args"[1].
OperationValue ToOperationValue(const Json& value, std::size_t index) {
    const std::string name = "\"args\"[" + std::to_string(index) + "]";
    if (value.is_boolean()) return value.get<bool>();
    // Must come before the is_number test, which is true for integers as well. An integer too
    // large for an int is refused here instead of falling through and becoming a rounded float.
    if (value.is_number_integer()) {
        if (const std::optional<int> v = JsonNumbers::Int(value)) return *v;
        throw DriverError{name + " must be a whole number a 32-bit int holds"};
    }
    if (value.is_number()) {
        if (const std::optional<float> v = JsonNumbers::Float(value)) return *v;
        throw DriverError{name + " must be a number a float holds"};
    }
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return std::monostate{};
    throw DriverError{"arguments must be numbers, booleans, strings or null"};
}

Json FromOperationValue(const OperationValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            // A monostate has no JSON form of its own, so an empty result is turned into null by
            // hand; if constexpr keeps the other branch from being compiled for it.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}

Json StaticValue(const StaticRegistry::Value& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

StaticRegistry::Value StaticFromJson(const StaticRegistry::Entry& entry, const Json& value) {
    // The current value is read only for its type, which decides what JSON is accepted. A float
    // entry takes 2 as well as 2.5, but an int entry refuses 2.0, because that is not an integer
    // in JSON.
    const StaticRegistry::Value current = StaticRegistry::Read(entry);
    if (std::holds_alternative<bool>(current) && value.is_boolean()) return value.get<bool>();
    if (std::holds_alternative<int>(current) && value.is_number_integer()) {
        if (const std::optional<int> v = JsonNumbers::Int(value)) return *v;
        throw DriverError{entry.name + " takes a whole number from " +
                          std::to_string(JsonNumbers::IntMin) + " to " +
                          std::to_string(JsonNumbers::IntMax)};
    }
    if (std::holds_alternative<float>(current) && value.is_number()) {
        if (const std::optional<float> v = JsonNumbers::Float(value)) return *v;
        throw DriverError{entry.name + " takes a number a float holds"};
    }
    if (std::holds_alternative<std::string>(current) && value.is_string()) {
        return value.get<std::string>();
    }
    throw DriverError{"the value has the wrong type for " + entry.name};
}

Json Step(AutomationDriver& driver, const Json& request) {
    int frames = 0;
    // "frames" wins when both keys are given, and "seconds" is then not even checked.
    if (const auto it = request.find("frames"); it != request.end()) {
        const std::optional<std::int64_t> count = JsonNumbers::Integer(*it, 0, MaxStepFrames);
        if (!count) {
            throw DriverError{"\"frames\" must be a whole number from 0 to " +
                              std::to_string(MaxStepFrames)};
        }
        frames = static_cast<int>(*count);
    } else if (const auto s = request.find("seconds"); s != request.end()) {
        // The limit is tested on the double, before rounding, so the conversion to int below
        // cannot overflow.
        if (!s->is_number() ||
            !(s->get<double>() >= 0.0 && s->get<double>() * 60.0 <= MaxStepFrames)) {
            throw DriverError{"\"seconds\" must be a number from 0 to 3600"};
        }
        // Rounds to the nearest frame at 60 a second: 0.5 gives 30, 1.01 gives 60.6 and so 61, and
        // 0.005 gives 0.3 and so no frame at all.
        frames = static_cast<int>(std::lround(s->get<double>() * 60.0));
    } else {
        throw DriverError{"step needs \"frames\" or \"seconds\""};
    }
    driver.runner().Step(frames);
    return Json{{"frame", Time::frameCount()}, {"time", Time::time()}};
}

}  // namespace

// The handlers that use the driver capture it by reference, so it must live as long as they can be
// called.
void DriverCommands::Register(AutomationDriver& driver) {
    driver.AddCommand("scene", [](const Json&) { return SceneState(); });

    driver.AddCommand("load", [&driver](const Json& request) {
        const std::string name = RequireString(request, "scene");
        if (!SceneManager::LoadScene(name)) throw DriverError{"no scene named \"" + name + "\""};
        // One frame runs before the track error and the scene state are read, so the reply
        // describes the game after that frame.
        driver.runner().Step(1);
        // Only the race scene is checked for a track error. Nothing here undoes the load, so a
        // caller that gets this error should not count on the earlier scene still being active.
        if (name == SceneNames::Race && !RaceSceneBuilder::TrackError().empty()) {
            throw DriverError{"the race cannot start: the level files did not load: " +
                              RaceSceneBuilder::TrackError()};
        }
        return SceneState();
    });

    driver.AddCommand("step", [&driver](const Json& request) { return Step(driver, request); });

    driver.AddCommand("find", [](const Json& request) {
        const DriverTarget::Result result = DriverTarget::Resolve(Require(request, "target"));
        // No match is an answer here, not a failure, so a caller can poll for an object; the
        // resolver's other errors give the same reply. A request without "target" still throws.
        if (!result.object) return Json{{"found", false}};
        GameObject& o = *result.object;
        Json components = Json::array();
        for (const auto& c : o.components()) components.push_back(std::string(c->ClassName()));
        return Json{{"found", true},
                    {"path", o.Path()},
                    {"active", o.activeSelf()},
                    {"activeInHierarchy", o.activeInHierarchy()},
                    {"tag", o.tag()},
                    {"layer", o.layer()},
                    {"position", Vec(o.transform()->position())},
                    {"localPosition", Vec(o.transform()->localPosition())},
                    {"euler", Vec(o.transform()->eulerAngles())},
                    {"scale", Vec(o.transform()->localScale())},
                    {"components", components}};
    });

    driver.AddCommand("tree", [](const Json& request) {
        int depth = 1;
        if (const auto it = request.find("depth"); it != request.end()) {
            // The upper bound is there so that the cast to int below keeps the value.
            const std::optional<std::int64_t> levels =
                JsonNumbers::Integer(*it, 0, JsonNumbers::IntMax);
            if (!levels) throw DriverError{"\"depth\" must be a whole number from 0"};
            depth = static_cast<int>(*levels);
        }
        Json roots = Json::array();
        if (request.contains("target")) {
            roots.push_back(Tree(RequireTarget(request), depth));
        } else {
            // Without a target the tree starts from each object that has no parent. Children are
            // reached through Tree, so listing them here too would repeat them.
            Engine::Get().ForEachObject([&](GameObject& object) {
                if (!object.transform()->parent()) roots.push_back(Tree(object, depth));
                return true;
            });
        }
        return Json{{"tree", roots}};
    });

    driver.AddCommand("get", [](const Json& request) {
        Component& component = RequireComponent(request);
        const std::string field = RequireString(request, "field");
        // An empty optional means that there is no such field, which keeps it apart from a field
        // whose JSON value is null.
        const std::optional<Json> value = FieldJson::Get(component, field);
        if (!value)
            throw DriverError{std::string(component.ClassName()) + " has no field " + field};
        return Json{{"value", *value}};
    });

    driver.AddCommand("set", [](const Json& request) {
        Component& component = RequireComponent(request);
        // Success is an empty string; any other text is the reason and goes to the caller
        // unchanged.
        const std::string error =
            FieldJson::Set(component, RequireString(request, "field"), Require(request, "value"));
        if (!error.empty()) throw DriverError{error};
        return Json::object();
    });

    driver.AddCommand("call", [](const Json& request) {
        Component& component = RequireComponent(request);
        const std::string name = RequireString(request, "op");
        const OperationTable::Operation* op = component.Operations().Find(name);
        if (!op)
            throw DriverError{std::string(component.ClassName()) + " has no operation " + name};
        // A request without "args" calls the operation with an empty list. All arguments are
        // converted before the call, so a bad one means that the operation does not run.
        std::vector<OperationValue> args;
        if (const auto it = request.find("args"); it != request.end()) {
            if (!it->is_array()) throw DriverError{"\"args\" must be an array"};
            for (std::size_t i = 0; i < it->size(); ++i)
                args.push_back(ToOperationValue((*it)[i], i));
        }
        // Turns the operation table's complaint about its arguments into a DriverError that names
        // the operation, the form in which the other failures here are reported.
        try {
            return Json{{"value", FromOperationValue(op->invoke(component, args))}};
        } catch (const OperationTable::BadArguments& error) {
            throw DriverError{name + ": " + error.message};
        }
    });

    driver.AddCommand("static", [](const Json& request) {
        const std::string name = RequireString(request, "name");
        const StaticRegistry::Entry* entry = StaticRegistry::Find(name);
        if (!entry) throw DriverError{"no static value named \"" + name + "\""};
        if (const auto it = request.find("value"); it != request.end()) {
            // Refused before the value is converted, so a read-only entry gives this error even
            // when the value also has the wrong type.
            if (entry->readOnly()) throw DriverError{name + " cannot be set"};
            StaticRegistry::Write(*entry, StaticFromJson(*entry, *it));
        }
        // Read again after any write, so the reply carries what the entry now holds, not an echo
        // of the request.
        return Json{{"value", StaticValue(StaticRegistry::Read(*entry))}};
    });

    driver.AddCommand("prefs", [](const Json& request) {
        const std::string op = RequireString(request, "op");
        const std::string key = RequireString(request, "key");
        // Answered before "type" is looked at, since asking whether a key exists does not depend
        // on the type.
        if (op == "has") return Json{{"has", PrefsStore::HasKey(key)}};
        // Without "type" both get and set treat the key as an int, so a string key has to say so
        // each time.
        const std::string type = request.value("type", std::string("int"));
        if (type != "int" && type != "string") throw DriverError{"\"type\" is int or string"};
        if (op == "get") {
            if (type == "int") return Json{{"value", PrefsStore::GetInt(key)}};
            return Json{{"value", PrefsStore::GetString(key)}};
        }
        if (op == "set") {
            const Json& value = Require(request, "value");
            if (type == "int") {
                const std::optional<int> number = JsonNumbers::Int(value);
                if (!number) {
                    throw DriverError{"\"value\" must be a whole number from " +
                                      std::to_string(JsonNumbers::IntMin) + " to " +
                                      std::to_string(JsonNumbers::IntMax)};
                }
                PrefsStore::SetInt(key, *number);
            } else {
                if (!value.is_string()) throw DriverError{"\"value\" must be a string"};
                PrefsStore::SetString(key, value.get<std::string>());
            }
            // Saved like a frame's changes, so a later process reads it back. A value the store
            // could not save stays pending and is saved at a later frame; the caller hears of it.
            if (!PrefsStore::IsOpen())
                throw DriverError{key +
                                  " is kept for this run only: no saved-progress file is open"};
            // The commit is made here instead of waiting for a frame, because requests can follow
            // one another without any frame between them.
            PrefsStore::CommitPending();
            if (PrefsStore::HasPending()) {
                throw DriverError{key + " is not saved yet (" + PrefsStore::CommitError() +
                                  "); it stays pending and is retried every frame"};
            }
            return Json::object();
        }
        throw DriverError{"\"op\" is get, set or has"};
    });

    driver.AddCommand("events", [&driver](const Json&) { return driver.TakeEvents(); });

    driver.AddCommand("quit", [&driver](const Json&) {
        // The handler still returns its empty reply after asking for the quit.
        driver.RequestQuit();
        return Json::object();
    });
}

}  // namespace br
