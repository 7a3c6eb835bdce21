#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace br {

// The event the rating prompt raises when the player has rated or thanked: handlers take no
// arguments and give no result, and unsubscribe by the number Subscribe gave them.
class RateSuccessCheck {
public:
    using Handler = std::function<void()>;

    int Subscribe(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }
    // Handlers may unsubscribe while it runs.
    void Raise() const {
        const auto handlers = handlers_;
        for (const auto& [id, handler] : handlers) handler();
    }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace br
