/*
 * Checks the bus and car templates in three stages. The first tests read the inactive templates
 * and look for the parts, tags and references that other code depends on. The next ones activate
 * copies, step the engine and test the traffic car's rays and the lamps by day and night. The last
 * puts each player bus on track 1, lets it settle and then drives it.
 */
#include <set>

#include <glm/geometric.hpp>

#include "SceneTestSupport.h"
#include "content/GameLayers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/ui/TextMesh.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/VehicleController.h"
#include "race/CheckTrigger.h"
#include "race/MovingAICar.h"
#include "race/SpeedController.h"
#include "race/VehicleLights.h"
#include "scenes/VehicleTemplates.h"

using namespace br;

namespace {

// Contact rules read the tag of the entering collider's own object.
void ExpectCollidersTagged(GameObject* vehicle, const std::string& tag) {
    // Searches the whole vehicle, because a tag on the root doesn't help a collider on a child
    // object. The list must not be empty, or the loop would pass without checking anything.
    const auto colliders = vehicle->GetComponentsInChildren<Collider>(true);
    EXPECT_FALSE(colliders.empty());
    for (const Collider* collider : colliders) {
        EXPECT_EQ(collider->gameObject()->tag(), tag) << collider->gameObject()->Path();
    }
}

// The loop takes pointers to the references, so it reads the vehicle's own fields. A failed ASSERT
// leaves only this helper; the calling test carries on.
void ExpectFourWheels(const VehicleController& vehicle) {
    for (const Ref<WheelCollider>* wheel : {&vehicle.FrontLeftWheel, &vehicle.FrontRightWheel,
                                            &vehicle.RearLeftWheel, &vehicle.RearRightWheel}) {
        ASSERT_TRUE(*wheel);
        EXPECT_EQ((*wheel)->gameObject()->layer(), Layers::Wheels);
    }
}

class Templates : public SceneFixture {};

TEST_F(Templates, PlayerBusesCarryTheirPartsAndDifferInHandling) {
    // Equal speeds collapse into one entry, so a size above 3 means at least four different top
    // speeds among the buses.
    std::set<float> topSpeeds;
    for (int i = 0; i < VehicleTemplates::PlayerBusCount; ++i) {
        GameObject* bus = VehicleTemplates::PlayerBus(i);
        ASSERT_NE(bus, nullptr);
        EXPECT_FALSE(bus->activeSelf());
        EXPECT_TRUE(bus->CompareTag("Player"));
        EXPECT_NE(bus->GetComponent<Rigidbody>(), nullptr);
        const auto* vehicle = bus->GetComponent<VehicleController>();
        ASSERT_NE(vehicle, nullptr);
        ExpectFourWheels(*vehicle);
        ExpectCollidersTagged(bus, "Player");
        const auto* rules = bus->GetComponent<CheckTrigger>();
        ASSERT_NE(rules, nullptr);
        ASSERT_TRUE(rules->ShieldEffect);
        EXPECT_EQ(rules->ShieldEffect->transform()->parent(), bus->transform());
        topSpeeds.insert(vehicle->maxSpeed);
    }
    // The garage's first bar: bus 5 is the fastest, bus 1 the slowest.
    const auto speedOf = [](int i) {
        // Bus 0 is the yardstick for both comparisons: bus 5 must be above it and bus 1 below it.
        return VehicleTemplates::PlayerBus(i)->GetComponent<VehicleController>()->maxSpeed;
    };
    EXPECT_GT(topSpeeds.size(), 3u);
    EXPECT_GT(speedOf(5), speedOf(0));
    EXPECT_LT(speedOf(1), speedOf(0));
}

TEST_F(Templates, OpponentBusesWaitForTheRaceAndCarryTheirLabel) {
    for (int i = 0; i < VehicleTemplates::OpponentBusCount; ++i) {
        GameObject* bus = VehicleTemplates::OpponentBus(i);
        EXPECT_FALSE(bus->activeSelf());
        EXPECT_TRUE(bus->CompareTag("AI"));
        ASSERT_NE(bus->GetComponent<VehicleController>(), nullptr);
        ExpectFourWheels(*bus->GetComponent<VehicleController>());
        const auto* driver = bus->GetComponent<AiCarController>();
        ASSERT_NE(driver, nullptr);
        // The driver component is present but switched off, so something else has to enable it
        // before the bus drives itself.
        EXPECT_FALSE(driver->enabled());
        ASSERT_NE(bus->GetComponent<SpeedController>(), nullptr);
        EXPECT_TRUE(bus->GetComponent<SpeedController>()->IsMultiplayerAi);
        Transform* label = bus->transform()->Find("MyPosi");
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label->gameObject()->GetComponent<TextMesh>(), nullptr);
        ExpectCollidersTagged(bus, "AI");
    }
}

