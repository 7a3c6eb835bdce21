/*
 * Keeps the sound switch as a stored word and carries it over to the listener volume and the
 * button label. Awake and OnSoundClick change the store and then call CheckSound, the one method
 * here that sets volume and label, so both follow from what is stored.
 */
#include "menu/SettingPage.h"

#include <string>

#include "menu/SoundLabels.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "state/StoreManager.h"

namespace br {
namespace {

constexpr std::string_view SoundOn = "true";
constexpr std::string_view SoundOff = "false";

}  // namespace

void SettingPage::Reflect(FieldVisitor& v) {
    v.Visit("SoundText", SoundText);
}

const OperationTable& SettingPage::Operations() const {
    static const OperationTable table = OperationTable::Of<SettingPage>({
        {"Open", &SettingPage::Open},
        {"Close", &SettingPage::Close},
        {"CheckSound", &SettingPage::CheckSound},
        {"OnSoundClick", &SettingPage::OnSoundClick},
        {"MoreGames", &SettingPage::MoreGames},
    });
    return table;
}

void SettingPage::Awake() {
    Obj = this;
    if (!PrefsStore::HasKey(StoreManager::ISPLAYING_SOUND)) {
        PrefsStore::SetString(StoreManager::ISPLAYING_SOUND, SoundOn);
    }
    CheckSound();
}

void SettingPage::Open() {
    gameObject()->SetActive(true);
    // The store is read again on opening, so the label is right even if the setting changed while
    // the page was closed.
    CheckSound();
}

void SettingPage::Close() {
    gameObject()->SetActive(false);
}

void SettingPage::CheckSound() {
    const std::string stored = PrefsStore::GetString(StoreManager::ISPLAYING_SOUND);
    if (stored == SoundOn) {
        // The label is optional; the volume is set even when there is none.
        if (Text* label = SoundText.Get()) label->text = SoundLabels::Off;
        AudioListener::volume = 1.0f;
    } else if (stored == SoundOff) {
        if (Text* label = SoundText.Get()) label->text = SoundLabels::On;
        AudioListener::volume = 0.0f;
    }
}

void SettingPage::OnSoundClick() {
    const std::string stored = PrefsStore::GetString(StoreManager::ISPLAYING_SOUND);
    if (stored == SoundOn) {
        PrefsStore::SetString(StoreManager::ISPLAYING_SOUND, SoundOff);
    } else if (stored == SoundOff) {
        PrefsStore::SetString(StoreManager::ISPLAYING_SOUND, SoundOn);
    }
    // Has to follow the write because it reads the store afresh: a stored "true" is "false" by
    // now, which gives volume 0 and the label "SOUND ON".
    CheckSound();
}

}  // namespace br
