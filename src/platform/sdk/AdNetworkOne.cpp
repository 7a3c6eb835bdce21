/*
 * Builds the network on demand and routes the game's requests to it. Get() assembles the object,
 * its page and its shared video once and remembers them in `instance`; the static calls go through
 * it, so any of them may be the first. Events posted by the ads collect in a queue that Update()
 * empties once per run.
 */
#include "platform/sdk/AdNetworkOne.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AdNetworkOneInterstitial.h"
#include "platform/sdk/AdNetworkOneRewardBasedVideo.h"
#include "platform/sdk/SandboxAdPage.h"

namespace br {

AdNetworkOne& AdNetworkOne::Get() {
    if (AdNetworkOne* network = instance.Get()) return *network;
    GameObject* object = GameObject::Create("AdNetworkOne");
    Engine::Get().DontDestroyOnLoad(*object);
    auto* network = object->AddComponent<AdNetworkOne>();
    // A copy: later changes to launchSettings do not reach a network that already exists.
    network->sandbox = launchSettings;
    network->page_ = SandboxAdPage::Create(object->transform(), "AdNetworkOne");
    network->video_ = GameObject::Create("RewardBasedVideo", object->transform())
                          ->AddComponent<AdNetworkOneRewardBasedVideo>();
    // Set last, so nothing in the steps above may call Get(): it would find no instance yet and
    // build a second network.
    instance = network;
    return *network;
}

void AdNetworkOne::Initialize(const std::string& applicationId) {
    AdNetworkCalls::Record(Code, AdNetworkCalls::Initialize);
    AdNetworkOne& network = Get();
    // A repeated call replaces the id and leaves the rest of the network as it is.
    network.ApplicationId = applicationId;
    network.IsInitialized = true;
    Log::Infof("--- ad network one initialised for {}", applicationId);
}

AdNetworkOneRewardBasedVideo& AdNetworkOne::RewardBasedVideo() {
    return *Get().video_;
}

AdNetworkOneInterstitial* AdNetworkOne::CreateInterstitial(const std::string& adUnitId) {
    AdNetworkOne& network = Get();
    // Parented to the network's object, which is kept across scene loads.
    auto* interstitial = GameObject::Create("Interstitial", network.transform())
                             ->AddComponent<AdNetworkOneInterstitial>();
    interstitial->AdUnitId = adUnitId;
    return interstitial;
}

void AdNetworkOne::Reflect(FieldVisitor& visitor) {
    visitor.Visit("LoadSucceeds", sandbox.LoadSucceeds);
    visitor.Visit("LoadLatency", sandbox.LoadLatency);
    visitor.Visit("Viewer", sandbox.Viewer);
    visitor.Visit("IsInitialized", IsInitialized);
    visitor.Visit("ApplicationId", ApplicationId);
    visitor.Visit("page", page_);
    visitor.Visit("RewardBasedVideo", video_);
}

void AdNetworkOne::Update() {
    // Events posted by a running event wait for the next Update(), so a chain of posts advances
    // one step per update.
    posted_.RunDue();
}

void AdNetworkOne::Post(std::function<void()> event) {
    posted_.Post(std::move(event));
}

SandboxAdPage& AdNetworkOne::page() const {
    return *page_;
}

}  // namespace br
