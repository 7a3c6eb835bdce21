#pragma once

#include "platform/core/Component.h"

namespace br {

class Image;
class Text;

// The time-up offer: more time and a repaired bus, against one 8.3-second count-down shared by
// every offer of the level.
class ResumePage final : public Component {
    BR_COMPONENT(ResumePage)

public:
    static inline Ref<ResumePage> Obj;

    Ref<GameObject> ResumeNowBtn;
    Ref<GameObject> WatchVideoBtn;
    // Seconds granted by a resume.
    float resumeTimer = 60.0f;
    // Count-down value, 100 down to 0; never refilled within a scene.
    float fillamount = 100.0f;
    Ref<Image> FillImage;
    Ref<Text> Tittle;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;

    void Open();
    void Close();
    // Gives up: closes and fails the level.
    void CloseBtn();
    void ResumeNow();
    void StartCountDown();
    // Bound to WatchVideoBtn; does nothing yet.
    void WatchVideo() {}
};

}  // namespace br
