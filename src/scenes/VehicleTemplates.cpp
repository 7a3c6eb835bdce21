#include "scenes/VehicleTemplates.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "content/ClipNames.h"
#include "content/GameLayers.h"
#include "content/GameTextures.h"
#include "content/SoundBank.h"
#include "content/VehicleModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureFactory.h"
#include "platform/ui/TextMesh.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/VehicleController.h"
#include "race/BusSounds.h"
#include "race/CheckTrigger.h"
#include "race/CrashSensor.h"
#include "race/MovingAICar.h"
#include "race/RaceTags.h"
#include "race/SpeedController.h"
#include "race/VehicleLights.h"

namespace br {

namespace {

// One bus of the garage: its look and the four garage bars it lives up to
// (top speed, acceleration, handling, brakes; each 0..1).
struct BusStyle {
    Color body;
    Color stripe;
    // Changes the model only: BuildBus adds four wheel colliders either way.
    bool sixWheels;
    // ApplyHandling reads these by position, so the order matters.
    std::array<float, 4> bars;
};

// The row number is the garage slot. Too many rows fail to compile, but too few do not: the
// remaining buses would be filled with zeros, black and with empty bars.
constexpr std::array<BusStyle, VehicleTemplates::PlayerBusCount> PlayerStyles{{
    {{0.95f, 0.75f, 0.10f, 1.0f}, {0.15f, 0.15f, 0.15f, 1.0f}, false, {0.4f, 0.5f, 0.8f, 0.3f}},
    {{0.85f, 0.15f, 0.12f, 1.0f}, {1.00f, 1.00f, 1.00f, 1.0f}, false, {0.3f, 0.6f, 0.4f, 0.7f}},
    {{0.15f, 0.45f, 0.85f, 1.0f}, {1.00f, 0.85f, 0.20f, 1.0f}, false, {0.4f, 0.7f, 0.4f, 0.6f}},
    {{0.20f, 0.65f, 0.30f, 1.0f}, {1.00f, 1.00f, 1.00f, 1.0f}, true, {0.6f, 0.4f, 0.7f, 0.85f}},
    {{0.95f, 0.95f, 0.95f, 1.0f}, {0.10f, 0.35f, 0.80f, 1.0f}, false, {0.4f, 0.7f, 0.5f, 0.7f}},
    {{0.55f, 0.20f, 0.65f, 1.0f}, {0.95f, 0.75f, 0.10f, 1.0f}, true, {0.7f, 0.6f, 0.3f, 0.8f}},
    {{0.12f, 0.12f, 0.14f, 1.0f}, {0.95f, 0.35f, 0.05f, 1.0f}, true, {0.5f, 0.8f, 0.5f, 0.6f}},
}};

// The first bar has no lasting effect here, since OpponentBus replaces the top speed after the
// handling is applied.
constexpr std::array<BusStyle, VehicleTemplates::OpponentBusCount> OpponentStyles{{
    {{0.90f, 0.45f, 0.10f, 1.0f}, {0.10f, 0.10f, 0.10f, 1.0f}, false, {0.5f, 0.6f, 0.6f, 0.6f}},
    {{0.30f, 0.75f, 0.80f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}, false, {0.5f, 0.6f, 0.6f, 0.6f}},
    {{0.70f, 0.70f, 0.72f, 1.0f}, {0.80f, 0.10f, 0.10f, 1.0f}, true, {0.5f, 0.6f, 0.6f, 0.6f}},
}};

// Indexed by the clamped car slot. The same colour goes into the model and into the texture laid
// over its body.
constexpr std::array<Color, VehicleTemplates::TrafficCarCount> TrafficColors{{
    {0.80f, 0.10f, 0.10f, 1.0f},
    {0.15f, 0.30f, 0.75f, 1.0f},
    {0.90f, 0.90f, 0.90f, 1.0f},
    {0.20f, 0.55f, 0.25f, 1.0f},
    {0.10f, 0.10f, 0.12f, 1.0f},
}};

// Paint choices of the traffic cars; the driver picks one at random.
constexpr std::array<Color, 6> TrafficPaints{{
    {0.80f, 0.10f, 0.10f, 1.0f},
    {0.15f, 0.30f, 0.75f, 1.0f},
    {0.90f, 0.90f, 0.90f, 1.0f},
    {0.20f, 0.55f, 0.25f, 1.0f},
    {0.95f, 0.80f, 0.15f, 1.0f},
    {0.35f, 0.35f, 0.38f, 1.0f},
}};

// Bus wheels: mounts above the visible hubs, so the tyres touch y = 0 at rest.
constexpr float BusWheelX = 1.12f;
constexpr float BusFrontZ = 3.9f;
constexpr float BusRearZ = -3.8f;
// This is 0.15 above the hub height of 0.5, half of the 0.3 suspension travel set in AddBusWheel.
// Change the mount, radius or suspension together, or the bus will float or sink.
constexpr float BusWheelMountY = 0.65f;
constexpr float BusWheelRadius = 0.5f;
// Where the models' fronts are, and the light their headlights throw on the road.
constexpr float BusFront = 6.05f;
constexpr float CarFront = 2.3f;
// Width across the road first, then length ahead, in metres.
constexpr Vector2 BusLightPool{6.5f, 18.0f};
constexpr Vector2 CarLightPool{4.2f, 12.0f};

int Clamp(int index, int count) {
    // With a count of 7, index 9 becomes 6 and -1 becomes 0. The count must be at least 1, because
    // std::clamp needs its lower bound not to exceed the upper.
    return std::clamp(index, 0, count - 1);
}

// The handling the garage bars describe.
void ApplyHandling(VehicleController& vehicle, const std::array<float, 4>& bars) {
    // Each bar moves its values in a straight line between two ends, here 100 to 160. The first
    // player bus, with bars 0.4, 0.5, 0.8 and 0.3, gets top speed 124, motor torque 11000,
    // steering angle 33.6 falling to 10 at high speed, steering speed 110, brake torque 5800 and
    // mass 6000.
    vehicle.maxSpeed = 100.0f + 60.0f * bars[0];
    vehicle.maxMotorTorque = 7000.0f + 8000.0f * bars[1];
    vehicle.maxSteerAngle = 24.0f + 12.0f * bars[2];
    vehicle.highSpeedSteerAngle = 6.0f + 5.0f * bars[2];
    vehicle.steerSpeed = 70.0f + 50.0f * bars[2];
    vehicle.maxBrakeTorque = 4000.0f + 6000.0f * bars[3];
    // The acceleration bar counts twice: it raises the torque and also makes the bus lighter, from
    // 6500 down to 5500.
    vehicle.mass = 6500.0f - 1000.0f * bars[1];
}

WheelCollider* AddBusWheel(GameObject* bus, const char* name, float x, float z,
                           std::string_view tag) {
    GameObject* object = GameObject::Create(name, bus->transform());
    object->SetTag(std::string(tag));
    object->SetLayer(Layers::Wheels);
    object->transform()->SetLocalPosition(Vector3(x, BusWheelMountY, z));
    auto* wheel = object->AddComponent<WheelCollider>();
    wheel->radius = BusWheelRadius;
    // At 6000 kg, with the load spread evenly and normal gravity, each spring carries about 14.7
    // kN and is pressed in by 0.147. That leaves roughly 0.15 of the 0.3 travel, so the hub rests
    // near 0.65 - 0.15 = 0.5, one radius above the road.
    wheel->suspensionDistance = 0.3f;
    wheel->suspensionSpring = 100000.0f;
    wheel->suspensionDamper = 9000.0f;
    return wheel;
}

// The look of a bus: the model with the livery stripes along both sides.
GameObject* BuildBusLook(const std::string& name, const BusStyle& style, Transform* parent) {
    VehicleModel::Options options;
    options.kind = VehicleModel::Kind::Bus;
    options.bodyColor = style.body;
    options.sixWheels = style.sixWheels;
    GameObject* bus = VehicleModel::Build(name, options, parent);

    // Both stripes share this one material, so a later change to it recolours the two sides
    // together.
    auto stripeMaterial = std::make_shared<Material>("Livery", style.stripe);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* stripe =
            GameObject::Create(side < 0.0f ? "Livery_L" : "Livery_R", bus->transform());
        // The stripe is 0.04 thick, so it spans 1.25 to 1.29 from the middle and lies just outside
        // the 1.25 half width of the shell collider.
        stripe->transform()->SetLocalPosition(Vector3(side * 1.27f, 1.15f, 0.0f));
        auto* renderer = stripe->AddComponent<MeshRenderer>();
        renderer->SetMesh(MeshFactory::Box(Vector3(0.04f, 0.35f, 11.6f)));
        renderer->SetSharedMaterial(stripeMaterial);
    }
    return bus;
}

// A bus with its physics: the model, a body, a shell collider and four wheels, all under the
// given tag so contact rules know whose bus touched them.
VehicleController* BuildBus(const std::string& name, const BusStyle& style, std::string_view tag) {
    GameObject* bus = BuildBusLook(name, style, nullptr);
    bus->SetTag(std::string(tag));

    GameObject* shell = GameObject::Create("Collider", bus->transform());
    shell->SetTag(std::string(tag));
    auto* box = shell->AddComponent<BoxCollider>();
    // With the centre below, the box reaches from y = 0.4 to 3.3. The gap under it leaves the
    // wheels to carry the bus instead of the shell scraping along the road.
    box->size = Vector3(2.5f, 2.9f, 12.0f);
    box->center = Vector3(0.0f, 1.85f, 0.0f);

    auto* body = bus->AddComponent<Rigidbody>();
    body->mass = 6000.0f;
    body->angularDrag = 0.5f;
    // Smooths the drawn position between physics steps, which would otherwise show as jitter when
    // frames and steps do not line up.
    body->interpolation = RigidbodyInterpolation::Interpolate;

    auto* vehicle = bus->AddComponent<VehicleController>();
    vehicle->FrontLeftWheel = AddBusWheel(bus, "FrontLeftWheel", -BusWheelX, BusFrontZ, tag);
    vehicle->FrontRightWheel = AddBusWheel(bus, "FrontRightWheel", BusWheelX, BusFrontZ, tag);
    vehicle->RearLeftWheel = AddBusWheel(bus, "RearLeftWheel", -BusWheelX, BusRearZ, tag);
    vehicle->RearRightWheel = AddBusWheel(bus, "RearRightWheel", BusWheelX, BusRearZ, tag);
    ApplyHandling(*vehicle, style.bars);
    return vehicle;
}

std::shared_ptr<const AudioClip> Clip(std::string_view name) {
    // Asked for before every lookup, so callers need not have loaded the bank first.
    SoundBank::Load();
    return SoundBank::Get(name);
}

AudioSource* AddSoundSource(const char* name, GameObject* parent) {
    // Each source sits on its own child, named after the field that will hold it.
    GameObject* object = GameObject::Create(name, parent->transform());
    auto* source = object->AddComponent<AudioSource>();
    // The driver starts its loops itself.
    source->playOnAwake = false;
    return source;
}

// Lamps that light at night: the model's head and tail lights, and a pool of light on the
// road ahead of a front `frontZ` metres from the model's origin.
VehicleLights* AddLights(GameObject& model, float frontZ, Vector2 pool) {
    auto* lights = model.AddComponent<VehicleLights>();
    for (const char* name : {"HeadLight_L", "HeadLight_R"}) {
        // The lamps are found by child name, so these texts must match the model's. A model
        // without one of them simply gets fewer lamps.
        if (Transform* lamp = model.transform()->Find(name))
            lights->HeadLights.emplace_back(lamp->GetComponent<MeshRenderer>());
    }
    for (MeshRenderer* lamp : VehicleModel::BrakeLights(model)) {
        if (lamp) lights->TailLights.emplace_back(lamp);
    }
    auto light = std::make_shared<Material>("HeadLightPool");
    light->mainTexture = GameTextures::LightPool();
    // Unlit and additive, the pool keeps its brightness in the dark and lightens the road beneath
    // instead of covering it.
    light->unlit = true;
    light->additive = true;
    light->depthOffset = 2.0f;
    GameObject* beam = GameObject::Create("HeadLightBeam", model.transform());
    // The plane is centred on its position, so half its length is added to start it at the front:
    // for a bus 6.05 + 9 = 15.05, lighting the road from 6.05 to 24.05. The small height and the
    // depth offset keep it from flickering against the road.
    beam->transform()->SetLocalPosition(Vector3(0.0f, 0.06f, frontZ + pool.y * 0.5f));
    auto* renderer = beam->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshFactory::Plane(pool));
    renderer->SetSharedMaterial(std::move(light));
    // The beam starts dark; the lights component holds it in Beams, from where it can be switched
    // on.
    beam->SetActive(false);
    lights->Beams.emplace_back(beam);
    return lights;
}

}  // namespace

