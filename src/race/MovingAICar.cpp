/*
 * Drives one traffic car along a list of waypoints, with wheel colliders for motion and raycasts
 * for what lies ahead. Start freezes the car and checks once a second for the player's bus; when
 * it is near, MoveNow loads the route, switches the wheels on and releases the body. After that
 * LateUpdate runs CheckRedSignal, which sets the drag, brake lamps and signal stop, and then
 * SteerAndDrive, which obeys them. The raycasts share the one `hit` member, so each cast replaces
 * the result of the last.
 */
#include "race/MovingAICar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "content/GameLayers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "race/IngameManager.h"
#include "race/RaceObjects.h"
#include "race/RaceTags.h"
#include "race/UIManager.h"
#include "tracks/TrackNames.h"

namespace br {

namespace {

constexpr float CloseRayLength = 5.0f;
constexpr float SignalRayLength = 50.0f;
constexpr float QueueRayLength = 40.0f;
constexpr float StartWaypointRayLength = 100.0f;
constexpr float WaypointReachedDistance = 15.0f;
// A red signal stops a car when the raw headings differ by at least this much.
constexpr float SignalFacingAngle = 170.0f;

constexpr float CloseBrakeDrag = 15.0f;
constexpr float TorquePerStrength = 500.0f;
constexpr float WheelRadius = 0.75f;
constexpr float PathOverDrag = 10.0f;
constexpr float LapBoost = 30.0f;
constexpr float LapBoostEnd = 35.0f;
constexpr float LapBoostSeconds = 3.0f;
// Both masses are given to the wheel colliders by Setmass, not to the body.
constexpr int LapMass = 1500;
constexpr int NormalMass = 1000;
constexpr float ResetSpeed = 30.0f;

// Brake lamp glow, switched through the lamp's own material.
constexpr Color BrakeLightOn{1.0f, 0.05f, 0.02f, 1.0f};
constexpr Color BrakeLightOff{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void MovingAICar::Reflect(FieldVisitor& visitor) {
    visitor.Visit("FrontLeftWheel", FrontLeftWheel);
    visitor.Visit("FrontRightWheel", FrontRightWheel);
    visitor.Visit("RearLeftWheel", RearLeftWheel);
    visitor.Visit("RearRightWheel", RearRightWheel);
    visitor.Visit("vehicleCenterOfMass", vehicleCenterOfMass);
    visitor.Visit("steeringSharpness", steeringSharpness);
    visitor.Visit("Speedofvehicle", Speedofvehicle);
    visitor.Visit("waypointContainer", waypointContainer);
    visitor.Visit("waypoints", waypoints);
    visitor.Visit("currentWaypoint", currentWaypoint);
    visitor.Visit("inputSteer", inputSteer);
    visitor.Visit("Myrigidbody", Myrigidbody);
    visitor.Visit("Ismoving", Ismoving);
    visitor.Visit("Istwoway", Istwoway);
    visitor.Visit("EndWay", EndWay);
    visitor.Visit("Dragvalue", Dragvalue);
    visitor.Visit("Initialmass", Initialmass);
    visitor.Visit("Initialpos", Initialpos);
    visitor.Visit("Initialrot", Initialrot);
    visitor.Visit("CarBody", CarBody);
    visitor.Visit("Thisaudio", Thisaudio);
    visitor.Visit("Siresound", Siresound);
    visitor.Visit("IsRedSignal", IsRedSignal);
    visitor.Visit("Raycastobj", Raycastobj);
    visitor.Visit("RaycastobjLeft", RaycastobjLeft);
    visitor.Visit("RaycastobjRight", RaycastobjRight);
    visitor.Visit("IsShowLogs", IsShowLogs);
    visitor.Visit("Brakelights", Brakelights);
    visitor.Visit("currentangles", currentangles);
    visitor.Visit("Hittransformangles", Hittransformangles);
    visitor.Visit("Isonlyonce", Isonlyonce);
    visitor.Visit("waypointname", waypointname);
    visitor.Visit("Isslowdown", Isslowdown);
    visitor.Visit("Isgrounded", Isgrounded);
}

const OperationTable& MovingAICar::Operations() const {
    static const OperationTable table =
        OperationTable::Of<MovingAICar>(
            {{"CheckPlayer", &MovingAICar::CheckPlayer},
             {"MoveNow", &MovingAICar::MoveNow},
             {"GetWaypointsAI", &MovingAICar::GetWaypointsAI},
             {"CheckRedSignal", &MovingAICar::CheckRedSignal},
             {"NavigateTowardsWaypoint", &MovingAICar::NavigateTowardsWaypoint},
             {"MoveAIenemyCar", &MovingAICar::MoveAIenemyCar},
             {"Makenormalspeed", &MovingAICar::Makenormalspeed},
             {"Resetcar", &MovingAICar::Resetcar},
             {"Resetnow", &MovingAICar::Resetnow},
             {"Muteallsounds", &MovingAICar::Muteallsounds}})
            .Add("Setwheelstatus", &MovingAICar::Setwheelstatus)
            .Add("Setmass", &MovingAICar::Setmass)
            .Add("CheckDistance", &MovingAICar::CheckDistance);
    return table;
}

// ---- creation and set-up -------------------------------------------------------------------

void MovingAICar::Awake() {
    // A container already set is kept. Otherwise it is looked up by name: cars with EndWay take
    // the end route, the others the start route or, failing that, the track line.
    if (!EndWay) {
        if (!waypointContainer) waypointContainer = GameObject::Find(TrackNames::StartRoute);
        if (!waypointContainer) waypointContainer = GameObject::Find(TrackNames::TrackLine);
    } else {
        if (!waypointContainer) waypointContainer = GameObject::Find(TrackNames::EndRoute);
    }
}

void MovingAICar::Start() {
    Paint();

    Myrigidbody = GetComponent<Rigidbody>();
    if (Rigidbody* body = Myrigidbody.Get()) {
        Vector3 centre = body->centerOfMass();
        // Only the height of the centre of mass is replaced; x and z stay as the body has them.
        centre.y = vehicleCenterOfMass;
        body->SetCenterOfMass(centre);
        body->interpolation = RigidbodyInterpolation::Interpolate;
        // Drag changes all the time while driving, so the starting values are kept for Resetnow to
        // put back.
        Dragvalue = body->drag;
        Initialmass = body->mass;
    } else {
        Log::Errorf("-- MovingAICar on {} has no rigid body", gameObject()->Path());
    }
    Initialpos = transform()->localPosition();
    Initialrot = transform()->localEulerAngles();

    // Has to come after Myrigidbody is set, because Setwheelstatus does nothing without a body.
    Setwheelstatus(false);
    // Frozen from the start rather than from the first distance check a second later: with
    // its wheels off the car would sink onto its body box, and the wheels coming on under
    // it would then throw it into the air.
    SetKinematic(true);
    // The last argument is false, so this makes the two layers collide rather than ignore each
    // other.
    Physics::IgnoreLayerCollision(Layers::Vehicles, Layers::Road, false);

    // Blend 1 makes the sound fully positional, and Doppler level 0 keeps its pitch steady as the
    // bus passes. The siren below is set up the same way but quieter, 0.15 against 0.75.
    if (AudioSource* engine = Thisaudio.Get()) {
        engine->dopplerLevel = 0.0f;
        engine->spatialBlend = 1.0f;
        engine->volume = 0.75f;
        engine->minDistance = 20.0f;
        engine->maxDistance = 25.0f;
        engine->clip = Vehiclesound;
        engine->loop = true;
        engine->Play();
    }
    if (AudioSource* siren = Siresound.Get()) {
        siren->dopplerLevel = 0.0f;
        siren->spatialBlend = 1.0f;
        siren->volume = 0.15f;
        siren->minDistance = 15.0f;
        siren->maxDistance = 20.0f;
        siren->clip = Sirensoundclip;
        siren->loop = true;
        siren->Play();
    }
    SetBrakeLights(false);
    InvokeRepeating("CheckPlayer", 1.0f, 1.0f);
}

void MovingAICar::Paint() {
    if (CarBodyMaterial.empty() || !CarBody) return;
    auto* renderer = CarBody->GetComponent<MeshRenderer>();
    if (!renderer) return;
    const int pick = Random::Range(0, static_cast<int>(CarBodyMaterial.size()));
    // Only the texture is taken over, so the body keeps the other settings of its material. An
    // empty entry leaves the paint as it was.
    if (const auto& paint = CarBodyMaterial[pick])
        renderer->material().mainTexture = paint->mainTexture;
}

// ---- waiting and joining the path ------------------------------------------------------------

void MovingAICar::CheckPlayer() {
    // Freezes the car again on each check, so whatever sets it driving must also cancel this
    // timer, or the car would be stopped within a second.
    SetKinematic(true);
    IngameManager* manager = IngameManager::Obj.Get();
    GameObject* player = manager ? manager->_player.Get() : nullptr;
    if (!player) return;
    if (CheckDistance(player->transform(), transform()) < WakeDistance) MoveNow();
}

void MovingAICar::MoveNow() {
    GetWaypointsAI();
    Ismoving = true;
    Setwheelstatus(true);
    // This is a motor strength, not a velocity: NavigateTowardsWaypoint multiplies it by 500, so
    // 20 becomes a torque of 10000 on each wheel.
    Speedofvehicle = static_cast<float>(Random::Range(10, 50));
    SetKinematic(false);
    CancelInvoke("CheckPlayer");
}

// Rebuilds the route from the container's children and looks up the entry to drive from by
// waypointname. That name is learnt once, so a later call, as at the start of a new lap, brings
// the car back to the same entry.
void MovingAICar::GetWaypointsAI() {
    waypoints.clear();
    if (GameObject* container = waypointContainer.Get()) {
        const auto& children = container->transform()->children();
        waypoints.reserve(children.size());
        for (Transform* child : children) waypoints.emplace_back(child->gameObject());
        // Two-way cars use the same children backwards: with five of them, the first child ends up
        // at index 4.
        if (Istwoway) std::reverse(waypoints.begin(), waypoints.end());
        for (const auto& waypoint : waypoints) {
            if (waypoint) RaceObjects::SetRendererEnabled(*waypoint, false);
        }
    }

    // The cast must stand first in the condition, because it fills the `hit` that the tag test
    // reads.
    if (CastAhead(Raycastobj, StartWaypointRayLength) &&
        hit.gameObject->CompareTag(TrackNames::WaypointTag) && !Isonlyonce) {
        waypointname = hit.gameObject->name();
        Isonlyonce = true;
    }

    // With duplicate names the first match wins. If no entry has the name, currentWaypoint keeps
    // its old value.
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        if (waypoints[i] && waypoints[i]->name() == waypointname) {
            currentWaypoint = static_cast<int>(i);
            break;
        }
    }
}

// The second way to learn the entry waypoint. Whichever comes first, this contact or the ray in
// GetWaypointsAI, sets Isonlyonce and shuts the other out. The name takes effect at the next
// GetWaypointsAI call.
void MovingAICar::OnTriggerEnter(Collider& other) {
    GameObject* entering = other.gameObject();
    if (entering && entering->CompareTag(TrackNames::WaypointTag) && !Isonlyonce) {
        waypointname = entering->name();
        Isonlyonce = true;
    }
}

// ---- the driving step -------------------------------------------------------------------------

void MovingAICar::LateUpdate() {
    if (!waypointContainer) return;
    // This skips sensing and steering only; the body is not frozen here.
    if (UIManager* pages = UIManager::Obj.Get()) {
        if (pages->Halted() || pages->isAiReached) return;
    }
    // Development aid: the space key starts every car on the track at once.
    if (Input::GetKeyDown(KeyCode::Space)) {
        GetWaypointsAI();
        Ismoving = true;
        Setwheelstatus(true);
        // Wheels on a frozen body would not move it, and the distance check would freeze it
        // again: the key unfreezes the car and ends its wait as the bus would.
        SetKinematic(false);
        CancelInvoke("CheckPlayer");
    }
    // Runs first because SteerAndDrive returns at once while IsRedSignal is set.
    CheckRedSignal();
    SteerAndDrive();
}

// Casts along the origin's forward axis and leaves the result in `hit`. True guarantees a hit
// object that is not null, which the callers rely on when they read its tag. An empty origin
// returns before `hit` is cleared, so the result must be tested before `hit` is read.
bool MovingAICar::CastAhead(const Ref<GameObject>& origin, float length) {
    if (!origin) return false;
    Transform* from = origin->transform();
    hit = RaycastHit{};
    return Physics::Raycast(from->position(), from->forward(), length, hit) &&
           hit.gameObject.Get() != nullptr;
}

void MovingAICar::CheckRedSignal() {
    // Close range: a vehicle right ahead makes the car brake hard.
    bool closeHit = CastAhead(Raycastobj, CloseRayLength);
    // Centre, left, then right: the first ray to hit anything ends the search, and only its object
    // is tested for a vehicle tag.
    if (!closeHit) closeHit = CastAhead(RaycastobjLeft, CloseRayLength);
    if (!closeHit) closeHit = CastAhead(RaycastobjRight, CloseRayLength);
    if (closeHit && (hit.gameObject->CompareTag(RaceTags::Ai) ||
                     hit.gameObject->CompareTag(RaceTags::Player))) {
        // Besides switching the lamps only once, this flag keeps NavigateTowardsWaypoint from
        // overwriting the raised drag.
        if (!Isslowdown) {
            Isslowdown = true;
            SetBrakeLights(true);
        }
        // Added again on each frame the vehicle stays ahead, so three frames add 45. Once the flag
        // is cleared, a driving car below HoldSpeed gets its drag from its speed again.
        if (Rigidbody* body = Myrigidbody.Get()) body->drag += CloseBrakeDrag;
        if (IsShowLogs)
            Log::Infof("-- {} brakes for {}", gameObject()->name(), hit.gameObject->name());
    } else {
        Isslowdown = false;
    }

    // Signals: the raw headings are compared without wrap-around.
    if (!CastAhead(Raycastobj, SignalRayLength)) {
        // Seeing nothing also ends a stop, so a signal that disappears does not hold the car for
        // good.
        if (IsRedSignal) ReleaseSignal();
    } else {
        GameObject* sighted = hit.gameObject.Get();
        currentangles = transform()->eulerAngles();
        Hittransformangles = sighted->transform()->eulerAngles();
        // Headings of 10 and 190 differ by 180 and count as facing; 10 and 100 differ by 90 and do
        // not.
        const bool facing = std::fabs(currentangles.y - Hittransformangles.y) >= SignalFacingAngle;
        if (sighted->CompareTag(TrackNames::RedSignalTag) && facing) {
            if (!IsRedSignal) StopAtSignal();
        } else if (IsRedSignal) {
            ReleaseSignal();
        }
        // Green releases the car whatever its heading, unlike red, which must face it.
        if (sighted->CompareTag(TrackNames::GreenSignalTag)) ReleaseSignal();
        if (IsShowLogs) {
            Log::Infof("-- {} sees {} ({}), headings {} / {}", gameObject()->name(),
                       sighted->name(), sighted->tag(), currentangles.y, Hittransformangles.y);
        }
    }

    // Queueing: a car stopped at a signal ahead holds this one too.
    if (CastAhead(Raycastobj, QueueRayLength) && hit.gameObject->CompareTag(RaceTags::Ai)) {
        // A tagged object need not be a traffic car. Without this component the outcome of the
        // signal check above stands.
        if (auto* ahead = hit.gameObject->GetComponent<MovingAICar>()) {
            if (ahead->IsRedSignal) {
                // Each car copies the state of the one ahead, so a stop travels back along the
                // queue. As this step comes last, it overrides the car's own signal check.
                StopAtSignal();
            } else {
                ReleaseSignal();
            }
        }
    }
}

void MovingAICar::StopAtSignal() {
    IsRedSignal = true;
    SetBrakeLights(true);
    // Freezing the body holds the car in place at once instead of letting it roll to a halt.
    SetKinematic(true);
}

void MovingAICar::ReleaseSignal() {
    IsRedSignal = false;
    // A car still waiting for the bus stays frozen: a car ahead that is not stopped, or a
    // green signal, must not drop it onto its body with the wheels off.
    if (Ismoving) SetKinematic(false);
    SetBrakeLights(false);
}

void MovingAICar::SetBrakeLights(bool on) {
    // At most the first two lamps are switched; a shorter list and empty entries are allowed.
    for (std::size_t i = 0; i < 2 && i < Brakelights.size(); ++i) {
        if (MeshRenderer* light = Brakelights[i].Get()) {
            light->material().emissionColor = on ? BrakeLightOn : BrakeLightOff;
        }
    }
}

void MovingAICar::SetKinematic(bool kinematic) {
    if (Rigidbody* body = Myrigidbody.Get()) body->isKinematic = kinematic;
}

void MovingAICar::SteerAndDrive() {
    if (IsRedSignal) return;
    Rigidbody* body = Myrigidbody.Get();
    const int count = static_cast<int>(waypoints.size());
    // The last waypoint is never a target: with five, the car drives while the index is below 4. A
    // time scale under 1 counts as a pause.
    if (!(currentWaypoint < count - 1 && Ismoving && Isgrounded && body &&
          Time::timeScale() >= 1.0f)) {
        return;
    }
    NavigateTowardsWaypoint();
    const float steer = steeringSharpness * inputSteer;
    if (WheelCollider* wheel = FrontLeftWheel.Get()) wheel->steerAngle = steer;
    if (WheelCollider* wheel = FrontRightWheel.Get()) wheel->steerAngle = steer;
    // Ismoving was true at the test above, so it is false here only when NavigateTowardsWaypoint
    // has just ended the path. That starts the next lap in the same frame.
    if (!Ismoving) MoveAIenemyCar();
}

void MovingAICar::NavigateTowardsWaypoint() {
    const int count = static_cast<int>(waypoints.size());
    if (!Istwoway) {
        if (currentWaypoint >= count - 1) return;
    } else {
        // Reverse routes never drive from their first two entries.
        if (currentWaypoint < 2) return;
    }
    Rigidbody* body = Myrigidbody.Get();
    GameObject* target = currentWaypoint >= 0 && currentWaypoint < count
                             ? waypoints[currentWaypoint].Get()
                             : nullptr;
    if (!body || !target) return;

    // Hold about 30 units/s: above it the drag climbs each frame, below it follows the speed.
    const float speed = glm::length(body->velocity());
    if (speed >= HoldSpeed) {
        // The motor torque is not cleared at this speed, so the growing drag alone has to slow the
        // car.
        body->drag += 1.0f;
    } else {
        // At 20 units/s the drag is 2. While the car brakes for a vehicle this is skipped, or it
        // would undo the drag added by CheckRedSignal.
        if (!Isslowdown) body->drag = speed / 10.0f;
        const float torque = Speedofvehicle * TorquePerStrength;
        for (WheelCollider* wheel : {FrontLeftWheel.Get(), FrontRightWheel.Get(),
                                     RearLeftWheel.Get(), RearRightWheel.Get()}) {
            if (wheel) wheel->motorTorque = torque;
        }
    }

    Vector3 aim = target->transform()->position();
    // Levelled with the car so that a height difference affects neither the steering nor the
    // distance.
    aim.y = transform()->position().y;
    const Vector3 relative = transform()->InverseTransformPoint(aim);
    const float distance = glm::length(relative);
    // The sideways share of the direction, from -1 to 1: a target 3 to the right and 4 ahead is 5
    // away and gives 0.6. The test avoids dividing by zero when the car stands on the target.
    inputSteer = distance > 0.0f ? relative.x / distance : 0.0f;

    if (distance < WaypointReachedDistance) {
        ++currentWaypoint;
        // With five waypoints, reaching index 3 raises it to 4 and ends the path. The car is then
        // stopped and its wheels go off until MoveAIenemyCar turns them on again.
        if (currentWaypoint >= count - 1) {
            Ismoving = false;
            body->drag = PathOverDrag;
            body->SetVelocity(Vector3(0.0f));
            Setwheelstatus(false);
        }
    }
}

// Starts another lap: it puts the body to rest, turns the wheels back on, returns to the entry
// waypoint and adds motor strength for three seconds.
void MovingAICar::MoveAIenemyCar() {
    if (Rigidbody* body = Myrigidbody.Get()) body->Sleep();
    Setwheelstatus(true);
    Ismoving = true;
    GetWaypointsAI();
    Speedofvehicle += LapBoost;
    Invoke("Makenormalspeed", LapBoostSeconds);
    if (AudioSource* engine = Thisaudio.Get()) engine->volume = 0.75f;
    Setmass(LapMass);
}

void MovingAICar::Makenormalspeed() {
    // Takes off 35 where the lap start added 30, so each lap leaves the car 5 weaker: 40 rises to
    // 70 and then settles at 35.
    Speedofvehicle -= LapBoostEnd;
    Setmass(NormalMass);
}

// ---- contacts, wheels and reset ---------------------------------------------------------------

void MovingAICar::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject.Get();
    if (other && other->CompareTag(TrackNames::ObstacleTag)) {
        // Unlike the end of a path, this does not start a new lap: SteerAndDrive now returns
        // before it gets to that step, and the car stays put until something sets Ismoving again.
        Ismoving = false;
        Setwheelstatus(false);
    }
}

void MovingAICar::Setwheelstatus(bool Enablestatus) {
    if (!Myrigidbody) return;
    // Set for both on and off, so it says that the wheels have been set up, not that they touch
    // the road.
    Isgrounded = true;
    for (WheelCollider* wheel :
         {FrontLeftWheel.Get(), FrontRightWheel.Get(), RearLeftWheel.Get(), RearRightWheel.Get()}) {
        if (!wheel) continue;
        wheel->SetEnabled(Enablestatus);
        wheel->radius = Enablestatus ? WheelRadius : 0.0f;
        wheel->gameObject()->SetLayer(Layers::Wheels);
    }
    // This applies to whole layers rather than this car, so objects on the vehicle layer pass
    // through wheels, a car's own or another's.
    Physics::IgnoreLayerCollision(Layers::Vehicles, Layers::Wheels, true);
}

void MovingAICar::Setmass(int Massvalue) {
    if (!Myrigidbody) return;
    for (WheelCollider* wheel :
         {FrontLeftWheel.Get(), FrontRightWheel.Get(), RearLeftWheel.Get(), RearRightWheel.Get()}) {
        if (wheel) wheel->mass = static_cast<float>(Massvalue);
    }
}

float MovingAICar::CheckDistance(Transform* startposi, Transform* Finishposi) {
    // Infinity makes a missing end count as too far away, so a wake test against it fails.
    if (!startposi || !Finishposi) return std::numeric_limits<float>::infinity();
    return glm::distance(startposi->position(), Finishposi->position());
}

void MovingAICar::Resetcar() {
    // The wheels go off while the body still exists, because Setwheelstatus needs one.
    Setwheelstatus(false);
    if (Rigidbody* body = Myrigidbody.Get()) Destroy(body);
    // The delay gives the removal time to take effect. Resetnow first looks for an existing body
    // and would otherwise pick up the one being destroyed.
    Invoke("Resetnow", 0.05f);
}

void MovingAICar::Resetnow() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) body = gameObject()->AddComponent<Rigidbody>();
    // Stored before the Setwheelstatus call below, which would return without doing anything if
    // this were empty.
    Myrigidbody = body;
    body->SetVelocity(Vector3(0.0f));
    body->SetAngularVelocity(Vector3(0.0f));
    Ismoving = false;
    // Local values, matching how Start recorded them, so the car returns to its place under its
    // parent.
    transform()->SetLocalPosition(Initialpos);
    transform()->SetLocalEulerAngles(Initialrot);
    body->drag = Dragvalue;
    body->mass = Initialmass;
    // A fixed strength, unlike the random one MoveNow draws when the car sets off.
    Speedofvehicle = ResetSpeed;
    Setwheelstatus(false);
    Paint();
}

void MovingAICar::Muteallsounds() {
    if (AudioSource* engine = Thisaudio.Get()) {
        engine->Pause();
    } else if (AudioSource* siren = Siresound.Get()) {
        siren->Pause();
    }
}

}  // namespace br
