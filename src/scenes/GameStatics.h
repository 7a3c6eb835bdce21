#pragma once

namespace br {

// Registers the values that live for the process (the choices carried between the menu and
// the race) so tools can read them by name and tests can restore their launch defaults.
class GameStatics {
public:
    static void RegisterAll();
};

}  // namespace br
