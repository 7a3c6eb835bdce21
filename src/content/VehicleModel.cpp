/*
 * Builds buses, cars and police cars as a root object with simple boxes and cylinders hung below
 * it, then finds their wheels and brake lights again by name. Build picks a bus or car routine;
 * both place parts through AddBox and AddWheel, which end in AddPart, where mesh and material are
 * attached. Meshes and materials come from function-local caches shared by every vehicle, so a
 * change to a cached material shows on each vehicle using it. The lookup functions keep no state
 * and depend on the part names given while building, so names must change on both sides together.
 */
#include "content/VehicleModel.h"

#include <cstdio>
#include <map>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace br {
namespace {

// Used both as the emission a new tail lamp starts with and as the "off" value in SetBrakeLights,
// so a lamp that has been switched off looks the same as one just built.
const Color TailLightIdle{0.18f, 0.0f, 0.0f, 1.0f};
const Color TailLightBraking{1.0f, 0.08f, 0.05f, 1.0f};

// Every vehicle shares the same unit meshes and stock materials, so a street full of traffic
// draws in a handful of instanced batches.
const std::shared_ptr<Mesh>& UnitBox() {
    // Created on the first call and kept until the program ends. The box measures 1 on each side,
    // so a part's scale is directly its size.
    static const std::shared_ptr<Mesh> box = MeshFactory::Box(Vector3(1.0f));
    return box;
}
const std::shared_ptr<Mesh>& UnitHub() {
    // With radius 0.5 the diameter is 1, so the x and z scales are diameters and the y scale is
    // the thickness.
    static const std::shared_ptr<Mesh> hub = MeshFactory::Cylinder(0.5f, 1.0f, 8);
    return hub;
}
const std::shared_ptr<Mesh>& UnitWheel() {
    static const std::shared_ptr<Mesh> wheel = MeshFactory::Cylinder(0.5f, 1.0f, 12);
    return wheel;
}

// The name alone is the cache key. The colours and the unlit flag count only on the first call for
// a name; a later call with other values gets the first material back, so each distinct look needs
// its own name.
std::shared_ptr<Material> Stock(const std::string& name, Color color, Color emission = {0, 0, 0, 1},
                                bool unlit = false) {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    auto& slot = cache[name];
    if (!slot) {
        slot = std::make_shared<Material>(name, color);
        slot->emissionColor = emission;
        slot->unlit = unlit;
    }
    return slot;
}

// Puts the colour into the name so that equal paints share one material. Three decimals are kept:
// 0.95, 0.75, 0.1 becomes "Paint 0.950 0.750 0.100", and colours that round to the same text share
// the first one made.
std::shared_ptr<Material> Paint(Color color) {
    char key[64];
    std::snprintf(key, sizeof(key), "Paint %.3f %.3f %.3f", color.r, color.g, color.b);
    return Stock(key, color);
}

MeshRenderer* AddPart(Transform* parent, const std::string& name, const std::shared_ptr<Mesh>& mesh,
                      const std::shared_ptr<Material>& material, const Vector3& position,
                      const Vector3& scale, const Vector3& euler = Vector3(0.0f)) {
    GameObject* part = GameObject::Create(name, parent);
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalScale(scale);
    if (euler != Vector3(0.0f)) part->transform()->SetLocalEulerAngles(euler);
    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    // Attaches the cached material itself rather than a copy, which is what lets parts of many
    // vehicles draw together.
    renderer->SetSharedMaterial(material);
    return renderer;
}

MeshRenderer* AddBox(Transform* parent, const std::string& name,
                     const std::shared_ptr<Material>& material, const Vector3& position,
                     const Vector3& size) {
    return AddPart(parent, name, UnitBox(), material, position, size);
}

// A wheel: the named hub object stays unrotated so game code can spin and steer it; the
// tyre below it turns the upright cylinder onto its side.
void AddWheel(Transform* parent, const std::string& name, const Vector3& position, float radius,
              float width) {
    GameObject* wheel = GameObject::Create(name, parent);
    wheel->transform()->SetLocalPosition(position);
    // Points outward from the vehicle, so the hub disc lands on the tyre's visible face. An x of
    // exactly 0 counts as the right side.
    const float side = position.x < 0.0f ? -1.0f : 1.0f;
    // The scale follows the cylinder's own axes, before the quarter turn about z: y carries the
    // tyre's width and ends up along the axle. A bus wheel of radius 0.5 and width 0.38 gets the
    // scale (1.0, 0.38, 1.0).
    AddPart(wheel->transform(), "Tyre", UnitWheel(), Stock("Tyre", {0.07f, 0.07f, 0.08f, 1.0f}),
            Vector3(0.0f), Vector3(radius * 2.0f, width, radius * 2.0f),
            Vector3(0.0f, 0.0f, 90.0f));
    // Centred on the tyre's outer face and 0.04 thick, so 0.02 stands clear of the rubber and
    // stays visible.
    AddPart(wheel->transform(), "Hub", UnitHub(), Stock("Hub", {0.72f, 0.72f, 0.75f, 1.0f}),
            Vector3(side * width * 0.5f, 0.0f, 0.0f), Vector3(radius * 1.1f, 0.04f, radius * 1.1f),
            Vector3(0.0f, 0.0f, 90.0f));
}

std::shared_ptr<Material> Glass() {
    return Stock("Glass", {0.09f, 0.13f, 0.19f, 1.0f});
}
std::shared_ptr<Material> Trim() {
    return Stock("Trim", {0.16f, 0.16f, 0.17f, 1.0f});
}
std::shared_ptr<Material> HeadLamp() {
    return Stock("HeadLamp", {1.0f, 0.98f, 0.85f, 1.0f}, {0.55f, 0.53f, 0.45f, 1.0f});
}
std::shared_ptr<Material> TailLamp() {
    return Stock("TailLamp", {0.55f, 0.04f, 0.04f, 1.0f}, TailLightIdle);
}

void BuildBusParts(Transform* root, const VehicleModel::Options& options) {
    const Color paint = options.bodyColor;
    const float halfWidth = 1.25f, halfLength = 6.0f, height = 3.2f, floor = 0.35f;
    // Spans from floor to roof: the centre is (0.35 + 3.2) / 2 = 1.775 and the height 2.85.
    AddBox(root, "Body", Paint(paint), {0.0f, (floor + height) * 0.5f, 0.0f},
           {halfWidth * 2.0f, height - floor, halfLength * 2.0f});
    // Slightly larger than the 2.5 by 12 body, as is the stripe below, so their faces stand 0.02
    // and 0.015 outside the paint. Faces in the same plane would flicker.
    AddBox(root, "Skirt", Trim(), {0.0f, 0.55f, 0.0f}, {2.54f, 0.3f, 12.04f});
    AddBox(root, "Stripe", Stock("Stripe", {0.96f, 0.96f, 0.96f, 1.0f}), {0.0f, 1.55f, 0.0f},
           {2.53f, 0.16f, 12.03f});
    AddBox(root, "RoofUnit", Stock("RoofUnit", {0.82f, 0.83f, 0.85f, 1.0f}),
           {0.0f, height + 0.14f, -1.5f}, {1.7f, 0.28f, 3.0f});

    // Side windows: a row of panes on both sides, the door and the driver's window in front.
    const float paneLength = 1.6f, paneStep = 1.8f, paneY = 2.38f, paneHeight = 1.05f;
    // The 0.04 thick panes straddle the wall at 1.25 and reach 1.285, which also puts the door in
    // front of the stripe it crosses.
    const float x = halfWidth + 0.015f;
    for (int i = 0; i < 5; ++i) {
        // Centres run from -4.5 to 2.7. A step of 1.8 with panes 1.6 long leaves 0.2 of paint
        // between them, and the last pane ends at 3.5, short of the driver's window at 3.95.
        const float z = -4.5f + paneStep * static_cast<float>(i);
        AddBox(root, "Window_L" + std::to_string(i), Glass(), {-x, paneY, z},
               {0.04f, paneHeight, paneLength});
        AddBox(root, "Window_R" + std::to_string(i), Glass(), {x, paneY, z},
               {0.04f, paneHeight, paneLength});
    }
    AddBox(root, "Window_Driver", Glass(), {-x, paneY, 4.7f}, {0.04f, paneHeight, 1.5f});
    AddBox(root, "Door", Glass(), {x, 1.75f, 4.65f}, {0.04f, 2.3f, 1.15f});
    AddBox(root, "Windscreen_Front", Glass(), {0.0f, 2.2f, halfLength + 0.015f},
           {2.3f, 1.5f, 0.04f});
    AddBox(root, "Windscreen_Rear", Glass(), {0.0f, 2.5f, -halfLength - 0.015f},
           {2.1f, 0.95f, 0.04f});

    AddBox(root, "Bumper_Front", Trim(), {0.0f, 0.5f, halfLength + 0.06f}, {2.56f, 0.32f, 0.14f});
    AddBox(root, "Bumper_Rear", Trim(), {0.0f, 0.5f, -halfLength - 0.06f}, {2.56f, 0.32f, 0.14f});
    AddBox(root, "HeadLight_L", HeadLamp(), {-0.85f, 0.95f, halfLength + 0.03f},
           {0.5f, 0.24f, 0.05f});
    AddBox(root, "HeadLight_R", HeadLamp(), {0.85f, 0.95f, halfLength + 0.03f},
           {0.5f, 0.24f, 0.05f});
    // Named by the constants that BrakeLights searches for; a literal here could drift away from
    // the lookup.
    AddBox(root, VehicleModel::BrakeLightLeft, TailLamp(), {-0.95f, 1.05f, -halfLength - 0.03f},
           {0.32f, 0.5f, 0.05f});
    AddBox(root, VehicleModel::BrakeLightRight, TailLamp(), {0.95f, 1.05f, -halfLength - 0.03f},
           {0.32f, 0.5f, 0.05f});
    if (options.roofSign) {
        // The destination board above the windscreen.
        AddBox(root, "RoofSign", Stock("SignBoard", {1.0f, 0.62f, 0.1f, 1.0f}, {0, 0, 0, 1}, true),
               {0.0f, 3.02f, halfLength + 0.02f}, {1.9f, 0.26f, 0.04f});
    }

    const float wheelX = 1.12f, radius = 0.5f, width = 0.38f;
    // Dark arches behind the wheels, so the tyres read against the paint.
    std::vector<float> axles = {3.9f, -3.8f};
    // The two rear axles are 1.1 apart and the arches 1.3 long, so these arches overlap and read
    // as one. The axle positions are repeated in the AddWheel calls below and must be kept equal.
    if (options.sixWheels) axles.push_back(-2.7f);
    for (float z : axles) {
        for (float side : {-1.0f, 1.0f}) {
            AddBox(root, side < 0.0f ? "WheelArch_L" : "WheelArch_R", Trim(),
                   {side * (halfWidth + 0.012f), 0.62f, z}, {0.03f, 0.6f, 1.3f});
        }
    }
    // The radius doubles as the hub's height, which rests the tyre on y = 0.
    AddWheel(root, "Wheel_FL", {-wheelX, radius, 3.9f}, radius, width);
    AddWheel(root, "Wheel_FR", {wheelX, radius, 3.9f}, radius, width);
    if (options.sixWheels) {
        AddWheel(root, "Wheel_ML", {-wheelX, radius, -2.7f}, radius, width);
        AddWheel(root, "Wheel_MR", {wheelX, radius, -2.7f}, radius, width);
    }
    AddWheel(root, "Wheel_RL", {-wheelX, radius, -3.8f}, radius, width);
    AddWheel(root, "Wheel_RR", {wheelX, radius, -3.8f}, radius, width);
}

void BuildCarParts(Transform* root, const VehicleModel::Options& options) {
    const bool police = options.kind == VehicleModel::Kind::PoliceCar;
    // A police car has fixed colours and ignores bodyColor. The sixWheels and roofSign options are
    // not read for either kind of car.
    const Color paint = police ? Color{0.95f, 0.95f, 0.97f, 1.0f} : options.bodyColor;
    const float halfLength = 2.25f;
    AddBox(root, "Body", Paint(paint), {0.0f, 0.63f, 0.0f}, {1.8f, 0.66f, 4.5f});
    // Reaches down to y 0.95 while the body's top is at 0.96, so the two boxes overlap a little
    // and leave no gap.
    AddBox(root, "Cabin", Paint(police ? Color{0.1f, 0.1f, 0.12f, 1.0f} : paint),
           {0.0f, 1.23f, -0.25f}, {1.6f, 0.56f, 2.3f});
    AddBox(root, "Window_L", Glass(), {-0.815f, 1.25f, -0.25f}, {0.03f, 0.4f, 2.0f});
    AddBox(root, "Window_R", Glass(), {0.815f, 1.25f, -0.25f}, {0.03f, 0.4f, 2.0f});
    AddBox(root, "Windscreen_Front", Glass(), {0.0f, 1.24f, 0.915f}, {1.45f, 0.44f, 0.04f});
    AddBox(root, "Windscreen_Rear", Glass(), {0.0f, 1.26f, -1.415f}, {1.4f, 0.4f, 0.04f});
    AddBox(root, "Bumper_Front", Trim(), {0.0f, 0.42f, halfLength + 0.05f}, {1.82f, 0.2f, 0.12f});
    AddBox(root, "Bumper_Rear", Trim(), {0.0f, 0.42f, -halfLength - 0.05f}, {1.82f, 0.2f, 0.12f});
    AddBox(root, "HeadLight_L", HeadLamp(), {-0.6f, 0.75f, halfLength + 0.02f},
           {0.38f, 0.16f, 0.04f});
    AddBox(root, "HeadLight_R", HeadLamp(), {0.6f, 0.75f, halfLength + 0.02f},
           {0.38f, 0.16f, 0.04f});
    AddBox(root, VehicleModel::BrakeLightLeft, TailLamp(), {-0.65f, 0.8f, -halfLength - 0.02f},
           {0.34f, 0.16f, 0.04f});
    AddBox(root, VehicleModel::BrakeLightRight, TailLamp(), {0.65f, 0.8f, -halfLength - 0.02f},
           {0.34f, 0.16f, 0.04f});
    if (police) {
        // A single box running through the whole body, 0.01 wider on each side, so it shows as a
        // stripe on both flanks.
        AddBox(root, "Door_Stripe", Stock("PoliceStripe", {0.08f, 0.15f, 0.45f, 1.0f}),
               {0.0f, 0.68f, 0.0f}, {1.82f, 0.18f, 2.6f});
        AddBox(root, "LightBar", Trim(), {0.0f, 1.56f, -0.2f}, {1.1f, 0.08f, 0.28f});
        // Both beacons glow as soon as they are built. Their materials are shared by every police
        // car, so changing one car's beacon means giving that renderer its own material.
        AddBox(root, "LightBar_Red",
               Stock("BeaconRed", {0.9f, 0.1f, 0.1f, 1.0f}, {0.8f, 0.05f, 0.05f, 1.0f}),
               {-0.28f, 1.65f, -0.2f}, {0.5f, 0.12f, 0.26f});
        AddBox(root, "LightBar_Blue",
               Stock("BeaconBlue", {0.1f, 0.2f, 0.95f, 1.0f}, {0.05f, 0.15f, 0.85f, 1.0f}),
               {0.28f, 1.65f, -0.2f}, {0.5f, 0.12f, 0.26f});
    }
    const float wheelX = 0.78f, radius = 0.33f, width = 0.26f;
    AddWheel(root, "Wheel_FL", {-wheelX, radius, 1.45f}, radius, width);
    AddWheel(root, "Wheel_FR", {wheelX, radius, 1.45f}, radius, width);
    AddWheel(root, "Wheel_RL", {-wheelX, radius, -1.45f}, radius, width);
    AddWheel(root, "Wheel_RR", {wheelX, radius, -1.45f}, radius, width);
}

}  // namespace