TEST_F(Templates, TrafficCarsCarryEverythingTheDriverReadsOnTheirFirstChild) {
    for (int i = 0; i < VehicleTemplates::TrafficCarCount; ++i) {
        GameObject* car = VehicleTemplates::TrafficCar(i);
        EXPECT_FALSE(car->activeSelf());
        EXPECT_TRUE(car->CompareTag("AI"));
        // The driver, body and layer are looked up on child 0 by index, so putting another child
        // ahead of it in the template would break this lookup.
        GameObject* first = car->transform()->GetChild(0)->gameObject();
        const auto* driver = first->GetComponent<MovingAICar>();
        ASSERT_NE(driver, nullptr) << i;
        EXPECT_NE(first->GetComponent<Rigidbody>(), nullptr);
        EXPECT_EQ(first->layer(), Layers::Vehicles);
        EXPECT_TRUE(first->CompareTag("AI"));
        EXPECT_TRUE(driver->FrontLeftWheel && driver->FrontRightWheel && driver->RearLeftWheel &&
                    driver->RearRightWheel);
        EXPECT_TRUE(driver->Raycastobj && driver->RaycastobjLeft && driver->RaycastobjRight);
        ASSERT_EQ(driver->Brakelights.size(), 2u);
        EXPECT_TRUE(driver->Brakelights[0] && driver->Brakelights[1]);
        ASSERT_TRUE(driver->Thisaudio);
        EXPECT_NE(driver->Vehiclesound, nullptr);
        // Compared in both directions: the police car must have the siren source and clip, and
        // another car must have neither. The repaintable body is required of the other cars only.
        const bool police = i == VehicleTemplates::PoliceCarIndex;
        EXPECT_EQ(static_cast<bool>(driver->Siresound), police) << i;
        EXPECT_EQ(driver->Sirensoundclip != nullptr, police) << i;
        if (!police) {
            EXPECT_TRUE(driver->CarBody);
            EXPECT_GE(driver->CarBodyMaterial.size(), 2u);
        }
    }
}

// The close-range rays see a vehicle that the car's bumper already touches, so the car keeps
// braking for it instead of pushing on; the middle ray still reaches its full length ahead.
TEST_F(Templates, TrafficCarCornerRaysSeeWhatItsBumperTouches) {
    GameObject* car = Instantiate(*VehicleTemplates::TrafficCar(0));
    car->SetActive(true);
    GameObject* bus = Instantiate(*VehicleTemplates::PlayerBus(0));
    bus->SetActive(true);
    // The bus crosswise in front, its side against the car's front.
    const auto* driver = car->transform()->GetChild(0)->gameObject()->GetComponent<MovingAICar>();
    bus->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    // Puts the bus centre at 3.53. With 1.25 from its centre to its side, the near side lies at
    // 2.28, which is 0.02 behind the car's front at 2.3, so the two really overlap.
    bus->transform()->SetPosition(Vector3(0.0f, 0.0f, 2.3f + 1.25f - 0.02f));
    // A kinematic body isn't moved by contacts, so the overlap can't push the bus away during the
    // step.
    bus->GetComponent<Rigidbody>()->isKinematic = true;
    runner.Step(1);
    for (const Ref<GameObject>* origin : {&driver->RaycastobjLeft, &driver->RaycastobjRight}) {
        Transform* from = (*origin)->transform();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(from->position(), from->forward(), 5.0f, hit))
            << (*origin)->name();
        // The tag tells the bus from the car itself: a ray that struck the car's own body, tagged
        // "AI", would fail here.
        EXPECT_TRUE(hit.gameObject->CompareTag("Player")) << hit.gameObject->Path();
    }
    // Local space, so the value doesn't depend on where the car stands. The middle ray must start
    // ahead of the front.
    EXPECT_GT(driver->Raycastobj->transform()->localPosition().z, 2.3f);
}

