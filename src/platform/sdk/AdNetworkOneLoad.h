#pragma once

#include <string>

namespace br {

// One network-one load in progress: how long it has left and how it will end. The interstitial
// and the rewarded video load alike.
class AdNetworkOneLoad {
public:
    // Starts a load under the network's current settings; the reason is kept for a failure.
    void Begin();
    bool loading() const { return loading_; }
    // Moves the load on by real seconds; true in the step in which it ends.
    bool Advance(float seconds);
    bool succeeded() const { return succeeded_; }
    const std::string& failure() const { return failure_; }
    void Cancel() { loading_ = false; }

private:
    bool loading_ = false;
    bool succeeded_ = false;
    float left_ = 0.0f;
    std::string failure_;
};

}  // namespace br
