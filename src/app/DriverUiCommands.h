#pragma once

namespace br {

class AutomationDriver;
class DriverInputPump;

// The driver's requests on the interface and input: text, image, click, key and touch.
class DriverUiCommands {
public:
    static void Register(AutomationDriver& driver, DriverInputPump& input);
};

}  // namespace br
