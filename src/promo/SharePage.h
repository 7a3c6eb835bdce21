#pragma once

#include "ads/PopUpPage.h"

namespace br {

class Text;

// The sharing prompt: shares the game's link through the native side and may announce coins
// 2 s later. Its dismiss button is the last thing to show.
class SharePage final : public PopUpPage<SharePage> {
    BR_COMPONENT(SharePage)

public:
    static inline const Vector3 PopUpRest{0.0f, 0.0f, 0.0f};
    static constexpr float CloseDelay = 2.5f;
    static constexpr float CloseGrowSeconds = 0.5f;

    // The panel that drops in.
    Ref<GameObject> PopUp;
    // Dismisses the prompt.
    Ref<GameObject> CloseBtn;
    // The prompt text.
    Ref<Text> Desc;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Open();
    void Close();
    void ShareClick();
};

}  // namespace br
