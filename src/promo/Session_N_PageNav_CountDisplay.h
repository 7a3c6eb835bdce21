#pragma once

#include "ads/PageType.h"
#include "platform/core/Component.h"

namespace br {

// A label of the ad test pages: 0.5 s after it starts it shows how often the game has been
// started ("SessionCount=" and the count), or, with isSessionNavteCount cleared, how often the
// page of `pageType` has been reached, for the pages whose visits the game counts (the garage).
class Session_N_PageNav_CountDisplay final : public Component {
    BR_COMPONENT(Session_N_PageNav_CountDisplay)

public:
    static constexpr float ShowDelay = 0.5f;

    bool isSessionNavteCount = true;
    PageType pageType = PageType::Menu;

    Session_N_PageNav_CountDisplay() { SetUpdatable(false); }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Start() override;

    // Writes the count into the label on this object.
    void ShowCount();
};

}  // namespace br
