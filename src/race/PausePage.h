#pragma once

#include "platform/core/Component.h"

namespace br {

// The pause page: freezes the race while open and offers retry and home.
class PausePage final : public Component {
    BR_COMPONENT(PausePage)

public:
    static inline Ref<PausePage> Obj;

    // Shown while the next scene loads.
    Ref<GameObject> Loading;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;

    void Open();
    void Close();
    void ContinueGame();
    void Retry();
    void Home();

private:
    void Leave(std::string_view scene);
};

}  // namespace br
