#pragma once

#include <string>

namespace br {

// What the platform tells the game about the application itself, and the application's own
// requests to the platform.
class Application {
public:
    // The package identifier in reverse-domain form; the program sets it at start-up from its
    // build settings. Empty until then.
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);

    // Asks the program to end its main loop once the current frame is over. Whoever asks
    // commits what must be kept first.
    static void Quit();
    static bool quitRequested();
    // Forgets a request (a reset between runs).
    static void CancelQuit();
};

}  // namespace br
