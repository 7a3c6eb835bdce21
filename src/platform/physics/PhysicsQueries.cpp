// Ray casts and the raycast wheels.
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RayWalk.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace br {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Rays that start inside a primitive pass through it.
bool ContainsPoint(const btCollisionShape& shape, const btVector3& local) {
    // The point is in the shape's own space, so a caller brings a world point through the inverse
    // pose first. The comparisons are strict: a point exactly on the surface does not count as
    // inside.
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return std::fabs(local.x()) < half.x() && std::fabs(local.y()) < half.y() &&
                   std::fabs(local.z()) < half.z();
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return local.length() < static_cast<const btSphereShape&>(shape).getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const int axis = capsule.getUpAxis();
            btVector3 onAxis(0.0f, 0.0f, 0.0f);
            // Clamping to the core segment gives the nearest point on the axis, so the end caps
            // need no case of their own. With half height 1, radius 0.5 and a point 1.4 up the
            // axis, the clamp gives 1 and the distance 0.4 is inside.
            onAxis[axis] =
                std::clamp(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            return (local - onAxis).length() < capsule.getRadius();
        }
        default:
            return false;
    }
}

// Bullet's ray cast against convex shapes loses centimetres on long boxes such as roads; boxes
// get an exact slab test instead. False when the ray misses or starts inside.
bool ExactBoxCast(const btBoxShape& box, const btTransform& pose, const btVector3& from,
                  const btVector3& to, btScalar& fraction, btVector3& worldNormal) {
    // The segment is moved into box space, where each pair of faces is a slab along one axis.
    // enter and leave are fractions of the segment, and the box is hit where all three slabs
    // overlap. With half extent 1 on x, a.x = -3 and d.x = 4, the slab spans 0.5 to 1, so the
    // fraction is 0.5 and the normal points to -x.
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btTransform inverse = pose.inverse();
    const btVector3 a = inverse * from;
    const btVector3 d = inverse * to - a;
    btScalar enter = 0.0f;
    btScalar leave = 1.0f;
    int axis = -1;
    btScalar sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to the slab never crosses its faces, so it either misses outright or
        // this axis has no say. Dividing by such a d[i] could give infinities or NaN.
        if (std::fabs(d[i]) < 1e-9f) {
            if (std::fabs(a[i]) > half[i]) return false;
            continue;
        }
        btScalar t1 = (-half[i] - a[i]) / d[i];
        btScalar t2 = (half[i] - a[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = d[i] > 0.0f ? -1.0f : 1.0f;
        }
        // leave starts at 1, so a slab entered beyond the end of the segment fails the test below,
        // as does a box wholly behind the start, where t2 is negative.
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // No slab was entered after the start, so the segment begins inside the box or on its face.
    // With half extent 1, a = 0 and d = 4 on x, t1 is -0.25 and enter stays at 0.
    if (axis < 0) return false;
    btVector3 normal(0.0f, 0.0f, 0.0f);
    normal[axis] = sign;
    fraction = enter;
    worldNormal = pose.getBasis() * normal;
    return true;
}

// Replaces Bullet's estimate for boxes; false when the exact test finds no hit.
bool RefineHit(const ResolvedShape& resolved, const btVector3& from, const btVector3& to,
               btCollisionWorld::LocalRayResult& result, bool& worldNormal) {
    if (!resolved.shape || resolved.shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
    btScalar fraction = 0.0f;
    btVector3 normal;
    if (!ExactBoxCast(static_cast<const btBoxShape&>(*resolved.shape), resolved.pose, from, to,
                      fraction, normal)) {
        return false;
    }
    result.m_hitFraction = fraction;
    // ExactBoxCast has already turned the normal by the box's pose. Setting worldNormal keeps the
    // caller from rotating it a second time.
    result.m_hitNormalLocal = normal;
    worldNormal = true;
    return true;
}

// Bullet reports a compound's child through m_triangleIndex and gives no shape info for a plain
// convex shape, which becomes 0 here. For a mesh the number is a triangle, but ResolveShape does
// not read the index unless the object is a body.
int ChildIndexOf(const btCollisionWorld::LocalRayResult& result) {
    return result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
}

// The closest hit whose collider's layer is in the mask, triggers included.
struct FirstHitCallback final : btCollisionWorld::RayResultCallback {
    std::uint32_t mask = Layers::DefaultRaycastMask;
    btVector3 from;
    btVector3 to;
    btVector3 normal;
    Collider* collider = nullptr;

    // Bullet's default cast against boxes can be off by centimetres; GJK is exact enough for
    // suspension travel and distances.
    FirstHitCallback() { m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }

    // More than a filter: boxes are cast here and a hit is stored at once, hence the const_casts
    // in a const method. A nearer hit lowers m_closestHitFraction, so later candidates have to
    // beat it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* p = ProxyOf(object);
        if (!p) return false;
        // The body's own layer is not compared with the mask, since each child collider may sit on
        // another layer; CastBoxChild and addSingleResult check the child's.
        if (p->kind == ProxyKind::Body) {
            // Box children too are cast exactly, here; Bullet casts the others.
            const_cast<FirstHitCallback&>(*this).CastBoxChildren(*object);
            return true;
        }
        if (!(mask & Layers::Mask(p->layer))) return false;
        // Standalone boxes are tested here, exactly, instead of by Bullet.
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
        btScalar fraction = 0.0f;
        btVector3 hitNormal;
        auto& self = const_cast<FirstHitCallback&>(*this);
        if (ExactBoxCast(static_cast<const btBoxShape&>(*shape), object->getWorldTransform(), from,
                         to, fraction, hitNormal) &&
            fraction < m_closestHitFraction) {
            self.m_closestHitFraction = fraction;
            self.m_collisionObject = object;
            self.collider = p->collider;
            self.normal = hitNormal;
        }
        return false;
    }

    // The box children of a body's compound that the ray's box meets, each cast exactly; the
    // compound's own tree of child bounds picks them.
    void CastBoxChildren(const btCollisionObject& object) {
        const btCollisionShape* shape = object.getCollisionShape();
        if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return;
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        struct Candidate final : btDbvt::ICollide {
            FirstHitCallback* self;
            const btCollisionObject* object;
            void Process(const btDbvtNode* leaf) override {
                self->CastBoxChild(*object, leaf->dataAsInt);
            }
        } candidate;
        candidate.self = this;
        candidate.object = &object;
        if (const btDbvt* tree = compound.getDynamicAabbTree()) {
            const btTransform inverse = object.getWorldTransform().inverse();
            btDbvt::rayTest(tree->m_root, inverse * from, inverse * to, candidate);
        } else {
            for (int i = 0; i < compound.getNumChildShapes(); ++i) CastBoxChild(object, i);
        }
    }

    void CastBoxChild(const btCollisionObject& object, int index) {
        const ResolvedShape resolved = ResolveShape(object, index);
        if (!resolved.collider || !resolved.shape ||
            resolved.shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
            return;
        }
        if (!(mask & Layers::Mask(resolved.collider->gameObject()->layer()))) return;
        btScalar fraction = 0.0f;
        btVector3 hitNormal;
        if (ExactBoxCast(static_cast<const btBoxShape&>(*resolved.shape), resolved.pose, from, to,
                         fraction, hitNormal) &&
            fraction < m_closestHitFraction) {
            m_closestHitFraction = fraction;
            m_collisionObject = &object;
            collider = resolved.collider;
            normal = hitNormal;
        }
    }

    // Every rejected hit returns m_closestHitFraction unchanged, so the cast goes on with the
    // limit it had and an object further along can still be found. Returning the rejected fraction
    // could cut off what lies behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool worldNormal) override {
        const ResolvedShape resolved =
            ResolveShape(*result.m_collisionObject, ChildIndexOf(result));
        if (!resolved.collider) return m_closestHitFraction;
        // Box children were cast exactly before Bullet got to them.
        if (resolved.shape && resolved.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            return m_closestHitFraction;
        }
        if (!(mask & Layers::Mask(resolved.collider->gameObject()->layer()))) {
            return m_closestHitFraction;
        }
        if (ContainsPoint(*resolved.shape, resolved.pose.inverse() * from))
            return m_closestHitFraction;
        if (!RefineHit(resolved, from, to, result, worldNormal)) return m_closestHitFraction;
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = resolved.collider;
        normal = worldNormal ? result.m_hitNormalLocal
                             : result.m_collisionObject->getWorldTransform().getBasis() *
                                   result.m_hitNormalLocal;
        return result.m_hitFraction;
    }
};

