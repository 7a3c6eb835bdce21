/*
 * Assembles the advertising objects in one pass. A shared helper creates a named object, marks it
 * persistent and returns the component added to it, so the caller can fill in its fields. The
 * pop-ups are built last, from the same welcome amount the manager receives.
 */
#include "scenes/AdLayerBuilder.h"

#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/AnalyticsController.h"
#include "ads/CallbacksController.h"
#include "ads/XMLReader.h"
#include "platform/core/GameObject.h"
#include "scenes/RewardPopUpsBuilder.h"
#include "state/DontDestroyOnLoad.h"

namespace br {
namespace {

// An object of its own that outlives the start-up scene.
template <typename T>
T* Persistent(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<DontDestroyOnLoad>();
    return object->AddComponent<T>();
}

}  // namespace

void AdLayerBuilder::Build(GameObject* loading) {
    auto* ads = Persistent<AdManager>("AdManager");
    // These fields are filled after AddComponent has returned, so code the component runs while
    // being added sees their defaults.
    ads->Loading = loading;
    ads->Game_Category = GameCategory::Driving;
    ads->WelcomeGiftReward = WelcomeGiftReward;
    ads->RewardToWatchAnotherVideo = RewardToWatchAnotherVideo;
    Persistent<XMLReader>("XMLReader");
    auto* controller = Persistent<AdController>("AdController");
    controller->NetworkOneAdUnitID = NetworkOneAdUnitID;
    controller->NetworkOneRewardID = NetworkOneRewardID;
    controller->NetworkTwoGameID = NetworkTwoGameID;
    Persistent<CallbacksController>("CallbacksController");
    Persistent<AnalyticsController>("AnalyticsController");
    RewardPopUpsBuilder::Build(WelcomeGiftReward);
}

}  // namespace br
