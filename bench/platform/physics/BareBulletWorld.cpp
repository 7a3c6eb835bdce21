/*
 * Builds a Bullet dynamics world straight from a RoadLayout: the road as a triangle mesh, barriers
 * and triggers as massless boxes, and vehicles as box chassis on raycast wheels. The constructor
 * fills Impl once; afterwards Step advances the world, while Raycast and the wheel counts only
 * read it. Bullet keeps raw pointers to what it is given, so Impl owns all of it and its lifetimes
 * must be kept in order.
 */
#include "BareBulletWorld.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace {

btVector3 ToBt(const br::Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}

}  // namespace

// Member order matters: the world is built from the members above it, and destruction runs in
// reverse, so vehicles go before the raycaster and bodies, and bodies before their shapes.
struct BareBulletWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    // The mesh reads these two vectors in place, so they must not grow or reallocate once
    // roadArray exists.
    std::vector<btVector3> roadVertices;
    std::vector<int> roadIndices;
    std::unique_ptr<btTriangleIndexVertexArray> roadArray;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    btDefaultVehicleRaycaster raycaster{&world};
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

    btCollisionShape* Keep(std::unique_ptr<btCollisionShape> shape) {
        shapes.push_back(std::move(shape));
        return shapes.back().get();
    }

    // Static objects are bodies of mass 0: btRaycastVehicle's wheels stand only on bodies.
    void AddStatic(btCollisionShape* shape, const btVector3& at, bool trigger) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
        auto object = std::make_unique<btRigidBody>(info);
        if (trigger) {
            // The flag lets overlaps still be detected without pushing the bodies apart.
            object->setCollisionFlags(object->getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        world.addRigidBody(object.get());
        statics.push_back(std::move(object));
    }

    void AddVehicle(const bench::RoadLayout::Vehicle& spec, bool driving) {
        using bench::RoadLayout;
        auto* compound = static_cast<btCompoundShape*>(Keep(std::make_unique<btCompoundShape>()));
        auto* box = Keep(std::make_unique<btBoxShape>(ToBt(spec.size * 0.5f)));
        const float comHeight = RoadLayout::CenterOfMassHeight;
        // Child shapes are placed relative to the body's origin, which is its centre of mass. With
        // a height of 3, a clearance of 0.5 and a centre of mass at 1, the box centre sits at 0.5
        // + 1.5 - 1 = 1.
        const btVector3 boxCentre(0.0f, RoadLayout::BodyClearance + spec.size.y * 0.5f - comHeight,
                                  0.0f);
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), boxCentre), box);
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        compound->calculateLocalInertia(spec.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(spec.mass, nullptr, compound, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(
            btQuaternion::getIdentity(), ToBt(spec.position) + btVector3(0.0f, comHeight, 0.0f)));
        // A sleeping body would drop out of the simulation and make later steps cheaper.
        body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());

        btRaycastVehicle::btVehicleTuning tuning;
        auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster);
        // Axis indices for right, up and forward: x, y and z.
        vehicle->setCoordinateSystem(0, 1, 2);
        // btRaycastVehicle's suspension constants are per kilogram of the chassis.
        const float spring = RoadLayout::SuspensionSpring(spec) / spec.mass;
        const float damper = RoadLayout::SuspensionDamper(spec) / spec.mass;
        for (const br::Vector3& mount : RoadLayout::WheelMounts(spec)) {
            // Mounts are measured from the vehicle's position, so they shift down by the height
            // the body was raised.
            const btVector3 connection = ToBt(mount) - btVector3(0.0f, comHeight, 0.0f);
            btWheelInfo& wheel = vehicle->addWheel(
                connection, btVector3(0.0f, -1.0f, 0.0f), btVector3(-1.0f, 0.0f, 0.0f),
                RoadLayout::SuspensionTravel, RoadLayout::WheelRadius, tuning, mount.z > 0.0f);
            wheel.m_suspensionStiffness = spring;
            wheel.m_wheelsDampingCompression = damper;
            wheel.m_wheelsDampingRelaxation = damper;
            // Each wheel may carry up to four times the whole vehicle's weight: 39,240 N for 1,000
            // kg.
            wheel.m_maxSuspensionForce = spec.mass * 9.81f * 4.0f;
            wheel.m_maxSuspensionTravelCm = RoadLayout::SuspensionTravel * 100.0f;
        }
        if (driving) {
            // Force at the tyre is torque divided by radius. The wheel keeps the force it is
            // given, so setting it once drives every later step.
            const float force = spec.mass * RoadLayout::TorquePerKilogram / RoadLayout::WheelRadius;
            for (int w = 0; w < vehicle->getNumWheels(); ++w) vehicle->applyEngineForce(force, w);
        }
        // Registering the vehicle makes each world step update its suspension and wheel friction
        // too.
        world.addVehicle(vehicle.get());
        vehicles.push_back(std::move(vehicle));
        bodies.push_back(std::move(body));
    }

    // The vehicles and bodies are destroyed before the world, so they are unregistered here first;
    // otherwise the world would be left with dangling pointers.
    ~Impl() {
        for (auto& vehicle : vehicles) world.removeVehicle(vehicle.get());
        for (auto& body : bodies) world.removeRigidBody(body.get());
        for (auto& object : statics) world.removeRigidBody(object.get());
    }
};

