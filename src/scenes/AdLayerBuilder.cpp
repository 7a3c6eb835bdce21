#include "scenes/AdLayerBuilder.h"

#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/AnalyticsController.h"
#include "ads/CallbacksController.h"
#include "ads/XMLReader.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "promo/WebViewController.h"
#include "scenes/PromoPagesBuilder.h"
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

AdManager* BuildLayer(GameObject* loading) {
    auto* ads = Persistent<AdManager>("AdManager");
    ads->Loading = loading;
    ads->Game_Category = GameCategory::Driving;
    ads->WelcomeGiftReward = AdLayerBuilder::WelcomeGiftReward;
    ads->RewardToWatchAnotherVideo = AdLayerBuilder::RewardToWatchAnotherVideo;
    ads->FacebookPageLink = AdLayerBuilder::FacebookPageLink;
    ads->YoutubeChannelLink = AdLayerBuilder::YoutubeChannelLink;
    ads->TwitterPageLink = AdLayerBuilder::TwitterPageLink;
    ads->InstagramPageLink = AdLayerBuilder::InstagramPageLink;
    Persistent<XMLReader>("XMLReader");
    auto* controller = Persistent<AdController>("AdController");
    AdLayerBuilder::SetNetworkIdentifiers(*controller);
    Persistent<CallbacksController>("CallbacksController");
    Persistent<AnalyticsController>("AnalyticsController");
    Persistent<WebViewController>("WebViewController");
    RewardPopUpsBuilder::Build(AdLayerBuilder::WelcomeGiftReward);
    PromoPagesBuilder::Build();
    return ads;
}

}  // namespace

void AdLayerBuilder::SetNetworkIdentifiers(AdAdapter& adapter) {
    adapter.NetworkOneAdUnitID = NetworkOneAdUnitID;
    adapter.NetworkOneRewardID = NetworkOneRewardID;
    adapter.NetworkTwoGameID = NetworkTwoGameID;
}

void AdLayerBuilder::Build(GameObject* loading) {
    BuildLayer(loading);
}

void AdLayerBuilder::BuildWithoutStartup() {
    const BuildScope build;
    // The start-up screen never shows, so it has no menu to open after its wait.
    BuildLayer(nullptr)->IsMenuLoaded = true;
}

}  // namespace br
