/*
 * Builds a flat road and a four-wheeled bus from simple colliders, so that vehicle tests start
 * from a known scene.
 */
#include "VehicleFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"

using namespace br;

void VehicleFixture::Road(float width, float length) {
    GameObject* road = GameObject::Create("Road");
    // The slab is 1 m thick, so this puts its top at y 0. Road(40, 400) reaches from x -20 to 20
    // and from z -200 to 200.
    road->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    road->AddComponent<BoxCollider>()->size = Vector3(width, 1.0f, length);
}

VehicleController* VehicleFixture::Bus(const Vector3& position, float heading) {
    Engine::Get().BeginBuild();
    GameObject* bus = GameObject::Create("Bus");
    bus->SetTag("Player");
    bus->transform()->SetPosition(position);
    bus->transform()->SetEulerAngles(Vector3(0.0f, heading, 0.0f));
    GameObject* shell = GameObject::Create("Body", bus->transform());
    // The shell spans 0.7 to 3.1 m above the bus's origin, which leaves contact with a flat road
    // to the wheels.
    shell->transform()->SetLocalPosition(Vector3(0.0f, 1.9f, 0.0f));
    shell->AddComponent<BoxCollider>()->size = Vector3(2.5f, 2.4f, 10.0f);
    const Vector3 corners[4] = {
        {-1.1f, 0.65f, 3.5f}, {1.1f, 0.65f, 3.5f}, {-1.1f, 0.65f, -3.5f}, {1.1f, 0.65f, -3.5f}};
    for (const Vector3& corner : corners) {
        GameObject* w = GameObject::Create("Wheel", bus->transform());
        w->transform()->SetLocalPosition(corner);
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->radius = 0.5f;
        wheel->suspensionDistance = 0.3f;
        wheel->suspensionSpring = 100000.0f;
        wheel->suspensionDamper = 9000.0f;
    }
    bus->AddComponent<Rigidbody>();
    auto* controller = bus->AddComponent<VehicleController>();
    Engine::Get().EndBuild();
    return controller;
}