GameObject* VehicleTemplates::TrafficCarModel(int model, const std::string& name,
                                              Transform* parent) {
    model = Clamp(model, TrafficCarCount);
    // The police car has a fixed look of its own, so it takes no colour.
    GameObject* car = model == PoliceCarIndex
                          ? VehicleModel::BuildPoliceCar(name, parent)
                          : VehicleModel::BuildCar(name, TrafficColors[model], parent);
    car->SetTag(std::string(RaceTags::Ai));
    // Every car lights up at night, the race's traffic and the scripted cars alike.
    AddLights(*car, CarFront, CarLightPool);
    return car;
}

GameObject* VehicleTemplates::PlayerBusModel(int index, const std::string& name,
                                             Transform* parent) {
    // Unlike TrafficCarModel, this adds no lamps and sets no tag.
    return BuildBusLook(name, PlayerStyles[Clamp(index, PlayerBusCount)], parent);
}

GameObject* VehicleTemplates::PlayerBus(int index) {
    // The name and the style both use the clamped slot, so asking for bus 12 gives "Bus_6" with
    // the look of bus 6.
    const int slot = Clamp(index, PlayerBusCount);
    // Lasts until the function returns, after the SetActive(false) at the end, so the template is
    // already inactive when the scope closes.
    BuildScope build;
    VehicleController* vehicle =
        BuildBus("Bus_" + std::to_string(slot), PlayerStyles[slot], RaceTags::Player);
    GameObject* bus = vehicle->gameObject();

    // The shield: a glowing shell the level controller shows for five seconds.
    GameObject* shield = GameObject::Create("ShieldEffect", bus->transform());
    shield->transform()->SetLocalPosition(Vector3(0.0f, 1.8f, 0.0f));
    // The sphere below has a radius of 0.5 and so a diameter of 1, which makes these scales its
    // size in metres: a little wider, taller and longer than the 2.5 x 2.9 x 12 shell, so the glow
    // encloses the bus.
    shield->transform()->SetLocalScale(Vector3(3.4f, 4.0f, 13.0f));
    auto* glow = shield->AddComponent<MeshRenderer>();
    glow->SetMesh(MeshFactory::Sphere(0.5f, 16, 10));
    auto shieldMaterial = std::make_shared<Material>("Shield", Color(0.3f, 0.8f, 1.0f, 0.35f));
    shieldMaterial->emissionColor = Color(0.1f, 0.4f, 0.6f, 1.0f);
    glow->SetSharedMaterial(shieldMaterial);
    shield->SetActive(false);
    bus->AddComponent<CheckTrigger>()->ShieldEffect = shield;

    // Its engine, horn, tyres and crashes; the sensor tells how hard each crash is.
    auto* sounds = bus->AddComponent<BusSounds>();
    sounds->vehicle = vehicle;
    const auto source = [&](const char* field, std::string_view clip) {
        AudioSource* s = AddSoundSource(field, bus);
        s->clip = Clip(clip);
        // Taken from the sound bank, so whether a sound repeats is decided in one place for each
        // clip.
        s->loop = SoundBank::IsLoop(clip);
        return s;
    };
    sounds->engineSound = source("engineSound", ClipNames::BusEngine);
    sounds->hornSound = source("hornSound", ClipNames::Horn);
    sounds->tyreSound = source("tyreSound", ClipNames::TyreSkid);
    sounds->crashSound = source("crashSound", ClipNames::Crash);
    bus->AddComponent<CrashSensor>();
    AddLights(*bus, BusFront, BusLightPool)->vehicle = vehicle;

    bus->SetActive(false);
    return bus;
}

