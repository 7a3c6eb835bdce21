#include "scenes/StartupSceneBuilder.h"

#include "ads/AdManager.h"
#include "ads/WelcomeGiftOpener.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AdLayerBuilder.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuUi.h"
#include "scenes/StartupProgressBar.h"
#include "scenes/UiFactory.h"

namespace br {

using F = UiFactory;

void StartupSceneBuilder::Build(Scene&) {
    GameObject* canvas = F::Canvas("Canvas", 0);
    GameObject* screen = F::Stretched("Loading", canvas->transform());
    screen->AddComponent<Image>()->color = MenuUi::Backdrop;
    Transform* root = screen->transform();
    F::Label("Title", root, F::Center, Vector2(0.0f, 150.0f), Vector2(900.0f, 120.0f), "BUS RACE",
             96, TextAnchor::MiddleCenter, F::Gold);
    Image* bus = MenuUi::Picture("Bus", root, F::Center, Vector2(0.0f, 10.0f), Vector2(150.0f),
                                 MenuPictures::BusSide(), F::Gold);
    bus->raycastTarget = false;

    Image* back = F::Panel("ProgressBack", root, F::Center, Vector2(0.0f, -120.0f),
                           Vector2(620.0f, 34.0f), MenuUi::Card);
    Image* fill = F::Panel("ProgressBar", back->transform(), Vector2(0.0f, 0.5f),
                           Vector2(6.0f, 0.0f), Vector2(608.0f, 22.0f), F::Green);
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::Left;
    F::Label("Text", root, F::Center, Vector2(0.0f, -180.0f), Vector2(600.0f, 60.0f), "LOADING...",
             36);

    auto* progress = GameObject::Create("StartupProgressBar")->AddComponent<StartupProgressBar>();
    progress->bar = fill;
    progress->waitTime = AdManager::StartupWaitSeconds;
    // The ad manager shows this screen, opens the menu when its wait is over and hides the
    // screen when the menu has arrived.
    AdLayerBuilder::Build(screen);
    // A device that has never taken the welcome gift is offered it over this screen.
    canvas->AddComponent<WelcomeGiftOpener>();
}

}  // namespace br