GameObject* VehicleModel::Build(const std::string& name, const Options& options,
                                Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    if (options.kind == Kind::Bus) {
        BuildBusParts(root->transform(), options);
    } else {
        // Takes both remaining kinds; BuildCarParts tells the police car apart itself.
        BuildCarParts(root->transform(), options);
    }
    return root;
}

GameObject* VehicleModel::BuildBus(const std::string& name, Color bodyColor, Transform* parent) {
    // The defaults supply the rest: a bus with four wheels and a roof sign. Six wheels need a call
    // to Build with explicit options.
    Options options;
    options.bodyColor = bodyColor;
    return Build(name, options, parent);
}

GameObject* VehicleModel::BuildCar(const std::string& name, Color bodyColor, Transform* parent) {
    Options options;
    options.kind = Kind::Car;
    options.bodyColor = bodyColor;
    return Build(name, options, parent);
}

GameObject* VehicleModel::BuildPoliceCar(const std::string& name, Transform* parent) {
    Options options;
    options.kind = Kind::PoliceCar;
    return Build(name, options, parent);
}

std::vector<Transform*> VehicleModel::Wheels(const GameObject& model) {
    std::vector<Transform*> wheels;
    for (const char* name :
         {"Wheel_FL", "Wheel_FR", "Wheel_ML", "Wheel_MR", "Wheel_RL", "Wheel_RR"}) {
        // Missing wheels are skipped, so positions depend on the model: index 2 is the rear left
        // wheel with four wheels but the middle left with six.
        if (Transform* wheel = model.transform()->Find(name)) wheels.push_back(wheel);
    }
    return wheels;
}

std::vector<MeshRenderer*> VehicleModel::BrakeLights(const GameObject& model) {
    std::vector<MeshRenderer*> lights;
    for (const char* name : {BrakeLightLeft, BrakeLightRight}) {
        Transform* light = model.transform()->Find(name);
        // Unlike in Wheels, a missing light keeps its place as null, so index 0 is the left and 1
        // the right in every case.
        lights.push_back(light ? light->GetComponent<MeshRenderer>() : nullptr);
    }
    return lights;
}

void VehicleModel::SetBrakeLights(const GameObject& model, bool on) {
    for (MeshRenderer* light : BrakeLights(model)) {
        // Goes through the renderer's own material, because the lamps of all vehicles start out on
        // the one cached "TailLamp"; writing to that would light up the whole traffic.
        if (light) light->material().emissionColor = on ? TailLightBraking : TailLightIdle;
    }
}

}  // namespace br