GameObject* VehicleTemplates::OpponentBus(int index) {
    const int slot = Clamp(index, OpponentBusCount);
    BuildScope build;
    VehicleController* vehicle =
        BuildBus("AiBus_" + std::to_string(slot), OpponentStyles[slot], RaceTags::Ai);
    GameObject* bus = vehicle->gameObject();
    // The race sets the real top speed from the player's bus; allow for its +20 phases.
    vehicle->maxSpeed = 200.0f;

    auto* driver = bus->AddComponent<AiCarController>();
    driver->obstacleLayerMask = Layers::DriverObstacles;
    driver->groundLayerMask = Layers::DriverGround;
    driver->SetEnabled(false);
    bus->AddComponent<SpeedController>()->IsMultiplayerAi = true;
    AddLights(*bus, BusFront, BusLightPool)->vehicle = vehicle;

    GameObject* label = GameObject::Create(std::string(RaceTags::MyPosi), bus->transform());
    // The shell ends at 3.3, so the text floats 1.3 above the roof. It is left without wording
    // here.
    label->transform()->SetLocalPosition(Vector3(0.0f, 4.6f, 0.0f));
    auto* text = label->AddComponent<TextMesh>();
    text->characterSize = 0.5f;
    text->color = Color(1.0f, 0.9f, 0.2f, 1.0f);

    bus->SetActive(false);
    return bus;
}

