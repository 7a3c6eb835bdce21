#pragma once

#include <string>

// An X display for tests that open a window: the session's own when DISPLAY is set, else a
// private Xvfb started for the test and stopped again when this object goes.
class TestDisplay {
public:
    TestDisplay();
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    bool available() const { return available_; }
    // Why no display could be had, for the skip message.
    const std::string& reason() const { return reason_; }

private:
    bool available_ = false;
    int serverPid_ = -1;
    std::string reason_;
};
