#pragma once

#include <functional>
#include <vector>

namespace br {

// Events a sandbox network has to deliver later: posted during a call the game makes, run at
// the network's next update on the main loop, so no handler runs inside the call that caused it.
class AdEventQueue {
public:
    void Post(std::function<void()> event) { posted_.push_back(std::move(event)); }

    // Runs what was posted before this call; events posted meanwhile wait for the next one.
    void RunDue() {
        std::vector<std::function<void()>> due;
        due.swap(posted_);
        for (const auto& event : due) event();
    }

private:
    std::vector<std::function<void()>> posted_;
};

}  // namespace br
