/*
 * Counts a load down in real seconds: Begin fixes the outcome at once, and Advance only tells when
 * the wait is over.
 */
#include "platform/sdk/AdNetworkOneLoad.h"

#include <algorithm>

#include "platform/sdk/AdNetworkOne.h"

namespace br {

void AdNetworkOneLoad::Begin() {
    const AdNetworkOne& network = AdNetworkOne::Get();
    loading_ = true;
    left_ = std::max(network.sandbox.LoadLatency, 0.0f);
    succeeded_ = network.IsInitialized && network.sandbox.LoadSucceeds;
    failure_ = !network.IsInitialized ? "network one is not initialised" : "No fill";
}

bool AdNetworkOneLoad::Advance(float seconds) {
    if (!loading_) return false;
    left_ -= seconds;
    // A latency of 0 still ends in the next Advance, not inside Begin.
    if (left_ > 0.0f) return false;
    loading_ = false;
    return true;
}

}  // namespace br
