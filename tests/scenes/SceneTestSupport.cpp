/*
 * Supplies scene tests with loaded track data, two contact recorders and a fixture that places
 * tracks and buses in the world. PlaceTrack has to run before PlaceBus when the bus should stand
 * at a start marker, since PlaceBus searches the placed objects for it.
 */
#include "SceneTestSupport.h"

#include "menu/LevelSelectionPage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "scenes/TrackBuilder.h"
#include "scenes/VehicleTemplates.h"
#include "tracks/TrackLoader.h"
#include "tracks/TrackNames.h"

using namespace br;

const std::vector<TrackData>& ShippedTracks() {
    static const TrackSetLoadResult result = TrackLoader::LoadAll(TrackLoader::DefaultDirectory());
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.tracks;
}

const TrackData& ShippedTrack(int level) {
    // Levels count from 1, so level 5 reads index 4. Level 0 turns into a huge index, and at()
    // throws instead of reading outside the vector.
    return ShippedTracks().at(static_cast<std::size_t>(level - 1));
}

void EntryProbe::OnTriggerEnter(Collider& other) {
    if (entered || !other.gameObject()->CompareTag("Player")) return;
    entered = true;
    enteredAt = Time::time();
}

void CollisionProbe::OnCollisionEnter(const Collision& collision) {
    const GameObject* other = collision.gameObject.Get();
    const Vector3 at = transform()->position();
    // The casts cut towards zero, so x = 12.9 is listed as 12; the position is the probe's own,
    // not the contact point.
    hits.push_back((other ? other->Path() : std::string("?")) + " at " +
                   std::to_string(static_cast<int>(at.x)) + ", " +
                   std::to_string(static_cast<int>(at.z)));
}

void SceneFixture::SetUp() {
    GameTest::SetUp();
    Random::InitState(11);
    LevelSelectionPage::CurrentLevel = 0;
}

GameObject* SceneFixture::PlaceTrack(int level) {
    GameObject* track = TrackBuilder::Build(ShippedTrack(level));
    GameObject* copy = Instantiate(*track);
    copy->SetActive(true);
    return copy;
}

GameObject* SceneFixture::PlaceBus(int index) {
    GameObject* bus = Instantiate(*VehicleTemplates::PlayerBus(index));
    // Without a marker the bus keeps its template's position.
    if (GameObject* marker = GameObject::Find(TrackNames::PlayerStart)) {
        bus->transform()->SetPosition(marker->transform()->position());
    }
    bus->SetActive(true);
    return bus;
}