// What a wheel stands on: solid colliders other than its own body, by the layer table.
struct WheelRayCallback final : btCollisionWorld::ClosestRayResultCallback {
    WheelRayCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self,
                     int layer)
        : ClosestRayResultCallback(from, to), self(self), layer(layer) {
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* p = ProxyOf(object);
        if (!p || object == self || p->kind == ProxyKind::Trigger) return false;
        if (physics_detail::LayersIgnore(layer, p->layer)) return false;
        const btCollisionShape* shape = object->getCollisionShape();
        // Bodies and non-box shapes go on to Bullet and come back through addSingleResult, where
        // RefineHit corrects a body's box children. A standalone box is finished here, so this
        // branch has to fill in the fields that the base class would have set.
        if (p->kind == ProxyKind::Body || shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
        btScalar fraction = 0.0f;
        btVector3 hitNormal;
        if (ExactBoxCast(static_cast<const btBoxShape&>(*shape), object->getWorldTransform(),
                         m_rayFromWorld, m_rayToWorld, fraction, hitNormal) &&
            fraction < m_closestHitFraction) {
            auto& me = const_cast<WheelRayCallback&>(*this);
            me.m_closestHitFraction = fraction;
            me.m_collisionObject = object;
            me.m_hitNormalWorld = hitNormal;
            me.m_hitPointWorld = m_rayFromWorld.lerp(m_rayToWorld, fraction);
            me.child = 0;
        }
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool worldNormal) override {
        const int index = ChildIndexOf(result);
        const ResolvedShape resolved = ResolveShape(*result.m_collisionObject, index);
        if (!RefineHit(resolved, m_rayFromWorld, m_rayToWorld, result, worldNormal)) {
            return m_closestHitFraction;
        }
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        // m_collisionObject names only the body, so the child index is kept beside it for
        // StepWheel to find the collider. It is stored after the distance test, so a farther hit
        // cannot replace the index of the nearest one.
        child = index;
        return ClosestRayResultCallback::addSingleResult(result, worldNormal);
    }

    const btCollisionObject* self;
    int layer;
    int child = 0;
};

