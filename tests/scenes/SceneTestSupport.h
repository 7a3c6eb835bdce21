#pragma once

#include <string>
#include <vector>

#include "GameTest.h"
#include "platform/core/Component.h"
#include "tracks/TrackData.h"

namespace br {
class GameObject;
class VehicleController;
}  // namespace br

// The shipped level files, loaded once for the whole test run.
const std::vector<br::TrackData>& ShippedTracks();
const br::TrackData& ShippedTrack(int level);

// Records the first collider tagged "Player" that enters its object's trigger.
class EntryProbe final : public br::Component {
    BR_COMPONENT(EntryProbe)

public:
    bool entered = false;
    float enteredAt = 0.0f;

    void OnTriggerEnter(br::Collider& other) override;
};

// Lists what its object's body bumps into, by object name.
class CollisionProbe final : public br::Component {
    BR_COMPONENT(CollisionProbe)

public:
    std::vector<std::string> hits;

    void OnCollisionEnter(const br::Collision& collision) override;
};

// A fresh engine per test, one physics step per frame.
class SceneFixture : public GameTest {
protected:
    SceneFixture() : GameTest(0.02f) {}
    void SetUp() override;

    // An active copy of the level's track template.
    br::GameObject* PlaceTrack(int level);
    // An active copy of player bus `index` at the track's "Player_posi".
    br::GameObject* PlaceBus(int index);
};
