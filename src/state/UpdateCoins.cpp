/*
 * Writes the stored coin balance into a text label on every update, falling back to a label on its
 * own object when none was assigned.
 */
#include "state/UpdateCoins.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/StoreManager.h"

namespace br {

void UpdateCoins::Reflect(FieldVisitor& visitor) {
    visitor.Visit("Coinstext", Coinstext);
}

void UpdateCoins::Awake() {
    Obj = this;
}

void UpdateCoins::Start() {
    if (!Coinstext) {
        if (Text* own = gameObject()->GetComponent<Text>()) {
            Coinstext = own;
            Show();
        }
    }
}

void UpdateCoins::Update() {
    Show();
}

void UpdateCoins::Show() {
    // Does nothing while no label is resolved.
    if (Text* label = Coinstext.Get()) label->text = std::to_string(StoreManager::GET_COINS());
}

}  // namespace br
