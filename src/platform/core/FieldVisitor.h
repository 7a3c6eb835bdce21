#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace br {

// A list of references of any element type, seen through their untyped part.
struct RefListView {
    std::function<std::size_t()> size;
    std::function<RefBase&(std::size_t)> at;
};

// Walks the fields of a component by their documented names. One visitor serves copying
// templates (remapping references), the automation driver (get and set) and debug dumps.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vector3& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, RefBase& value) = 0;
    virtual void Visit(std::string_view name, const RefListView& values) = 0;
    virtual void Visit(std::string_view name, std::vector<int>& values) = 0;
    virtual void Visit(std::string_view name, std::vector<float>& values) = 0;
    virtual void Visit(std::string_view name, std::vector<std::string>& values) = 0;
    virtual void Visit(std::string_view name, std::vector<Vector3>& values) = 0;

    template <typename T>
    void Visit(std::string_view name, Ref<T>& value) {
        Visit(name, static_cast<RefBase&>(value));
    }
    template <typename T>
    void Visit(std::string_view name, std::vector<Ref<T>>& values) {
        Visit(name, RefListView{[&values] { return values.size(); },
                                [&values](std::size_t i) -> RefBase& { return values[i]; }});
    }
    // Enumerations travel as their integer value.
    template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
    void Visit(std::string_view name, E& value) {
        int raw = static_cast<int>(value);
        Visit(name, raw);
        value = static_cast<E>(raw);
    }
};

// A visitor that ignores everything; derive from it to handle only the types of interest.
class PartialFieldVisitor : public FieldVisitor {
public:
    using FieldVisitor::Visit;
    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view, float&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Vector3&) override {}
    void Visit(std::string_view, Color&) override {}
    void Visit(std::string_view, RefBase&) override {}
    void Visit(std::string_view, const RefListView&) override {}
    void Visit(std::string_view, std::vector<int>&) override {}
    void Visit(std::string_view, std::vector<float>&) override {}
    void Visit(std::string_view, std::vector<std::string>&) override {}
    void Visit(std::string_view, std::vector<Vector3>&) override {}
};

}  // namespace br
