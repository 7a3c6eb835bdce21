#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Assert.h"

namespace br {

class Component;

// An argument or result of an operation called by name.
using OperationValue = std::variant<std::monostate, bool, int, float, std::string>;

// The public operations of a component class, by name. Timers by name and button wiring call
// the parameterless ones; the automation driver calls any of them with arguments.
class OperationTable {
public:
    using Invoke = std::function<OperationValue(Component&, std::span<const OperationValue>)>;
    struct Operation {
        std::string_view name;
        std::size_t arity = 0;
        Invoke invoke;
    };

    OperationTable() = default;

    // Builds a table from parameterless member functions: Of<T>({{"HideHelp", &T::HideHelp}}).
    template <typename T>
    static OperationTable Of(
        std::initializer_list<std::pair<std::string_view, void (T::*)()>> members = {}) {
        OperationTable table;
        for (const auto& [name, member] : members) table.Add(name, member);
        return table;
    }

    // Adds a member function of any signature whose arguments and result are plain values.
    template <typename T, typename R, typename... Args>
    OperationTable& Add(std::string_view name, R (T::*member)(Args...)) {
        BR_ASSERT(!Find(name), "an operation name appears twice in one table");
        operations_.push_back(Operation{
            name, sizeof...(Args),
            [member](Component& c, std::span<const OperationValue> args) -> OperationValue {
                return Apply(static_cast<T&>(c), member, args, std::index_sequence_for<Args...>{});
            }});
        return *this;
    }

    // Appends the operations of another table, such as a base class's.
    OperationTable& Extend(const OperationTable& other) {
        for ([[maybe_unused]] const Operation& op : other.operations_) {
            BR_ASSERT(!Find(op.name), "an operation name appears twice in one table");
        }
        operations_.insert(operations_.end(), other.operations_.begin(), other.operations_.end());
        return *this;
    }

    const Operation* Find(std::string_view name) const {
        for (const Operation& op : operations_) {
            if (op.name == name) return &op;
        }
        return nullptr;
    }
    const std::vector<Operation>& All() const { return operations_; }

    // Converts a plain value to an argument type; nullopt when it does not fit.
    template <typename A>
    static std::optional<A> Convert(const OperationValue& value) {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, bool>) {
            if (const bool* b = std::get_if<bool>(&value)) return *b;
            if (const int* i = std::get_if<int>(&value)) return *i != 0;
        } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
            if (const int* i = std::get_if<int>(&value)) return static_cast<D>(*i);
            if (const float* f = std::get_if<float>(&value)) return static_cast<D>(*f);
            if (const bool* b = std::get_if<bool>(&value)) return static_cast<D>(*b ? 1 : 0);
        } else if constexpr (std::is_floating_point_v<D>) {
            if (const float* f = std::get_if<float>(&value)) return static_cast<D>(*f);
            if (const int* i = std::get_if<int>(&value)) return static_cast<D>(*i);
        } else if constexpr (std::is_same_v<D, std::string> ||
                             std::is_same_v<D, std::string_view>) {
            if (const std::string* s = std::get_if<std::string>(&value)) return D(*s);
        }
        return std::nullopt;
    }

    // Thrown when the driver passes arguments that do not fit an operation.
    struct BadArguments {
        std::string message;
    };

private:
    template <typename T, typename R, typename... Args, std::size_t... I>
    static OperationValue Apply(T& target, R (T::*member)(Args...),
                                std::span<const OperationValue> args, std::index_sequence<I...>) {
        if (args.size() != sizeof...(Args)) {
            throw BadArguments{"expected " + std::to_string(sizeof...(Args)) + " arguments, got " +
                               std::to_string(args.size())};
        }
        auto converted = std::make_tuple(Convert<std::remove_cvref_t<Args>>(args[I])...);
        const bool ok = (std::get<I>(converted).has_value() && ... && true);
        if (!ok) throw BadArguments{"an argument has the wrong type"};
        if constexpr (std::is_void_v<R>) {
            (target.*member)(*std::get<I>(converted)...);
            return std::monostate{};
        } else {
            return ToValue((target.*member)(*std::get<I>(converted)...));
        }
    }

    template <typename R>
    static OperationValue ToValue(const R& result) {
        if constexpr (std::is_same_v<R, bool>) {
            return result;
        } else if constexpr (std::is_enum_v<R> || std::is_integral_v<R>) {
            return static_cast<int>(result);
        } else if constexpr (std::is_floating_point_v<R>) {
            return static_cast<float>(result);
        } else if constexpr (std::is_convertible_v<R, std::string>) {
            return std::string(result);
        } else {
            return std::monostate{};
        }
    }

    std::vector<Operation> operations_;
};

}  // namespace br
