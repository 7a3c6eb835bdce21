#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace br {

class GameObject;
class MeshRenderer;
class Transform;

// Buses and cars made of boxes and cylinders, facing +z with the wheels on y = 0. The children
// carry fixed names so game code can find them: "Body", "Window_*", "Wheel_FL", "Wheel_FR",
// "Wheel_RL", "Wheel_RR" (and "Wheel_ML"/"Wheel_MR" for six wheels), "HeadLight_L",
// "HeadLight_R", "BrakeLight_L", "BrakeLight_R", "RoofSign", "LightBar_Red", "LightBar_Blue".
class VehicleModel {
public:
    enum class Kind { Bus, Car, PoliceCar };

    struct Options {
        Kind kind = Kind::Bus;
        Color bodyColor{0.95f, 0.75f, 0.1f, 1.0f};
        bool sixWheels = false;
        bool roofSign = true;
    };

    static constexpr const char* BrakeLightLeft = "BrakeLight_L";
    static constexpr const char* BrakeLightRight = "BrakeLight_R";

    // Builds the model under a new object named `name`, below `parent` when given.
    static GameObject* Build(const std::string& name, const Options& options,
                             Transform* parent = nullptr);
    static GameObject* BuildBus(const std::string& name, Color bodyColor,
                                Transform* parent = nullptr);
    static GameObject* BuildCar(const std::string& name, Color bodyColor,
                                Transform* parent = nullptr);
    static GameObject* BuildPoliceCar(const std::string& name, Transform* parent = nullptr);

    // The wheel objects of a built model, front first.
    static std::vector<Transform*> Wheels(const GameObject& model);
    // Both brake lights (left, right); null entries when missing.
    static std::vector<MeshRenderer*> BrakeLights(const GameObject& model);
    // Turns the brake lights' emission on or off (each light has its own material).
    static void SetBrakeLights(const GameObject& model, bool on);
};

}  // namespace br
