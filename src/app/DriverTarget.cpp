/*
 * Finds the game objects that a JSON target describes. Matches gathers the candidates by the first
 * usable key, in the order path, name, tag, component, and Resolve then picks one of them by
 * "index". Errors come back as text beside a null object and are not thrown, so each caller
 * decides whether a miss is a failure.
 */
#include "app/DriverTarget.h"

#include <nlohmann/json.hpp>

#include "app/JsonNumbers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace br {

using nlohmann::json;

std::vector<GameObject*> DriverTarget::Matches(const json& target, std::string& error) {
    std::vector<GameObject*> found;
    // Gives null for a missing key and for one that is not a string, so {"path": 5, "name": "Bus"}
    // is looked up by name. The pointer refers into target.
    const auto text = [&](const char* key) -> const std::string* {
        const auto it = target.find(key);
        return it != target.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    };
    if (const std::string* path = text("path")) {
        // "A/B/C" splits into root "A" and the rest "B/C". Without a slash, substr takes the whole
        // text as the root.
        const std::size_t slash = path->find('/');
        const std::string root = path->substr(0, slash);
        Engine::Get().ForEachObject([&](GameObject& object) {
            // Only objects without a parent can begin a path. Several roots may share a name, and
            // each adds at most one match.
            if (object.transform()->parent() || object.name() != root) return true;
            if (slash == std::string::npos) {
                found.push_back(&object);
            } else if (Transform* leaf = object.transform()->Find(path->substr(slash + 1))) {
                found.push_back(leaf->gameObject());
            }
            return true;
        });
    } else if (const std::string* name = text("name")) {
        Engine::Get().ForEachObject([&](GameObject& object) {
            if (object.name() == *name) found.push_back(&object);
            return true;
        });
    } else if (const std::string* tag = text("tag")) {
        Engine::Get().ForEachObject([&](GameObject& object) {
            if (object.tag() == *tag) found.push_back(&object);
            return true;
        });
    } else if (const std::string* component = text("component")) {
        Engine::Get().ForEachObject([&](GameObject& object) {
            if (object.GetComponentByName(*component)) found.push_back(&object);
            return true;
        });
    } else {
        error = "a target needs \"path\", \"name\", \"tag\" or \"component\"";
    }
    return found;
}

DriverTarget::Result DriverTarget::Resolve(const json& target) {
    if (!target.is_object()) return {nullptr, "the target must be an object"};
    std::string error;
    const std::vector<GameObject*> found = Matches(target, error);
    if (!error.empty()) return {nullptr, error};
    int index = 0;
    if (const auto it = target.find("index"); it != target.end()) {
        const std::optional<std::int64_t> k = JsonNumbers::Integer(*it, 0, JsonNumbers::IntMax);
        if (!k) {
            return {nullptr, "\"index\" must be a whole number from 0 to " +
                                 std::to_string(JsonNumbers::IntMax)};
        }
        index = static_cast<int>(*k);
    }
    // The index defaults to 0, the first match in the engine's walking order. With two matches 0
    // and 1 are valid and 2 fails; with none, even 0 fails.
    if (static_cast<std::size_t>(index) >= found.size()) {
        return {nullptr, "no object matches " + target.dump()};
    }
    return {found[static_cast<std::size_t>(index)], {}};
}

}  // namespace br
