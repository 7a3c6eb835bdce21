// Turns Bullet's contact manifolds into trigger and collision callbacks.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace br {

using bullet::FromBt;

namespace {

// Packs the handle into one number, slot in the upper 32 bits and generation in the lower: slot 3,
// generation 2 gives 0x0000000300000002. A handle with the same slot but another generation gives
// another key, so remembered pairs don't mix the two up. The object must not be null.
std::uint64_t Key(const Object* object) {
    const ObjectHandle h = object->Handle();
    return (std::uint64_t{h.slot} << 32) | h.generation;
}

Collider* ColliderOf(const CollisionProxy& proxy, int index) {
    // Only a body holds several colliders; the index from the contact point picks the child that
    // was hit. An index outside the list, such as -1, falls back to the first child, and a body
    // without children gives null, which makes CollectContacts skip the manifold.
    if (proxy.kind != ProxyKind::Body) return proxy.collider;
    const auto& children = proxy.body->children;
    if (children.empty()) return nullptr;
    if (index >= 0 && index < static_cast<int>(children.size())) return children[index];
    return children.front();
}

// A body stands for all its colliders; anything else stands for itself.
std::uint64_t ActorKey(const CollisionProxy& proxy, const Collider& collider) {
    // A body with two colliders resting on one floor collider gives the same key for both, so the
    // pair is reported once.
    if (proxy.kind == ProxyKind::Body) return Key(proxy.body->rigidbody);
    return Key(&collider);
}

Rigidbody* BodyOfProxy(const CollisionProxy& proxy) {
    return proxy.body ? proxy.body->rigidbody : nullptr;
}

Vector3 VelocityOf(const CollisionProxy& proxy) {
    // The velocity from before the step is used because solving the contact changes the body's
    // current one. Anything but a body counts as at rest.
    return proxy.kind == ProxyKind::Body ? proxy.body->preStepVelocity : Vector3(0.0f);
}

// Every active and enabled component on the object, collected before any is called.
template <typename Call>
void DeliverTo(GameObject* object, Call&& call) {
    if (!object || !object->activeInHierarchy()) return;
    // Handles rather than pointers, because a callback may destroy or disable components further
    // down the list or change the object's own list. Each one is looked up and checked again just
    // before its call; components added meanwhile miss this event.
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->components()) targets.emplace_back(component.get());
    for (const Ref<Component>& ref : targets) {
        Component* component = ref.Get();
        if (component && component->isActiveAndEnabled()) call(*component);
    }
}

// A collider's own object, then its body's object when that is another one.
template <typename Call>
void DeliverToSide(Collider* collider, Rigidbody* body, Call&& call) {
    GameObject* own = collider ? collider->gameObject() : nullptr;
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    DeliverTo(own, call);
    // Without the comparison, a collider on the same object as its body would get the callback
    // twice.
    if (bodyObject && bodyObject != own) DeliverTo(bodyObject, call);
}

}  // namespace

