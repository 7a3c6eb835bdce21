#pragma once

#include "platform/core/Component.h"

namespace br {

class Text;

// The settings page over the main menu: switches all game sound on or off and remembers the
// choice as "IsPlayingSound" ("true" or "false"). The button label names the action it
// offers: "SOUND OFF" while sound is on.
class SettingPage final : public Component {
    BR_COMPONENT(SettingPage)

public:
    static inline Ref<SettingPage> Obj;

    // The label of the sound button.
    Ref<Text> SoundText;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    // Creates the stored setting ("true") when it is missing, then applies it.
    void Awake() override;

    void Open();
    void Close();
    // Applies the stored setting to the master volume and the label; a value other than
    // "true" or "false" changes nothing.
    void CheckSound();
    // Flips a stored "true" or "false", then CheckSound.
    void OnSoundClick();
    // The page's more-games button has no behaviour of its own.
    void MoreGames() {}
};

}  // namespace br
