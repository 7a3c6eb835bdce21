#include "platform/ui/Toast.h"

#include <deque>

#include "platform/core/Time.h"

namespace br {
namespace {

struct Message {
    std::string text;
    float seconds = 0.0f;
};

struct Queue {
    std::deque<Message> messages;
    // Real time at which the front message was first shown; negative before that.
    double shownAt = -1.0;
};

// Never destroyed: an Engine::Reset at exit still clears it after other statics have gone.
Queue& State() {
    static Queue& queue = *new Queue;
    return queue;
}

}  // namespace

namespace {
std::function<void(const std::string&)>& Observer() {
    static std::function<void(const std::string&)> observer;
    return observer;
}
}  // namespace

void Toast::SetObserver(std::function<void(const std::string&)> observer) {
    Observer() = std::move(observer);
}

void Toast::Show(std::string text, float seconds) {
    if (!(seconds > 0.0f)) seconds = 0.0f;
    if (Observer()) Observer()(text);
    State().messages.push_back(Message{std::move(text), seconds});
}

const std::string* Toast::Current() {
    Queue& q = State();
    const double now = Time::realtimeAsDouble();
    // A clock that went back (an engine reset) restarts the front message.
    if (q.shownAt > now) q.shownAt = now;
    while (!q.messages.empty()) {
        if (q.shownAt < 0.0) q.shownAt = now;
        if (now - q.shownAt < q.messages.front().seconds || now == q.shownAt) {
            return &q.messages.front().text;
        }
        q.messages.pop_front();
        q.shownAt = -1.0;
    }
    return nullptr;
}

int Toast::pendingCount() {
    return static_cast<int>(State().messages.size());
}

void Toast::Clear() {
    State().messages.clear();
    State().shownAt = -1.0;
}

}  // namespace br
