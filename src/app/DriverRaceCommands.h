#pragma once

namespace br {

class AutomationDriver;

// The driver's requests that act on the race: teleport an object and switch the autopilot.
class DriverRaceCommands {
public:
    static void Register(AutomationDriver& driver);
};

}  // namespace br
