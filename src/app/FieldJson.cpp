/*
 * Converts component fields to and from JSON by passing a visitor to the component's Reflect,
 * which calls the Visit overload matching each field's type. ReadVisitor gathers values into a
 * JSON object, for one name or for every field. WriteVisitor picks out one field, checks the JSON
 * against its type and assigns it only if it fits, leaving a message otherwise. Both record
 * whether the name was met, which is how Get and Set detect an unknown field.
 */
#include "app/FieldJson.h"

#include <nlohmann/json.hpp>

#include "app/JsonNumbers.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace br {
namespace {

using nlohmann::json;

// A reference to a component is reported as the object that carries it. An empty reference, or a
// target that is neither a GameObject nor a Component with one, reads as null.
json RefToJson(const RefBase& ref) {
    Object* target = ref.GetObject();
    if (!target) return nullptr;
    const GameObject* object = dynamic_cast<GameObject*>(target);
    if (!object) {
        if (const auto* component = dynamic_cast<Component*>(target))
            object = component->gameObject();
    }
    if (!object) return nullptr;
    return json{{"path", object->Path()}, {"active", object->activeInHierarchy()}};
}

json ColorToJson(const Color& c) {
    return json::array({c.r, c.g, c.b, c.a});
}
json VectorToJson(const Vector3& v) {
    return json::array({v.x, v.y, v.z});
}

// Collects the value of one field (or of all of them).
class ReadVisitor final : public FieldVisitor {
public:
    // An empty name selects every field. The view is not a copy, so the text behind it must
    // outlive the visitor.
    explicit ReadVisitor(std::string_view only) : only_(only) {}
    json result = json::object();
    bool found = false;

    void Visit(std::string_view n, bool& v) override { Put(n, v); }
    void Visit(std::string_view n, int& v) override { Put(n, v); }
    // JSON holds the float as a double, so 0.1f reads back as about 0.100000001 and callers should
    // not compare it exactly with 0.1.
    void Visit(std::string_view n, float& v) override { Put(n, v); }
    void Visit(std::string_view n, std::string& v) override { Put(n, v); }
    void Visit(std::string_view n, Vector3& v) override { Put(n, VectorToJson(v)); }
    void Visit(std::string_view n, Color& v) override { Put(n, ColorToJson(v)); }
    void Visit(std::string_view n, RefBase& v) override { Put(n, RefToJson(v)); }
    void Visit(std::string_view n, const RefListView& v) override {
        json list = json::array();
        // Empty references are added as null instead of being skipped, so positions in the JSON
        // list match those in the field.
        for (std::size_t i = 0; i < v.size(); ++i) list.push_back(RefToJson(v.at(i)));
        Put(n, std::move(list));
    }
    void Visit(std::string_view n, std::vector<int>& v) override { Put(n, v); }
    void Visit(std::string_view n, std::vector<float>& v) override { Put(n, v); }
    void Visit(std::string_view n, std::vector<std::string>& v) override { Put(n, v); }
    void Visit(std::string_view n, std::vector<Vector3>& v) override {
        json list = json::array();
        for (const Vector3& item : v) list.push_back(VectorToJson(item));
        Put(n, std::move(list));
    }

private:
    // Filtering happens here, after the caller has already converted the value, so fields that are
    // not wanted are converted as well and then dropped.
    void Put(std::string_view name, json value) {
        if (!only_.empty() && name != only_) return;
        found = true;
        result[std::string(name)] = std::move(value);
    }
    std::string_view only_;
};

// Writes one field from JSON, checking the type.
class WriteVisitor final : public FieldVisitor {
public:
    WriteVisitor(std::string_view name, const json& value) : name_(name), value_(value) {}
    bool found = false;
    std::string error;