BareBulletWorld::BareBulletWorld(const bench::RoadLayout& layout, bool driving)
    : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    for (const br::Vector3& v : layout.roadVertices) s.roadVertices.push_back(ToBt(v));
    s.roadIndices = layout.roadIndices;
    // Three indices make a triangle, so 6 indices give 2. The stride is the full btVector3, which
    // is padded beyond its three coordinates. Taking the first vertex's address requires a road
    // that is not empty.
    s.roadArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(s.roadIndices.size() / 3), s.roadIndices.data(),
        static_cast<int>(3 * sizeof(int)), static_cast<int>(s.roadVertices.size()),
        &s.roadVertices[0][0], static_cast<int>(sizeof(btVector3)));
    s.AddStatic(s.Keep(std::make_unique<btBvhTriangleMeshShape>(s.roadArray.get(), true)),
                btVector3(0.0f, 0.0f, 0.0f), false);
    for (const auto& barrier : layout.barriers) {
        s.AddStatic(s.Keep(std::make_unique<btBoxShape>(ToBt(barrier.size * 0.5f))),
                    ToBt(barrier.center), false);
    }
    for (const auto& trigger : layout.triggers) {
        s.AddStatic(s.Keep(std::make_unique<btBoxShape>(ToBt(trigger.size * 0.5f))),
                    ToBt(trigger.center), true);
    }
    for (const auto& vehicle : layout.vehicles) s.AddVehicle(vehicle, driving);
}

BareBulletWorld::~BareBulletWorld() = default;

void BareBulletWorld::Step(float dt) {
    // Zero substeps selects Bullet's variable time step: one step of exactly dt, with no splitting
    // or interpolation.
    impl_->world.stepSimulation(dt, 0, dt);
}

bool BareBulletWorld::Raycast(const bench::RoadLayout::Ray& ray) const {
    const btVector3 from = ToBt(ray.origin);
    // The ray spans ray.length only if its direction is a unit vector.
    const btVector3 to = ToBt(ray.origin + ray.direction * ray.length);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    impl_->world.rayTest(from, to, callback);
    return callback.hasHit();
}

int BareBulletWorld::WheelsOnGround() const {
    int count = 0;
    for (const auto& vehicle : impl_->vehicles) {
        for (int w = 0; w < vehicle->getNumWheels(); ++w) {
            // Contact flags come from the wheel raycasts of the last step, so the count is zero
            // before the first Step.
            if (vehicle->getWheelInfo(w).m_raycastInfo.m_isInContact) ++count;
        }
    }
    return count;
}

int BareBulletWorld::WheelCount() const {
    int count = 0;
    for (const auto& vehicle : impl_->vehicles) count += vehicle->getNumWheels();
    return count;
}
