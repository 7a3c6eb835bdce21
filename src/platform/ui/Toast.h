#pragma once

#include <functional>
#include <string>

namespace br {

// Short messages shown over everything at the bottom of the screen, one at a time in the
// order asked for. Timed in real time, so a paused game still shows and clears them.
class Toast {
public:
    static constexpr float DefaultSeconds = 2.0f;

    // Queues a message for `seconds` (at least one frame).
    static void Show(std::string text, float seconds = DefaultSeconds);
    // The message to show now, or null; moves the queue on as messages run out.
    static const std::string* Current();
    static int pendingCount();
    // Drops every message.
    static void Clear();
    // Told of every message as it is asked for; tools such as the automation driver listen.
    static void SetObserver(std::function<void(const std::string&)> observer);
};

}  // namespace br
