/*
 * Adds the commands that teleport an object and switch the autopilot. Each handler checks its
 * whole request before it changes anything, so a refused one leaves the race as it was.
 */
#include "app/DriverRaceCommands.h"

#include "app/AutomationDriver.h"
#include "app/DriverTarget.h"
#include "app/JsonNumbers.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "race/Autopilot.h"

namespace br {

using Json = AutomationDriver::Json;
using DriverError = AutomationDriver::DriverError;

void DriverRaceCommands::Register(AutomationDriver& driver) {
    driver.AddCommand("move", [](const Json& request) {
        const auto target = request.find("target");
        if (target == request.end()) throw DriverError{"missing \"target\""};
        const DriverTarget::Result result = DriverTarget::Resolve(*target);
        if (!result.object) throw DriverError{result.error};
        const auto position = request.find("position");
        Vector3 to(0.0f);
        if (position == request.end() || !position->is_array() || position->size() != 3) {
            throw DriverError{"\"position\" must be an array of 3 numbers"};
        }
        // All three coordinates are read before the object moves; a bad third number must not
        // leave it half moved.
        for (int i = 0; i < 3; ++i) {
            const std::optional<float> c = JsonNumbers::Float((*position)[i]);
            if (!c) throw DriverError{"\"position\" must be an array of 3 numbers a float holds"};
            to[i] = *c;
        }
        GameObject& object = *result.object;
        object.transform()->SetPosition(to);
        // The search includes the parents because the body may sit above the named object. Without
        // the reset, the body would carry its old speed and spin on from the new place.
        if (Rigidbody* body = object.GetComponentInParent<Rigidbody>()) {
            body->SetVelocity(Vector3(0.0f));
            body->SetAngularVelocity(Vector3(0.0f));
        }
        return Json::object();
    });

    driver.AddCommand("autopilot", [](const Json& request) {
        const auto on = request.find("on");
        if (on == request.end() || !on->is_boolean())
            throw DriverError{"\"on\" must be true or false"};
        // A false result is reported as a missing bus, also when the request was to switch off.
        if (!Autopilot::Engage(on->get<bool>())) throw DriverError{"there is no player's bus"};
        return Json{{"on", Autopilot::IsEngaged() || on->get<bool>()}};
    });
}

}  // namespace br
