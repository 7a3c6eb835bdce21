#pragma once

#include <string>

namespace br {

// What the platform tells the game about the application itself.
class Application {
public:
    // The package identifier in reverse-domain form; the program sets it at start-up from its
    // build settings. Empty until then.
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
};

}  // namespace br
