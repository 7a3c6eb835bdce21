#include "scenes/GhostBuilder.h"

#include <memory>
#include <vector>

#include "menu/GhostSetting.h"
#include "menu/Menu.h"
#include "menu/UpgradePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/BestRunRecorder.h"
#include "race/GhostCar.h"
#include "scenes/MenuUi.h"
#include "scenes/UiFactory.h"
#include "scenes/VehicleTemplates.h"

namespace br {
namespace {

using F = UiFactory;

// A pale blue wash over the bus's own colours, so even the black bus shows as a ghost.
constexpr Color GhostTint{0.35f, 0.65f, 1.0f, 1.0f};
constexpr float SettingsRowHeight = 110.0f;

// Every surface of the look is drawn in the additive pass: it adds light over the scene
// instead of hiding it, and writes no depth, so the road and the player's bus show through.
void MakeTranslucent(GameObject& look) {
    for (MeshRenderer* renderer : look.GetComponentsInChildren<MeshRenderer>(true)) {
        std::vector<std::shared_ptr<Material>> materials;
        for (const std::shared_ptr<Material>& shared : renderer->sharedMaterials()) {
            if (!shared) continue;
            std::shared_ptr<Material> ghost = shared->Clone();
            ghost->name = shared->name + "_Ghost";
            ghost->additive = true;
            ghost->color =
                Color(0.3f * shared->color.r + 0.7f * GhostTint.r,
                      0.3f * shared->color.g + 0.7f * GhostTint.g,
                      0.3f * shared->color.b + 0.7f * GhostTint.b, GhostBuilder::GhostAlpha);
            ghost->emissionColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
            materials.push_back(std::move(ghost));
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

}  // namespace

BestRunRecorder* GhostBuilder::BuildRace() {
    GameObject* holder = GameObject::Create("BestRunRecorder");
    auto* recorder = holder->AddComponent<BestRunRecorder>();
    // The race against the opponent has no best time and so no ghost.
    if (!Menu::isSinglePlayer) return recorder;

    GameObject* look = VehicleTemplates::PlayerBusModel(UpgradePage::CurrentBusNo, "Ghost");
    MakeTranslucent(*look);
    recorder->Ghost = look->AddComponent<GhostCar>();
    look->SetActive(false);
    return recorder;
}

void GhostBuilder::BuildSettingsRow(const MenuUi& ui, Transform* box) {
    // The box grows downwards by one row; what is anchored to its top moves up with it.
    auto* rect = box->GetComponent<RectTransform>();
    if (!rect) return;
    rect->sizeDelta.y += SettingsRowHeight;
    const float bottom = -0.5f * rect->sizeDelta.y;
    Button* button = ui.TextButton("OnGhostClick", box, F::Center, Vector2(0.0f, bottom + 46.0f),
                                   Vector2(340.0f, 70.0f), "", F::Blue, nullptr, {});
    auto* setting = button->gameObject()->AddComponent<GhostSetting>();
    setting->GhostText = F::Label("GhostText", button->transform(), F::Center, Vector2(0.0f),
                                  Vector2(320.0f, 60.0f), "", 32);
    button->AddCall(setting, "OnGhostClick");
    setting->Refresh();
}

}  // namespace br
