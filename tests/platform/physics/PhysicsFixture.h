#pragma once

#include <string>

#include "EngineTest.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

// A fresh engine and layer table per test, stepped one physics step (0.02 s) per frame.
class PhysicsFixture : public EngineTest {
protected:
    PhysicsFixture() : EngineTest(0.02f) {}

    // A box collider on a new object; static unless a body is added.
    br::GameObject* Box(const std::string& name, const br::Vector3& position,
                        const br::Vector3& size, bool trigger = false,
                        br::Transform* parent = nullptr);
    // A dynamic body with one box collider.
    br::Rigidbody* Body(const std::string& name, const br::Vector3& position,
                        const br::Vector3& size = br::Vector3(1.0f), float mass = 1.0f);
    // A wide static ground box whose top face is at y = 0.
    br::GameObject* Ground(float width = 200.0f);
};

// Counts every contact callback its object receives.
class ContactProbe : public br::Component {
    BR_COMPONENT(ContactProbe)

public:
    int enters = 0;
    int exits = 0;
    int collisions = 0;
    std::string lastOther;
    br::Collision lastCollision;
    bool destroyOtherOnEnter = false;

    void OnTriggerEnter(br::Collider& other) override;
    void OnTriggerExit(br::Collider& other) override;
    void OnCollisionEnter(const br::Collision& collision) override;
};