// Compares this step's touching pairs with those remembered in triggerPairs and collisionPairs and
// returns the changes: trigger enters, then trigger exits, then new collisions. It updates both
// maps, so a second call in the same step would find no new pairs and would age the missing ones
// once more. No callback runs here; Deliver makes them.
std::vector<ContactEvent> PhysicsWorld::Impl::CollectContacts() {
    std::vector<ContactEvent> events;
    std::map<PairKey, std::pair<Ref<Collider>, Ref<Collider>>> triggersNow;
    std::map<PairKey, ContactEvent> collisionsNow;

    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        // Bullet can keep a manifold while only the bounds overlap, so one without points is no
        // touch.
        if (count == 0) continue;
        const CollisionProxy* pa = ProxyOf(manifold->getBody0());
        const CollisionProxy* pb = ProxyOf(manifold->getBody1());
        if (!pa || !pb) continue;
        const bool trigger = pa->kind == ProxyKind::Trigger || pb->kind == ProxyKind::Trigger;

        int first = -1;
        for (int j = 0; j < count && first < 0; ++j) {
            // Bullet also keeps points whose shapes are still slightly apart. A gap of 0.01 is
            // enough for a collision, but a trigger needs a distance of zero or less.
            if (!trigger || manifold->getContactPoint(j).getDistance() <= 0.0f) first = j;
        }
        if (first < 0) continue;
        const btManifoldPoint& point = manifold->getContactPoint(first);
        Collider* ca = ColliderOf(*pa, point.m_index0);
        Collider* cb = ColliderOf(*pb, point.m_index1);
        if (!ca || !cb) continue;

        if (trigger) {
            const bool aIsTrigger = pa->kind == ProxyKind::Trigger;
            Collider* own = aIsTrigger ? ca : cb;
            Collider* other = aIsTrigger ? cb : ca;
            const CollisionProxy& otherProxy = aIsTrigger ? *pb : *pa;
            // Keyed by the trigger collider and the whole actor: a body entering with three
            // colliders makes one entry, and it exits only once none of them overlaps.
            const PairKey key{Key(own), ActorKey(otherProxy, *other)};
            triggersNow.emplace(key, std::make_pair(Ref<Collider>(own), Ref<Collider>(other)));
            continue;
        }

        std::uint64_t ka = ActorKey(*pa, *ca);
        std::uint64_t kb = ActorKey(*pb, *cb);
        // The smaller key goes first, so a pair has the same key whichever way round Bullet lists
        // it. With ka = 9 and kb = 4 the key is {4, 9} and side a of the event is the manifold's
        // body 1.
        const bool swap = kb < ka;
        const PairKey key = swap ? PairKey{kb, ka} : PairKey{ka, kb};
        // A further manifold between the same two actors adds nothing; the event keeps the
        // colliders and points of the first.
        if (collisionsNow.count(key)) continue;
        const CollisionProxy& sa = swap ? *pb : *pa;
        const CollisionProxy& sb = swap ? *pa : *pb;
        ContactEvent event;
        event.kind = ContactEvent::Kind::CollisionEnter;
        event.a = Ref<Collider>(swap ? cb : ca);
        event.b = Ref<Collider>(swap ? ca : cb);
        event.bodyA = Ref<Rigidbody>(BodyOfProxy(sa));
        event.bodyB = Ref<Rigidbody>(BodyOfProxy(sb));
        event.relativeVelocity = VelocityOf(sa) - VelocityOf(sb);
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& p = manifold->getContactPoint(j);
            // Bullet's normal points from body 1 towards body 0.
            const Vector3 normal = FromBt(p.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            // After the flip the normal points from side b towards side a, which is what Deliver
            // relies on.
            event.contacts.push_back({FromBt(p.getPositionWorldOnB()), normal, p.getDistance()});
        }
        collisionsNow.emplace(key, std::move(event));
    }

    for (const auto& [key, pair] : triggersNow) {
        if (triggerPairs.count(key)) continue;
        ContactEvent event;
        event.kind = ContactEvent::Kind::TriggerEnter;
        event.a = pair.first;
        event.b = pair.second;
        events.push_back(std::move(event));
    }
    for (const auto& [key, pair] : triggerPairs) {
        if (triggersNow.count(key)) continue;
        // A collider that was switched off or destroyed leaves without a callback.
        Collider* a = pair.first.Get();
        Collider* b = pair.second.Get();
        if (!a || !b || !colliderIndex.count(a) || !colliderIndex.count(b)) continue;
        ContactEvent event;
        event.kind = ContactEvent::Kind::TriggerExit;
        event.a = pair.first;
        event.b = pair.second;
        events.push_back(std::move(event));
    }
    // Replaced only after both loops, as they need the old and the new set side by side.
    triggerPairs = std::move(triggersNow);

    // A pair without contact points stays known for the grace, so touching again within it
    // continues the same collision.
    for (auto it = collisionPairs.begin(); it != collisionPairs.end();) {
        // The count is raised only for pairs not touching now. With a grace of 3, a pair survives
        // three missed steps and is forgotten on the fourth.
        if (!collisionsNow.count(it->first) && ++it->second > contactGraceSteps) {
            it = collisionPairs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, event] : collisionsNow) {
        // True only for a pair not yet known; for a known one this just resets its missed steps to
        // 0 and no event is sent.
        if (collisionPairs.insert_or_assign(key, 0).second) events.push_back(std::move(event));
    }
    return events;
}

void PhysicsWorld::Impl::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        Collider* a = event.a.Get();
        Collider* b = event.b.Get();
        // A handler of an earlier event may have removed either collider, and then the whole event
        // is dropped.
        if (!a || !b) continue;
        switch (event.kind) {
            case ContactEvent::Kind::TriggerEnter:
            case ContactEvent::Kind::TriggerExit: {
                const bool enter = event.kind == ContactEvent::Kind::TriggerEnter;
                const Ref<Collider> refA = event.a;
                const Ref<Collider> refB = event.b;
                auto notify = [enter](Collider& other) {
                    return [enter, &other](Component& c) {
                        if (enter) {
                            c.OnTriggerEnter(other);
                        } else {
                            c.OnTriggerExit(other);
                        }
                    };
                };
                DeliverToSide(a, a->attachedRigidbody(), notify(*b));
                // The first side's handlers may have destroyed either collider, so both are looked
                // up again before the second side is told.
                a = refA.Get();
                b = refB.Get();
                if (a && b) DeliverToSide(b, b->attachedRigidbody(), notify(*a));
                break;
            }
            case ContactEvent::Kind::CollisionEnter: {
                Collision forA;
                forA.collider = event.b;
                forA.gameObject = Ref<GameObject>(b->gameObject());
                forA.rigidbody = event.bodyB;
                forA.relativeVelocity = event.relativeVelocity;
                forA.contacts = event.contacts;
                // Built before any handler runs, while a is still known to exist.
                Collision forB;
                forB.collider = event.a;
                forB.gameObject = Ref<GameObject>(a->gameObject());
                forB.rigidbody = event.bodyA;
                // Seen from the other side: if a moves at 5 and b at 2 along x, a is told 3 and b
                // is told -3.
                forB.relativeVelocity = -event.relativeVelocity;
                forB.contacts = event.contacts;
                for (ContactPoint& p : forB.contacts) p.normal = -p.normal;
                DeliverToSide(a, event.bodyA.Get(),
                              [&forA](Component& c) { c.OnCollisionEnter(forA); });
                if ((b = event.b.Get())) {
                    DeliverToSide(b, event.bodyB.Get(),
                                  [&forB](Component& c) { c.OnCollisionEnter(forB); });
                }
                break;
            }
        }
    }
}

}  // namespace br
