#pragma once

#include <string>

#include "platform/core/Component.h"

namespace br {

class Button;

// Turns a button into a pedal: calls `pressOperation` on `target` when a finger goes down on
// the button and `releaseOperation` when it lets go (or the button goes away), so driving
// controls act while held rather than on a click.
class HoldButton final : public Component {
    BR_COMPONENT(HoldButton)

public:
    Ref<Component> target;
    std::string pressOperation;
    std::string releaseOperation;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;
    void OnDisable() override;

    bool held() const { return held_; }

private:
    void Call(const std::string& operation);

    bool held_ = false;
};

}  // namespace br
