#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace br {

class Component;

// Reads and writes a component's fields as JSON through its reflection table.
class FieldJson {
public:
    // The field's value; a reference reads {"path","active"} or null. nullopt when no such field.
    static std::optional<nlohmann::json> Get(Component& component, std::string_view field);
    // Writes the field; returns an error message, empty on success.
    static std::string Set(Component& component, std::string_view field,
                           const nlohmann::json& value);
    // Every field, for debug dumps.
    static nlohmann::json All(Component& component);
};

}  // namespace br