    // Only a JSON true or false is accepted; the numbers 0 and 1 are refused.
    void Visit(std::string_view n, bool& v) override {
        if (Mine(n)) Assign(v, value_.is_boolean());
    }
    void Visit(std::string_view n, int& v) override {
        if (!Mine(n)) return;
        if (const std::optional<int> number = Whole(value_)) v = *number;
    }
    void Visit(std::string_view n, float& v) override {
        if (!Mine(n)) return;
        if (const std::optional<float> number = Real(value_)) v = *number;
    }
    void Visit(std::string_view n, std::string& v) override {
        if (Mine(n)) Assign(v, value_.is_string());
    }
    void Visit(std::string_view n, Vector3& v) override {
        if (!Mine(n)) return;
        // The whole array is checked first, which is what makes the unchecked dereferences below
        // valid and keeps a bad item from leaving the field half written.
        if (!IsNumbers(3)) return Fail("expected an array of 3 numbers a float holds");
        v = Vector3(*JsonNumbers::Float(value_[0]), *JsonNumbers::Float(value_[1]),
                    *JsonNumbers::Float(value_[2]));
    }
    void Visit(std::string_view n, Color& v) override {
        if (!Mine(n)) return;
        if (!IsNumbers(4)) return Fail("expected an array of 4 numbers a float holds");
        v = Color(*JsonNumbers::Float(value_[0]), *JsonNumbers::Float(value_[1]),
                  *JsonNumbers::Float(value_[2]), *JsonNumbers::Float(value_[3]));
    }
    // Claims the field before failing, so the caller hears that references cannot be set and not
    // that the field does not exist.
    void Visit(std::string_view n, RefBase&) override {
        if (Mine(n)) Fail("references cannot be set");
    }
    void Visit(std::string_view n, const RefListView&) override {
        if (Mine(n)) Fail("references cannot be set");
    }
    void Visit(std::string_view n, std::vector<int>& v) override {
        List(n, v, [this](const json& item) { return Whole(item); });
    }
    void Visit(std::string_view n, std::vector<float>& v) override {
        List(n, v, [this](const json& item) { return Real(item); });
    }
    void Visit(std::string_view n, std::vector<std::string>& v) override {
        // The return type is spelled out because the two returns, a string and nullopt, would
        // otherwise deduce different types.
        List(n, v, [this](const json& item) -> std::optional<std::string> {
            if (item.is_string()) return item.get<std::string>();
            Fail("the value has the wrong type for this field");
            return std::nullopt;
        });
    }
    void Visit(std::string_view n, std::vector<Vector3>& v) override {
        List(n, v, [this](const json& item) -> std::optional<Vector3> {
            const bool ok = item.is_array() && item.size() == 3 && JsonNumbers::Float(item[0]) &&
                            JsonNumbers::Float(item[1]) && JsonNumbers::Float(item[2]);
            if (!ok) {
                Fail("expected a list of [x, y, z] positions a float holds");
                return std::nullopt;
            }
            return Vector3(*JsonNumbers::Float(item[0]), *JsonNumbers::Float(item[1]),
                           *JsonNumbers::Float(item[2]));
        });
    }

private:
    // Claims the field for this write. The flag is set before the value is checked, so a refused
    // value still counts as a found field, and only the first field with the name is written.
    bool Mine(std::string_view n) {
        if (n != name_ || found) return false;
        found = true;
        return true;
    }
    void Fail(std::string message) { error = std::move(message); }
    bool IsNumbers(std::size_t count) const {
        if (!value_.is_array() || value_.size() != count) return false;
        for (const json& item : value_) {
            if (!JsonNumbers::Float(item)) return false;
        }
        return true;
    }
    // Tells two failures apart: 2.5, and even 2.0, is the wrong type, while 3000000000 is a whole
    // number but gets the range message.
    std::optional<int> Whole(const json& value) {
        if (!value.is_number_integer()) {
            Fail("the value has the wrong type for this field");
            return std::nullopt;
        }
        const std::optional<int> number = JsonNumbers::Int(value);
        if (!number) {
            Fail("the field is a 32-bit int, from " + std::to_string(JsonNumbers::IntMin) + " to " +
                 std::to_string(JsonNumbers::IntMax));
        }
        return number;
    }
    // Whole numbers are accepted for float fields, so 2 is stored as 2.0. A number such as 1e39
    // has the right type but is refused as too large.
    std::optional<float> Real(const json& value) {
        if (!value.is_number()) {
            Fail("the value has the wrong type for this field");
            return std::nullopt;
        }
        const std::optional<float> number = JsonNumbers::Float(value);
        if (!number) Fail("the value is beyond what a float holds");
        return number;
    }
    template <typename T>
    void Assign(T& target, bool typeOk) {
        // The type is tested first because get would throw on a mismatch, whereas this class
        // reports errors through its message.
        if (!typeOk) return Fail("the value has the wrong type for this field");
        target = value_.get<T>();
    }
    // Sets the list only when every item converts.
    template <typename T, typename Convert>
    void List(std::string_view n, std::vector<T>& target, Convert convert) {
        if (!Mine(n)) return;
        if (!value_.is_array()) return Fail("the value has the wrong type for this field");
        // Items gather in a separate list, so [1, "a"] sent to an int list leaves the field as it
        // was. The converter has already set the message when it returns nullopt. An empty array
        // is valid and clears the field.
        std::vector<T> items;
        for (const json& item : value_) {
            std::optional<T> converted = convert(item);
            if (!converted) return;
            items.push_back(std::move(*converted));
        }
        target = std::move(items);
    }
    std::string_view name_;
    // Held by reference, so the JSON value must outlive the visitor; Set uses it only within its
    // own call.
    const json& value_;
};

}  // namespace

std::optional<json> FieldJson::Get(Component& component, std::string_view field) {
    ReadVisitor reader(field);
    component.Reflect(reader);
    if (!reader.found) return std::nullopt;
    return reader.result[std::string(field)];
}

std::string FieldJson::Set(Component& component, std::string_view field, const json& value) {
    WriteVisitor writer(field, value);
    component.Reflect(writer);
    // Tested before the error is returned, since an unknown field leaves the message empty and
    // would otherwise look like success.
    if (!writer.found) return "no field named \"" + std::string(field) + "\"";
    return writer.error;
}

json FieldJson::All(Component& component) {
    // The empty name turns the reader's filter off, so each field visited lands in the result
    // under its own name.
    ReadVisitor reader({});
    component.Reflect(reader);
    return reader.result;
}

}  // namespace br
