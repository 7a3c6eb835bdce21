#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/RaycastHit.h"

// The traffic car template this driver expects (an inactive root, copied by SpawnAiTraffic),
// as VehicleTemplates::TrafficCar builds it:
//
//   "TrafficCar_N" (root)          tag "AI"; no components needed; root y = 0 is road level
//   +- "Car" (first child)         tag "AI", layer 8 (Vehicles); local pose identity
//      |                           Rigidbody: mass 1000, drag 0.1
//      |                           BoxCollider: size (1.9, 1.3, 4.6), center (0, 1.15, 0), solid
//      |                           MovingAICar: vehicleCenterOfMass 0.6, the refs below
//      +- "Model"           ( 0.0, 0.45, 0.0)  the look (VehicleModel), no colliders; its
//      |                                       "BrakeLight_L" and "BrakeLight_R" renderers
//      |                                       are Brakelights, its painted "Body" CarBody
//      +- "FrontLeftWheel"  (-0.85, 1.0,  1.45) WheelCollider; forwardFriction 10,
//      +- "FrontRightWheel" ( 0.85, 1.0,  1.45) sidewaysFriction 2, forceAppPointDistance 0.6,
//      +- "RearLeftWheel"   (-0.85, 1.0, -1.45) suspension 0.3 (default); radius and layer 14
//      +- "RearRightWheel"  ( 0.85, 1.0, -1.45) are set by the driver
//      +- "Raycastobj"      ( 0.0,  1.2,  2.6)  empty; forward = +z, just ahead of the bumper
//      +- "RaycastobjLeft"  (-0.85, 1.2,  2.1)  empty; just inside the car's own box, which its
//      +- "RaycastobjRight" ( 0.85, 1.2,  2.1)  rays leave unhit: they see what the bumper touches
//      +- "Thisaudio"                          AudioSource (engine loop, Vehiclesound clip)
//      +- "Siresound"                          AudioSource (siren) - police car only
//   CarBodyMaterial holds the paint choices (none on the police car, which keeps its livery).
//
// The wheel mounts sit at radius + suspension travel above the road, so a car placed with its
// root on the road rests on its wheels when they come on, with the body box 0.5 clear. The
// grip of 10 lets the strongest drives reach the 30 units/s hold, and forces at the
// centre-of-mass height keep the car from pitching under it. Only "Car" carries a collider.

namespace br {

class AudioClip;
class AudioSource;
class Material;
class MeshRenderer;
class Rigidbody;
class WheelCollider;

// Drives one traffic car along a path of waypoints with wheel and rigid-body physics. The car
// waits frozen until the player's bus comes within 200 units, then joins its path at the
// waypoint it recorded, holds about 30 units/s by drag, brakes for vehicles close ahead,
// stops at red signals that face it, queues behind cars stopped at one, and at the end of the
// path starts the next lap with a 3-second boost. Sits on the first child of a traffic car
// template, next to the car's rigid body.
class MovingAICar final : public Component {
    BR_COMPONENT(MovingAICar)

public:
    static constexpr float WakeDistance = 200.0f;
    static constexpr float HoldSpeed = 30.0f;

    Ref<WheelCollider> FrontLeftWheel;
    Ref<WheelCollider> FrontRightWheel;
    Ref<WheelCollider> RearLeftWheel;
    Ref<WheelCollider> RearRightWheel;
    // Height given to the body's centre of mass.
    float vehicleCenterOfMass = 0.0f;
    // Steering angle in degrees at full steer input.
    float steeringSharpness = 12.0f;
    // Drive strength: motor torque per wheel is 500 times this.
    float Speedofvehicle = 20.0f;
    // Parent of the path's waypoints; found by name when not set.
    Ref<GameObject> waypointContainer;
    // The path in driving order, rebuilt at every lap start.
    std::vector<Ref<GameObject>> waypoints;
    int currentWaypoint = 0;
    // Steer input, -1 to 1.
    float inputSteer = 0.0f;
    Ref<Rigidbody> Myrigidbody;
    // Driving along the path.
    bool Ismoving = false;
    // Drive the path in reverse order.
    bool Istwoway = false;
    // Use the end-of-track waypoint set.
    bool EndWay = false;
    // Body drag, mass and local pose at start, kept for the reset.
    float Dragvalue = 0.0f;
    float Initialmass = 0.0f;
    Vector3 Initialpos{0.0f};
    Vector3 Initialrot{0.0f};
    // The body whose paint is picked at random from CarBodyMaterial.
    Ref<GameObject> CarBody;
    // Paint choices; their main textures are used. Materials are shared values, not scene
    // objects, so they travel with copies but are not listed in Reflect.
    std::vector<std::shared_ptr<Material>> CarBodyMaterial;
    // Engine and siren loops; clips are shared values, so they travel with copies but are
    // not listed in Reflect.
    std::shared_ptr<const AudioClip> Vehiclesound;
    std::shared_ptr<const AudioClip> Sirensoundclip;
    // Plays the engine loop.
    Ref<AudioSource> Thisaudio;
    // Plays the siren loop.
    Ref<AudioSource> Siresound;
    // Standing at a red signal, or behind a car that does.
    bool IsRedSignal = false;
    // Origins of the look-ahead rays, each cast along its object's forward axis.
    Ref<GameObject> Raycastobj;
    Ref<GameObject> RaycastobjLeft;
    Ref<GameObject> RaycastobjRight;
    // Writes diagnostic lines about the look-ahead.
    bool IsShowLogs = false;
    // Entries 0 and 1 are the brake lights; a lit lamp's material glows red.
    std::vector<Ref<MeshRenderer>> Brakelights;
    // The car's rotation angles at the last signal sighting, and the sighted object's.
    Vector3 currentangles{0.0f};
    Vector3 Hittransformangles{0.0f};
    // The start waypoint's name has been recorded.
    bool Isonlyonce = false;
    std::string waypointname;
    // Braking for something close ahead.
    bool Isslowdown = false;
    // The wheels have been set up on a car with a rigid body.
    bool Isgrounded = false;
    // The last look-ahead ray's result.
    RaycastHit hit;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    // Repeating once a second until the bus is near: keeps the car frozen, then starts it.
    void CheckPlayer();
    void MoveNow();
    // Builds the path and picks the current waypoint.
    void GetWaypointsAI();
    // The look-ahead: close vehicles, signals and queueing.
    void CheckRedSignal();
    // One step of drive control and waypoint progress.
    void NavigateTowardsWaypoint();
    // Starts the next lap with a 3-second boost.
    void MoveAIenemyCar();
    // Ends the lap-start boost.
    void Makenormalspeed();
    void Setwheelstatus(bool Enablestatus);
    void Setmass(int Massvalue);
    float CheckDistance(Transform* startposi, Transform* Finishposi);
    // Puts the car back where it started; Resetnow runs 0.05 s after Resetcar.
    void Resetcar();
    void Resetnow();
    // Pauses the engine sound, or the siren when there is no engine source.
    void Muteallsounds();

private:
    void SteerAndDrive();
    void StopAtSignal();
    void ReleaseSignal();
    void SetBrakeLights(bool on);
    void Paint();
    void SetKinematic(bool kinematic);
    bool CastAhead(const Ref<GameObject>& origin, float length);
};

}  // namespace br
