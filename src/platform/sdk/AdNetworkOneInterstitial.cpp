/*
 * Records each request for the call log, then hands the work to the shared load and show logic of
 * the base class.
 */
#include "platform/sdk/AdNetworkOneInterstitial.h"

#include "platform/core/Engine.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AdNetworkOne.h"

namespace br {

void AdNetworkOneInterstitial::LoadAd(const AdRequest& /*request*/) {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::LoadInterstitial);
    BeginLoad();
}

void AdNetworkOneInterstitial::Show() {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::ShowInterstitial);
    // The result is dropped: showing an ad that is not loaded does nothing beyond the record.
    Present(SandboxAdPage::Kind::Interstitial, "Network one - interstitial", {});
}

void AdNetworkOneInterstitial::Destroy() {
    AdNetworkCalls::Record(AdNetworkOne::Code, AdNetworkCalls::DestroyInterstitial);
    CancelLoad();
    Loaded = false;
    // Qualified because this class's own Destroy() hides the namespace's function.
    br::Destroy(gameObject());
}

}  // namespace br