// The closest hit along the segment, as btCollisionWorld::rayTest would report it.
template <class Callback>
void CastRay(PhysicsWorld::Impl& world, const btVector3& from, const btVector3& to,
             Callback& callback, bool bulletWalk = false) {
    world.PrepareRayTree();
    if (bulletWalk || !world.rayTreeUsable) {
        world.world->rayTest(from, to, callback);
        return;
    }
    RayWalk<Callback>(world, from, to, callback).Run();
}

}  // namespace

ResolvedShape ResolveShape(const btCollisionObject& object, int childIndex) {
    ResolvedShape resolved;
    const CollisionProxy* proxy = ProxyOf(&object);
    if (!proxy) return resolved;
    if (proxy->kind != ProxyKind::Body) {
        resolved.collider = proxy->collider;
        resolved.shape = object.getCollisionShape();
        resolved.pose = object.getWorldTransform();
        return resolved;
    }
    const BodyEntry& body = *proxy->body;
    if (!body.compound || body.children.empty()) return resolved;
    if (childIndex < 0 || childIndex >= static_cast<int>(body.children.size())) childIndex = 0;
    // children and the compound's child shapes run in parallel, as RebuildBody appends to both in
    // one turn, so one index serves both. A child's world pose is the body's pose times the
    // child's local one.
    resolved.collider = body.children[childIndex];
    resolved.shape = body.compound->getChildShape(childIndex);
    resolved.pose = object.getWorldTransform() * body.compound->getChildTransform(childIndex);
    return resolved;
}

bool PhysicsWorld::Impl::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                 RaycastHit* hit, std::uint32_t layerMask, bool bulletWalk) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(maxDistance > 0.0f) || !(length > 1e-6f)) return false;
    if (colliders.empty()) return false;
    // New or changed colliders join before the query; moves are picked up at the next step.
    if (structureDirty || !world) Sync();
    // An infinite maxDistance becomes a finite segment here. Bullet works in fractions of it, and
    // the reported distance is the fraction times this length: 0.4 of a 50 unit ray is 20.
    const float distance = std::min(maxDistance, 1e6f);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction / length * distance);
    FirstHitCallback callback;
    callback.mask = layerMask;
    callback.from = from;
    callback.to = to;
    CastRay(*this, from, to, callback, bulletWalk);
    if (!callback.collider) return false;
    if (hit) {
        hit->collider = Ref<Collider>(callback.collider);
        hit->gameObject = Ref<GameObject>(callback.collider->gameObject());
        hit->rigidbody = Ref<Rigidbody>(callback.collider->attachedRigidbody());
        hit->distance = callback.m_closestHitFraction * distance;
        hit->point = FromBt(from.lerp(to, callback.m_closestHitFraction));
        hit->normal = glm::normalize(FromBt(callback.normal));
    }
    return true;
}