// At night the buses and the traffic drive with their headlights on and their tail lights
// glowing; by day the lamps stay dark. A bus's brakes light its tail lights either way.
TEST_F(Templates, LampsLightAtNightAndBrakesLightTheTailLights) {
    PlaceTrack(1);
    for (const bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        // The sky is set before the vehicles are placed, so they start under the light being
        // tested.
        Sky::Set(night ? Sky::Night : Sky::Day);
        GameObject* bus = PlaceBus(0);
        GameObject* car = Instantiate(*VehicleTemplates::TrafficCar(0));
        car->transform()->SetPosition(Vector3(4.0f, 0.0f, 60.0f));
        car->SetActive(true);
        runner.Step(2);
        for (GameObject* vehicle : {bus, car}) {
            SCOPED_TRACE(vehicle->name());
            // Searches children as well, since the bus has its lights on the root while a traffic
            // car may keep them lower down.
            auto* lights = vehicle->GetComponentInChildren<VehicleLights>();
            ASSERT_NE(lights, nullptr);
            ASSERT_EQ(lights->HeadLights.size(), 2u);
            ASSERT_EQ(lights->TailLights.size(), 2u);
            ASSERT_EQ(lights->Beams.size(), 1u);
            EXPECT_EQ(lights->lit(), night);
            EXPECT_EQ(lights->Beams[0]->activeSelf(), night) << "light thrown on the road";
            const Color head = lights->HeadLights[0]->sharedMaterial()->emissionColor;
            // An equality of two conditions: at night the red part must reach headGlow, and by day
            // it must stay below it.
            EXPECT_EQ(head.r >= lights->headGlow.r, night);
            const Color tail = lights->TailLights[1]->sharedMaterial()->emissionColor;
            // At night the tail light lies between two bounds, at least tailGlow and below
            // brakeGlow. By day only the upper bound applies.
            if (night) {
                EXPECT_GE(tail.r, lights->tailGlow.r);
            }
            EXPECT_LT(tail.r, lights->brakeGlow.r) << "not braking";
        }
        // The bus brakes at speed: its tail lights flare, and dim again when it lets go.
        auto* vehicle = bus->GetComponent<VehicleController>();
        auto* lights = bus->GetComponent<VehicleLights>();
        // Speed is given directly, so no run-up is needed. The second value of the input below is
        // the brake; the default input afterwards releases it.
        bus->GetComponent<Rigidbody>()->SetVelocity(bus->transform()->forward() * 15.0f);
        vehicle->SetDriveInput(DriveInput{0.0f, 1.0f, 0.0f});
        runner.Step(2);
        EXPECT_EQ(lights->TailLights[0]->sharedMaterial()->emissionColor, lights->brakeGlow);
        vehicle->SetDriveInput(DriveInput{});
        runner.Step(2);
        EXPECT_LT(lights->TailLights[0]->sharedMaterial()->emissionColor.r, lights->brakeGlow.r);
        // Both vehicles go before the next pass, because PlaceBus uses the same start marker
        // again.
        Destroy(bus);
        Destroy(car);
        runner.Step(1);
    }
}

// Each bus stands on track 1's road at the start marker, then drives forward under throttle.
class BusOnTrack : public SceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BusOnTrack, StandsOnTheRoadAndDrivesForward) {
    PlaceTrack(1);
    GameObject* bus = PlaceBus(GetParam());
    const Vector3 start = bus->transform()->position();
    // Two seconds without input let the bus settle on its wheels. It may shift less than 0.5 in
    // total, and an up.y above 0.99 allows a tilt of about 8 degrees.
    runner.StepSeconds(2.0f);
    const Vector3 rest = bus->transform()->position();
    EXPECT_NEAR(rest.y, start.y, 0.3f);
    EXPECT_LT(glm::length(rest - start), 0.5f);
    EXPECT_GT(bus->transform()->up().y, 0.99f);
    auto* vehicle = bus->GetComponent<VehicleController>();
    EXPECT_TRUE(vehicle->FrontLeftWheel->isGrounded());
    EXPECT_TRUE(vehicle->RearRightWheel->isGrounded());

    DriveInput input;
    input.throttle = 1.0f;
    vehicle->SetDriveInput(input);
    runner.StepSeconds(5.0f);
    // Measured from the settled position, not from the start marker. Track 1 begins along +z, so z
    // is the distance driven and x the sideways drift: going from z 10 to z 45 gives 35 and
    // passes.
    const Vector3 moved = bus->transform()->position() - rest;
    EXPECT_GT(moved.z, 30.0f);
    EXPECT_LT(std::abs(moved.x), 2.0f);
    EXPECT_GT(vehicle->currentSpeed(), 30.0f);
}

INSTANTIATE_TEST_SUITE_P(Garage, BusOnTrack, ::testing::Range(0, VehicleTemplates::PlayerBusCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Bus" + std::to_string(info.param);
                         });

}  // namespace
