/*
 * Builds the showroom behind the menu: sky, floor, podium, light, camera rig and bus models.
 * Everything except the sky hangs under one "GarageStage" root, while the sky is set globally. The
 * returned Stage carries the pivot and the buses, which the garage page needs to switch between
 * models.
 */
#include "scenes/GarageStageBuilder.h"

#include <memory>
#include <string>

#include "menu/CameraMovementHandler.h"
#include "menu/UpgradePage.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "scenes/VehicleTemplates.h"

namespace br {
namespace {

// A dim showroom: dark blue above, the floor fading into it.
SkyMaterial ShowroomSky() {
    // Starting from the night preset gives every field not set below a usable value.
    SkyMaterial sky = Sky::PresetMaterial(Sky::Night);
    sky.name = "Showroom";
    sky.top = Color{0.03f, 0.05f, 0.12f, 1.0f};
    sky.horizon = Color{0.16f, 0.22f, 0.38f, 1.0f};
    sky.ground = Color{0.05f, 0.06f, 0.09f, 1.0f};
    sky.sunTint = Color{1.0f, 1.0f, 1.0f, 1.0f};
    sky.ambientTint = Color{0.9f, 0.9f, 1.0f, 1.0f};
    // The fog takes the horizon's colour, so distant floor blends into the sky. The horizon must
    // be set before this copy.
    sky.fogColor = sky.horizon;
    // The camera sits 20 from its pivot, so the bus in the middle stays in front of the fog.
    sky.fogStart = 40.0f;
    sky.fogEnd = 120.0f;
    return sky;
}

// Each solid gets a material of its own, so changing one part's look leaves the others alone.
MeshRenderer* Solid(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                    Vector3 position, Color color) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::make_shared<Material>(name, color));
    return renderer;
}

}  // namespace

GarageStageBuilder::Stage GarageStageBuilder::Build() {
    Stage stage;
    Sky::Set(ShowroomSky());

    GameObject* root = GameObject::Create("GarageStage");
    Transform* parent = root->transform();
    Solid("Floor", parent, MeshFactory::Plane(Vector2(90.0f)), Vector3(0.0f, -0.3f, 0.0f),
          Color{0.10f, 0.11f, 0.14f, 1.0f});
    // The glow spans heights -0.3 to -0.1 and the podium -0.3 to 0. With radius 7.3 against 7.0, a
    // 0.3 wide ring shows around the podium, whose top is level with y = 0.
    MeshRenderer* glow = Solid("PodiumGlow", parent, MeshFactory::Cylinder(7.3f, 0.2f, 48),
                               Vector3(0.0f, -0.2f, 0.0f), Color{0.15f, 0.45f, 0.95f, 1.0f});
    glow->material().emissionColor = Color{0.05f, 0.22f, 0.60f, 1.0f};
    Solid("Podium", parent, MeshFactory::Cylinder(7.0f, 0.3f, 48), Vector3(0.0f, -0.15f, 0.0f),
          Color{0.30f, 0.32f, 0.38f, 1.0f});

    GameObject* sun = GameObject::Create("Directional Light", parent);
    sun->transform()->SetEulerAngles(Vector3(42.0f, 25.0f, 0.0f));
    auto* light = sun->AddComponent<Light>();
    light->intensity = 1.15f;
    light->ambientColor = Color{0.45f, 0.48f, 0.56f, 1.0f};

    // The pivot turns under the player's finger; the camera looks at it from behind.
    GameObject* pivot = GameObject::Create("CameraPivot", parent);
    // The camera is a child set back along the pivot's own axis, so turning the pivot swings it
    // round the bus at a constant distance. The 14 degree tilt raises it by about 4.8, to a height
    // near 6.5.
    pivot->transform()->SetPosition(Vector3(0.0f, 1.7f, 0.0f));
    pivot->transform()->SetEulerAngles(Vector3(14.0f, 0.0f, 0.0f));
    GameObject* camera = GameObject::Create("MainCamera", pivot->transform());
    camera->SetTag(Camera::MainCameraTag);
    camera->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -20.0f));
    auto* lens = camera->AddComponent<Camera>();
    lens->fieldOfView = 42.0f;
    lens->farClipPlane = 300.0f;
    camera->AddComponent<AudioListener>();
    // Added after the camera, so the rig is complete when the handler arrives.
    pivot->AddComponent<CameraMovementHandler>();
    stage.pivot = pivot;

    GameObject* buses = GameObject::Create("AllBuses", parent);
    for (int i = 0; i < VehicleTemplates::PlayerBusCount; ++i) {
        GameObject* bus =
            VehicleTemplates::PlayerBusModel(i, "Bus_" + std::to_string(i), buses->transform());
        // Uses the page's own constant, so the stage and the garage agree on the starting pose.
        bus->transform()->SetEulerAngles(UpgradePage::ShowRotation);
        bus->SetActive(i == 0);
        stage.buses.push_back(bus);
    }
    return stage;
}

}  // namespace br
