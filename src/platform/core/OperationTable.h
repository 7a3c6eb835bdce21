#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace br {

class Component;

// The public parameterless operations of a component class, by name. Timers by name,
// button wiring and the automation driver all call through this table.
class OperationTable {
public:
    using Call = std::function<void(Component&)>;
    struct Operation {
        std::string_view name;
        Call call;
    };

    OperationTable() = default;
    OperationTable(std::initializer_list<Operation> operations) : operations_(operations) {}

    // Builds a table from member functions of T: Of<T>({{"HideHelp", &T::HideHelp}}).
    template <typename T>
    static OperationTable Of(std::initializer_list<std::pair<std::string_view, void (T::*)()>> members) {
        OperationTable table;
        for (const auto& [name, member] : members) {
            table.operations_.push_back(
                {name, [member](Component& c) { (static_cast<T&>(c).*member)(); }});
        }
        return table;
    }

    // Appends the operations of another table, such as a base class's.
    OperationTable& Extend(const OperationTable& other) {
        operations_.insert(operations_.end(), other.operations_.begin(), other.operations_.end());
        return *this;
    }

    const Call* Find(std::string_view name) const {
        for (const Operation& op : operations_) {
            if (op.name == name) return &op.call;
        }
        return nullptr;
    }
    const std::vector<Operation>& All() const { return operations_; }

private:
    std::vector<Operation> operations_;
};

}  // namespace br
