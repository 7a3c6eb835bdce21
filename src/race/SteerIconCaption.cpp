/*
 * Sets the caption every frame from the toggle's sprite: UIManager's SteerImg gives "WHEEL", and a
 * different sprite gives "ARROWS".
 */
#include "race/SteerIconCaption.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/UIManager.h"

namespace br {

void SteerIconCaption::Reflect(FieldVisitor& v) {
    v.Visit("Steer", Steer);
    v.Visit("label", label);
}

void SteerIconCaption::Update() {
    const UIManager* ui = UIManager::Obj.Get();
    if (!Steer || !label || !ui) return;
    label->text = Steer->sprite == ui->SteerImg ? "WHEEL" : "ARROWS";
}

}  // namespace br
