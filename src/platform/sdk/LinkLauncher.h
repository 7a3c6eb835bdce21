#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace br {

// Opens links with the desktop's link handler: each link that passes LinkGuard goes as one
// argument to `xdg-open`, started through posix_spawnp with an argument vector (never a shell),
// with standard input on /dev/null and none of the game's other descriptors. A link that fails
// the guard opens nothing and leaves a log line. Until a run switches launching on (a window
// does), links are only recorded: headless runs, the driver and tests start nothing.
class LinkLauncher {
public:
    static constexpr const char* Program = "xdg-open";

    // Checks the link and hands it over; true when it passed the guard.
    static bool Open(std::string_view link);

    // Whether links that pass start the program or are only recorded.
    static void SetLaunching(bool launching);
    static bool launching();
    // Told of every address handed over (store links as their web page), launching or not;
    // the automation driver's "links" events listen.
    static void SetObserver(std::function<void(const std::string&)> observer);

    LinkLauncher() = delete;
};

}  // namespace br
