#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace br {

class Text;

// The settings page's ghost switch: whether a race shows the ghost of the level's best run,
// kept as "ShowGhost" ("true" or "false"; missing reads as on). The label names what a press
// does, as the sound button's does: "HIDE GHOST" while the ghost shows.
class GhostSetting final : public Component {
    BR_COMPONENT(GhostSetting)

public:
    static constexpr std::string_view Key = "ShowGhost";
    static constexpr const char* HideLabel = "HIDE GHOST";
    static constexpr const char* ShowLabel = "SHOW GHOST";

    // The label of the switch.
    Ref<Text> GhostText;

    static bool IsOn();
    static void Set(bool on);

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void OnEnable() override;

    // Flips the setting and shows it.
    void OnGhostClick();
    void Refresh();
};

}  // namespace br