GameObject* VehicleTemplates::TrafficCar(int index) {
    const int slot = Clamp(index, TrafficCarCount);
    const bool police = slot == PoliceCarIndex;
    BuildScope build;
    GameObject* root = GameObject::Create("TrafficCar_" + std::to_string(slot));
    root->SetTag(std::string(RaceTags::Ai));

    // The first child carries the driver and everything it reads.
    GameObject* car = GameObject::Create("Car", root->transform());
    car->SetTag(std::string(RaceTags::Ai));
    car->SetLayer(Layers::Vehicles);
    auto* rigid = car->AddComponent<Rigidbody>();
    rigid->mass = 1000.0f;
    rigid->drag = 0.1f;
    auto* box = car->AddComponent<BoxCollider>();
    box->size = Vector3(1.9f, 1.3f, 4.6f);
    box->center = Vector3(0.0f, 1.15f, 0.0f);
    auto* driver = car->AddComponent<MovingAICar>();
    driver->vehicleCenterOfMass = 0.6f;

    // The look rides on the body; the driver paints its "Body" part with a plain texture.
    GameObject* model = TrafficCarModel(slot, "Model", car->transform());
    model->transform()->SetLocalPosition(Vector3(0.0f, 0.45f, 0.0f));
    if (!police) {
        if (Transform* paint = model->transform()->Find("Body")) {
            if (auto* renderer = paint->gameObject()->GetComponent<MeshRenderer>()) {
                Material& material = renderer->material();
                material.color = Color(1.0f, 1.0f, 1.0f, 1.0f);
                material.mainTexture = TextureFactory::Solid(TrafficColors[slot]);
                driver->CarBody = paint->gameObject();
            }
        }
        for (std::size_t i = 0; i < TrafficPaints.size(); ++i) {
            auto paintChoice = std::make_shared<Material>("Paint_" + std::to_string(i));
            paintChoice->mainTexture = TextureFactory::Solid(TrafficPaints[i]);
            driver->CarBodyMaterial.push_back(std::move(paintChoice));
        }
    }
    for (MeshRenderer* lamp : VehicleModel::BrakeLights(*model)) {
        if (lamp) driver->Brakelights.emplace_back(lamp);
    }

    // Grip well above a road car's: the driver's speed rule drags the car, so only tyres this
    // sticky let it reach and hold its cruising speed.
    auto wheel = [&](const char* name, float x, float z) {
        GameObject* object = GameObject::Create(name, car->transform());
        object->transform()->SetLocalPosition(Vector3(x, 1.0f, z));
        auto* collider = object->AddComponent<WheelCollider>();
        collider->forwardFriction = 10.0f;
        collider->sidewaysFriction = 2.0f;
        collider->forceAppPointDistance = 0.6f;
        return collider;
    };
    driver->FrontLeftWheel = wheel("FrontLeftWheel", -0.85f, 1.45f);
    driver->FrontRightWheel = wheel("FrontRightWheel", 0.85f, 1.45f);
    driver->RearLeftWheel = wheel("RearLeftWheel", -0.85f, -1.45f);
    driver->RearRightWheel = wheel("RearRightWheel", 0.85f, -1.45f);

    // The middle ray starts just ahead of the bumper, so its long looks for signals and queues
    // reach their full length. The corner rays start just inside the car's own box, which a
    // ray leaves without a hit: they still see a vehicle that the bumper already touches, so
    // the car brakes for it rather than pushing on.
    auto origin = [&](const char* name, float x, float z) {
        GameObject* object = GameObject::Create(name, car->transform());
        object->transform()->SetLocalPosition(Vector3(x, 1.2f, z));
        return object;
    };
    driver->Raycastobj = origin("Raycastobj", 0.0f, 2.6f);
    driver->RaycastobjLeft = origin("RaycastobjLeft", -0.85f, 2.1f);
    driver->RaycastobjRight = origin("RaycastobjRight", 0.85f, 2.1f);

    driver->Vehiclesound = Clip(ClipNames::EngineLoop);
    driver->Thisaudio = AddSoundSource("Thisaudio", car);
    if (police) {
        driver->Sirensoundclip = Clip(ClipNames::Siren);
        driver->Siresound = AddSoundSource("Siresound", car);
    }

    root->SetActive(false);
    return root;
}

}  // namespace br
