#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace br {

class GameObject;

// Resolves a driver target ({"path"}, {"name"}, {"tag"} or {"component"}, with an optional
// "index") to an object. Inactive objects and objects that survive scene loads count.
class DriverTarget {
public:
    struct Result {
        GameObject* object = nullptr;
        std::string error;
    };
    static Result Resolve(const nlohmann::json& target);

private:
    static std::vector<GameObject*> Matches(const nlohmann::json& target, std::string& error);
};

}  // namespace br
