#pragma once

namespace br {

class AutomationDriver;

// The driver's requests on scenes, time, objects, fields, operations, statics and saved data.
class DriverCommands {
public:
    static void Register(AutomationDriver& driver);
};

}  // namespace br
