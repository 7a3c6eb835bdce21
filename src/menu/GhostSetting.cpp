/*
 * Keeps the ghost switch in PrefsStore alone, with no cached copy: a press stores the opposite of
 * what IsOn reads, then redraws the label from the store, as enabling the object does.
 */
#include "menu/GhostSetting.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"

namespace br {

bool GhostSetting::IsOn() {
    // Anything but a stored "false" leaves the ghost on, as a fresh install has it.
    return PrefsStore::GetString(Key, "true") != "false";
}

void GhostSetting::Set(bool on) {
    PrefsStore::SetString(Key, on ? "true" : "false");
}

void GhostSetting::Reflect(FieldVisitor& v) {
    v.Visit("GhostText", GhostText);
}

const OperationTable& GhostSetting::Operations() const {
    static const OperationTable table = OperationTable::Of<GhostSetting>({
        {"OnGhostClick", &GhostSetting::OnGhostClick},
        {"Refresh", &GhostSetting::Refresh},
    });
    return table;
}

void GhostSetting::OnEnable() {
    Refresh();
}

// With nothing stored, the first press writes "false" and the label becomes SHOW GHOST.
void GhostSetting::OnGhostClick() {
    Set(!IsOn());
    Refresh();
}

void GhostSetting::Refresh() {
    if (GhostText) GhostText->text = IsOn() ? HideLabel : ShowLabel;
}

}  // namespace br
