/*
 * Holds each wired call as one index across three parallel lists: target, operation name and
 * argument. Adding a call writes all three; a press reads them back by index, looks the name up in
 * the target's operation table and invokes what it finds. Run-time functions sit in a list of
 * their own, which neither copying nor Reflect carries along.
 */
#include "platform/ui/Button.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace br {

Button::Button(const Button& other)
    : Selectable(other),
      onClickTargets_(other.onClickTargets_),
      onClickOperations_(other.onClickOperations_),
      onClickArguments_(other.onClickArguments_) {
    // The default constructor does not run for a copy, so updating is switched off here as well.
    SetUpdatable(false);
}

void Button::AddCall(Component* target, std::string operation) {
    AddCall(target, std::move(operation), 0);
}

void Button::AddCall(Component* target, std::string operation, int argument) {
    onClickTargets_.emplace_back(target);
    onClickOperations_.push_back(std::move(operation));
    onClickArguments_.push_back(argument);
}

// All three lists shift by one, so every earlier call keeps its own name and argument.
void Button::AddCallFirst(Component* target, std::string operation) {
    onClickTargets_.emplace(onClickTargets_.begin(), target);
    onClickOperations_.insert(onClickOperations_.begin(), std::move(operation));
    onClickArguments_.insert(onClickArguments_.begin(), 0);
}

bool Button::Calls(const Component* target, std::string_view operation) const {
    for (std::size_t i = 0; i < onClickTargets_.size() && i < onClickOperations_.size(); ++i) {
        if (onClickTargets_[i].Get() == target && onClickOperations_[i] == operation) return true;
    }
    return false;
}

void Button::AddListener(std::function<void()> handler) {
    if (handler) listeners_.push_back(std::move(handler));
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    // The watcher runs before the lists are copied, so wiring it changes still counts for this
    // press.
    if (pressWatcher) pressWatcher(*this);
    // Handlers may rewire, deactivate or destroy this button; run what was wired at the press.
    const std::vector<Ref<Component>> targets = onClickTargets_;
    const std::vector<std::string> operations = onClickOperations_;
    const std::vector<int> arguments = onClickArguments_;
    const std::vector<std::function<void()>> listeners = listeners_;
    for (std::size_t i = 0; i < targets.size() && i < operations.size(); ++i) {
        Component* target = targets[i].Get();
        if (!target) continue;
        const OperationTable::Operation* op = target->Operations().Find(operations[i]);
        // A wired call can supply at most one argument; an unknown name or a larger arity is
        // logged and the remaining calls still run.
        if (!op || op->arity > 1) {
            Log::Errorf("Button \"{}\": {} has no operation \"{}\"",
                        gameObject() ? gameObject()->name() : std::string(), target->ClassName(),
                        operations[i]);
            continue;
        }
        if (op->arity == 0) {
            op->invoke(*target, {});
            continue;
        }
        // Wiring SelectLevel with 7 passes 7; a call added without an argument passes its stored
        // 0, as does an index past the end of the list.
        const OperationValue argument = i < arguments.size() ? arguments[i] : 0;
        try {
            op->invoke(*target, std::span<const OperationValue>(&argument, 1));
        } catch (const OperationTable::BadArguments& bad) {
            Log::Errorf("Button \"{}\": {}.{}: {}",
                        gameObject() ? gameObject()->name() : std::string(), target->ClassName(),
                        operations[i], bad.message);
        }
    }
    for (const auto& listener : listeners) listener();
    // True even when calls were skipped or logged as errors.
    return true;
}

void Button::Reflect(FieldVisitor& visitor) {
    visitor.Visit("interactable", interactable);
    visitor.Visit("onClickTargets", onClickTargets_);
    visitor.Visit("onClickOperations", onClickOperations_);
    visitor.Visit("onClickArguments", onClickArguments_);
}

const OperationTable& Button::Operations() const {
    static const OperationTable table = OperationTable::Of<Button>().Add("Press", &Button::Press);
    return table;
}

}  // namespace br