void PhysicsWorld::Impl::StepWheels(float dt) {
    for (WheelEntry& wheel : wheels) StepWheel(wheel, dt);
}

// Casts a ray down the body's up axis, turns how far the wheel is pressed in into a spring force,
// and adds drive, brake and grip at the tyre. It reads the velocities PushBodies has just written
// and applies forces for the coming step, so it must run between PushBodies and stepSimulation.
void PhysicsWorld::Impl::StepWheel(WheelEntry& entry, float dt) {
    WheelCollider& wheel = *entry.wheel;
    BodyEntry* body = BodyOf(entry.owner);
    wheel.grounded_ = false;
    wheel.hit_ = WheelHit{};
    if (!body || !body->body || body->kinematic || !(wheel.radius > 0.0f)) {
        wheel.lastCompression_ = 0.0f;
        wheel.rpm_ = 0.0f;
        return;
    }
    Rigidbody& rb = *body->rigidbody;
    btRigidBody& bt = *body->body;
    if (wheel.motorTorque != 0.0f) rb.sleeping_ = false;
    if (rb.sleeping_) return;

    const btQuaternion bodyRotation = bt.getOrientation();
    const btVector3 up = quatRotate(bodyRotation, btVector3(0.0f, 1.0f, 0.0f));
    const Transform* t = wheel.transform();
    const btVector3 mount = ToBt(t->TransformPoint(wheel.center));
    // A suspensionDistance of 0.3 and a radius of 0.5 give a reach of 0.8. A hit at fraction 0.75
    // is 0.6 below the mount, so the compression is 0.2; ground at the full reach gives 0.
    const float reach = wheel.suspensionDistance + wheel.radius;
    const btVector3 to = mount - up * reach;
    WheelRayCallback ray(mount, to, &bt, wheel.gameObject()->layer());
    CastRay(*this, mount, to, ray);
    if (!ray.hasHit()) {
        wheel.lastCompression_ = 0.0f;
        // A free wheel spins down slowly, or up under torque.
        const float inertia = std::max(0.5f * wheel.mass * wheel.radius * wheel.radius, 0.01f);
        const float omega = wheel.rpm_ * 2.0f * math::Pi / 60.0f;
        const float spun = omega + wheel.motorTorque / inertia * dt;
        wheel.rpm_ = std::clamp(spun, -200.0f, 200.0f) * 60.0f / (2.0f * math::Pi) * 0.99f;
        wheel.spinDegrees_ = math::WrapDegrees(wheel.spinDegrees_ + wheel.rpm_ * 6.0f * dt);
        return;
    }

    const float distance = ray.m_closestHitFraction * reach;
    const float compression = std::clamp(reach - distance, 0.0f, reach);
    // dt must not be zero. Steps in the air leave lastCompression_ at 0, so on landing the whole
    // compression counts as this step's travel.
    const float compressionSpeed = (compression - wheel.lastCompression_) / dt;
    wheel.lastCompression_ = compression;
    // Held at 0 or above, so a fast rebound cannot make the damper pull the body down to the
    // ground.
    const float suspension =
        std::max(0.0f, wheel.suspensionSpring * std::min(compression, wheel.suspensionDistance) +
                           wheel.suspensionDamper * compressionSpeed);
    // Past the end of its travel the wheel acts as a stiff bump stop.
    const float bumpStop =
        std::max(0.0f, compression - wheel.suspensionDistance) * wheel.suspensionSpring * 4.0f;
    // With suspensionDistance 0.3 and compression 0.4, the spring part counts 0.3 and the bump
    // stop 0.1 times 4, so together they make 0.7 times suspensionSpring, before damping.
    const float normalForce = suspension + bumpStop;

    const btVector3 contact = ray.m_hitPointWorld;
    btVector3 groundNormal = ray.m_hitNormalWorld.normalized();
    const float steer = glm::radians(wheel.steerAngle);
    const btVector3 bodyForward = quatRotate(bodyRotation, btVector3(0.0f, 0.0f, 1.0f));
    btVector3 forward = bodyForward.rotate(up, steer);
    // The heading is flattened onto the ground so that drive pushes along the surface. When it is
    // nearly parallel to the normal nothing useful is left to normalize, and the body's forward
    // stands in.
    forward = (forward - groundNormal * forward.dot(groundNormal));
    if (forward.length2() < 1e-8f) forward = bodyForward;
    forward.normalize();
    const btVector3 side = groundNormal.cross(forward).normalized();

    const btVector3 pointVelocity =
        bt.getVelocityInLocalPoint(contact - bt.getCenterOfMassPosition());
    const float forwardSpeed = pointVelocity.dot(forward);
    const float sideSpeed = pointVelocity.dot(side);
    // The mass this wheel can stop on its own along each tyre axis, shared by every wheel on
    // the body; taking the body's rotation into account keeps grip from rocking the body.
    const btVector3 tyrePoint = contact + up * wheel.forceAppPointDistance;
    const float wheels = static_cast<float>(std::max(body->wheelCount, 1));
    // The denominator is the velocity change that one unit of impulse gives at that point. At
    // 0.001 with four wheels, each wheel answers for 250 units of mass; without the share, four
    // wheels would together cancel the same slide four times over.
    const float forwardMass = 1.0f / (bt.computeImpulseDenominator(tyrePoint, forward) * wheels);
    const float sideMass = 1.0f / (bt.computeImpulseDenominator(tyrePoint, side) * wheels);

    // Drive, brake and rolling resistance along the tyre.
    float longitudinal = wheel.motorTorque / wheel.radius;
    // stopping is the force that would bring this wheel's share of the mass to rest within the
    // step. Braking is capped by it so that the brakes do not overshoot into reverse; at zero
    // speed the cap is 0.
    const float stopping = std::fabs(forwardSpeed) * forwardMass / dt;
    const float braking = wheel.brakeTorque / wheel.radius + 0.015f * normalForce;
    longitudinal -= std::copysign(std::min(braking, stopping), forwardSpeed);
    // Grip across the tyre cancels most of the sideways slide each step.
    float lateral = -sideSpeed * sideMass / dt * 0.8f;
    const float gripForward = normalForce * wheel.forwardFriction;
    const float gripSide = normalForce * wheel.sidewaysFriction;
    if (std::fabs(longitudinal) > gripForward)
        longitudinal = std::copysign(gripForward, longitudinal);
    // Both directions draw on one friction budget. With a grip of 1000 each way, 900 along and
    // 1200 across give a total of 1.5 and are scaled to 600 and 800. The floor of 1e-3 avoids
    // dividing by zero when the wheel carries no load.
    const float total = std::hypot(longitudinal / std::max(gripForward, 1e-3f),
                                   lateral / std::max(gripSide, 1e-3f));
    if (total > 1.0f) {
        longitudinal /= total;
        lateral /= total;
    }

    const btVector3 com = bt.getCenterOfMassPosition();
    bt.applyForce(up * normalForce, contact - com);
    bt.applyForce(forward * longitudinal + side * lateral, tyrePoint - com);

    wheel.grounded_ = true;
    // On the ground the spin follows the road speed, so brakes and torque show only through the
    // speed they cause. At radius 0.5, 10 units per second is about 191 rpm.
    wheel.rpm_ = forwardSpeed / (2.0f * math::Pi * wheel.radius) * 60.0f;
    wheel.spinDegrees_ = math::WrapDegrees(wheel.spinDegrees_ + wheel.rpm_ * 6.0f * dt);
    WheelHit& hit = wheel.hit_;
    hit.collider = Ref<Collider>(ResolveShape(*ray.m_collisionObject, ray.child).collider);
    hit.point = FromBt(contact);
    hit.normal = FromBt(groundNormal);
    hit.force = normalForce;
    hit.compression = compression;
    hit.forwardSlip = forwardSpeed;
    hit.sidewaysSlip = sideSpeed;
}

}  // namespace br
