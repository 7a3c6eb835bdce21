#pragma once

#include <functional>
#include <string>
#include <vector>

namespace br {

class Object;

// An event of a sandbox network: handlers subscribe, the network raises it on the main loop
// with its sender and arguments. Handlers run in the order they subscribed.
template <typename Args>
class AdEvent {
public:
    using Handler = std::function<void(Object* sender, const Args& args)>;

    void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void Clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    // Handlers may subscribe further ones while it runs; those hear the next raise.
    void Raise(Object* sender, const Args& args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) handler(sender, args);
    }

private:
    std::vector<Handler> handlers_;
};

// The arguments of events that carry none.
struct AdEventArgs {};

// A load that failed, with the network's reason.
struct AdFailedToLoadEventArgs {
    std::string Message;
};

// What a rewarded video granted.
struct AdReward {
    std::string Type;
    double Amount = 0.0;
};

}  // namespace br
