#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Selectable.h"

namespace br {

// A pressable element. Its click handlers are of two kinds: calls of a named operation on a
// component, with no argument or with one whole number (set up by scene builders; copies of
// templates call the copied component) and
// plain functions added at run time (not carried into copies, since they hold the original's
// pointers). Calls run first, then functions, each in the order added.
class Button final : public Selectable {
    BR_COMPONENT(Button)

public:
    Button() { SetUpdatable(false); }
    Button(const Button& other);

    void AddCall(Component* target, std::string operation);
    // A call of an operation that takes one whole number, such as SelectLevel(7).
    void AddCall(Component* target, std::string operation, int argument);
    // A call that runs before every call added so far (a click sound before the page's own).
    void AddCallFirst(Component* target, std::string operation);
    // Whether a press calls `operation` on `target`.
    bool Calls(const Component* target, std::string_view operation) const;
    void AddListener(std::function<void()> handler);
    // Removes the run-time functions; the calls stay, as scene wiring.
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t callCount() const { return onClickTargets_.size(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Clicks as a player would: ignored (false) when the button is inactive in the
    // hierarchy, disabled or not interactable.
    bool Press();
    // Told of every press that goes through, before its handlers run (a run's recorder keeps
    // them). One watcher at a time; whoever sets it clears it.
    static inline std::function<void(const Button&)> pressWatcher;
    void OnPointerClick() override { Press(); }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

private:
    std::vector<Ref<Component>> onClickTargets_;
    std::vector<std::string> onClickOperations_;
    // The argument of each call; used for operations that take one.
    std::vector<int> onClickArguments_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace br
