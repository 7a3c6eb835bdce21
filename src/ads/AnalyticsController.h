#pragma once

#include "ads/PageType.h"
#include "platform/core/Component.h"

namespace br {

// Turns every page report of the ad manager into one progression event of the analytics
// service: Start, Complete or Fail with a progression name such as "Level_4".
class AnalyticsController final : public Component {
    BR_COMPONENT(AnalyticsController)

public:
    static inline Ref<AnalyticsController> Instance;

    const OperationTable& Operations() const override;

    void Awake() override;
    void Start() override;

    // Sends the event of the report; a page outside the enumeration sends none. `score` is
    // not part of the event.
    void SetAnalyticsEvent(PageType CurrentPage, int LvlNo, int score);
};

}  // namespace br
