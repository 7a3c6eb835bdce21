/*
 * Plays one race without a window and gathers what happened to the bus and the traffic. Run resets
 * the engine, loads the race scene and hands a per-frame watch to HeadlessPlay, which steps the
 * race to its end. The watch hangs a CollisionLog on the bus and times how long each traffic car
 * stands still; both write into the same outcome while the race runs. The result, time and health
 * are copied from the report afterwards, and Summary turns it all into text.
 */
#include "HeadlessRace.h"

#include <cstdio>
#include <map>
#include <vector>

#include <glm/geometric.hpp>

#include "app/AutoplaySystem.h"
#include "app/HeadlessPlay.h"
#include "content/SoundBank.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/UpgradePage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/net/OfflineMode.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/EngineServices.h"
#include "race/IngameManager.h"
#include "race/MovingAICar.h"
#include "race/UIManager.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"
#include "state/SceneNames.h"

using namespace br;

namespace {

// Ground position only, rounded to whole units with the height left out: (12.4, 3, -7.6) becomes
// "(12, -8)".
std::string Where(const Vector3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.z);
    return text;
}

// Writes down every collision of the bus it rides on.
class CollisionLog final : public Component {
    BR_COMPONENT(CollisionLog)

public:
    // Not owned. Null until Run points it at the outcome's list, and collisions are dropped while
    // it is.
    std::vector<std::string>* lines = nullptr;

    // Builds the line piece by piece, so a wall or other object without a Rigidbody ends after the
    // bus's own motion, as in "12.34 s: ? at (10, -25) heading 90 at 8.2 m/s".
    void OnCollisionEnter(const Collision& collision) override {
        if (!lines) return;
        const GameObject* other = collision.gameObject.Get();
        char time[32];
        std::snprintf(time, sizeof time, "%.2f s: ", Time::time());
        std::string line = time + (other ? other->Path() : std::string("?")) + " at " +
                           Where(transform()->position()) + Motion(gameObject());
        // A traffic car: how it moved, and what its driver was doing.
        if (const Rigidbody* body = collision.rigidbody.Get()) {
            // Measured in the bus's own axes, so the signs tell the side: "-1.5 right 6.0 ahead"
            // is a vehicle to the left and in front, and a negative second number is one behind.
            const Vector3 offset =
                transform()->InverseTransformPoint(body->transform()->position());
            char at[64];
            std::snprintf(at, sizeof at, ", it %.1f right %.1f ahead", offset.x, offset.z);
            line += at + Motion(body->gameObject());
            if (const auto* car = body->GetComponent<MovingAICar>()) {
                char state[96];
                // A flag adds its word only when it explains why the car is slow or still, so a
                // car driving freely shows just "waypoint 4/12".
                std::snprintf(state, sizeof state, " waypoint %d/%zu%s%s%s", car->currentWaypoint,
                              car->waypoints.size(), car->IsRedSignal ? " red" : "",
                              car->Isslowdown ? " braking" : "", car->Ismoving ? "" : " idle");
                line += state;
            }
        }
        lines->push_back(line);
    }

private:
    // Returns an empty string for a null object or one without a Rigidbody, so callers can append
    // the result unchecked.
    static std::string Motion(const GameObject* object) {
        const Rigidbody* body = object ? object->GetComponent<Rigidbody>() : nullptr;
        if (!body) return {};
        char text[64];
        std::snprintf(text, sizeof text, " heading %.0f at %.1f m/s",
                      object->transform()->eulerAngles().y, glm::length(body->velocity()));
        return text;
    }
};

// Standing still of its own accord: driving its route, not held by a signal, a queue or a
// vehicle right ahead, and not moving.
bool Wedged(const MovingAICar& car) {
    // Below 0.5 m/s counts as standing, so a car pushing against an obstacle and creeping at 0.3
    // is still wedged. A car without a body never is.
    const Rigidbody* body = car.Myrigidbody.Get();
    return body && car.Ismoving && !car.IsRedSignal && !car.Isslowdown && !body->isKinematic &&
           glm::length(body->velocity()) < 0.5f;
}

// The traffic drives: the race runs and no "AI" vehicle has reached the finish yet (from then
// on the traffic's driving halts, and cars roll on blind).
bool TrafficDrives() {
    // False as well while there is no UIManager, so nothing is timed before the race's pages
    // exist.
    const UIManager* pages = UIManager::Obj.Get();
    return pages && !pages->Halted() && !pages->isAiReached;
}

}  // namespace

std::string HeadlessRace::Summary() const {
    char head[160];
    // With an empty reason the colon goes too: "timeout after 400.0 s on track 1, longest wedge
    // 0.0 s". A very long reason is cut at the buffer's end.
    std::snprintf(head, sizeof head, "%s%s%s after %.1f s on track %d, longest wedge %.1f s",
                  result.c_str(), reason.empty() ? "" : ": ", reason.c_str(), seconds, drawnLevel,
                  longestWedge);
    std::string text = head;
    if (!wedge.empty()) text += " (" + wedge + ")";
    for (const std::string& hit : collisions) text += "\n  hit " + hit;
    return text;
}

HeadlessRace HeadlessRace::Run(const Options& options) {
    // The static's initialiser runs once per process, so tests can call Run repeatedly without
    // registering or loading again.
    static const bool registered = (GameStatics::RegisterAll(), SoundBank::Load(), true);
    (void)registered;

    HeadlessRace outcome;
    {
        // Declared before the services, which are given its address: locals are destroyed in
        // reverse order, so it outlives them.
        AutoplaySystem autoplay;
        std::vector<EngineSystem*> gameSystems;
        if (options.autopilot) gameSystems.push_back(&autoplay);
        EngineServices services(options.input, nullptr, gameSystems);
        Engine::Get().Reset();
        Engine::Get().UnregisterAllScenes();
        GameScenes::RegisterAll();
        // Seeded before the scene loads, so that random draws made during loading follow the seed
        // too.
        Random::InitState(options.seed);
        OfflineMode::Set(true);
        Menu::isSinglePlayer = !options.race;
        LevelSelectionPage::CurrentLevel = options.level;
        UpgradePage::CurrentBusNo = 0;
        Engine::Get().LoadSceneNow(SceneNames::Race);

        HeadlessRunner runner;
        // The traffic's standing still, watched frame by frame while it drives. Spawned cars
        // are looked for twice a second.
        std::vector<Ref<MovingAICar>> cars;
        // Seconds each car has stood so far. Kept apart from the list, so a rescan doesn't
        // interrupt a count.
        std::map<const MovingAICar*, float> still;
        int frame = 0;
        HeadlessPlay::Watch watch = [&] {
            IngameManager* level = IngameManager::Obj.Get();
            // The bus is looked for on each frame, and the component check keeps it from getting a
            // second log.
            if (level && level->_player && !level->_player->GetComponent<CollisionLog>()) {
                Engine::Get().BeginBuild();
                level->_player->AddComponent<CollisionLog>()->lines = &outcome.collisions;
                Engine::Get().EndBuild();
            }
            // Scans on frames 0, 30, 60 and so on; a car spawned on frame 31 is first timed on
            // frame 60.
            if (frame++ % 30 == 0) {
                cars.clear();
                Engine::Get().ForEachObject([&](GameObject& object) {
                    if (!object.activeInHierarchy()) return true;
                    if (auto* car = object.GetComponent<MovingAICar>()) cars.emplace_back(car);
                    return true;
                });
            }
            // Called ahead of the return below, so the caller's hook also runs while the traffic
            // is halted.
            if (options.everyFrame) options.everyFrame(runner);
            if (!TrafficDrives()) return;
            for (const Ref<MovingAICar>& ref : cars) {
                const MovingAICar* car = ref.Get();
                if (!car) continue;
                float& time = still[car];
                // Counts game time: at 1/60 s a frame, 90 wedged frames make 1.5 s, a time scale
                // of 0 adds nothing, and one frame of moving starts again from zero.
                time = Wedged(*car) ? time + runner.frameDelta() * Time::timeScale() : 0.0f;
                if (time > outcome.longestWedge) {
                    outcome.longestWedge = time;
                    char text[96];
                    std::snprintf(text, sizeof text, "%.0f s", Time::time());
                    outcome.wedge = car->transform()->root()->gameObject()->name() + " at " +
                                    Where(car->transform()->position()) + " from " + text;
                }
            }
        };
        const HeadlessPlay::Outcome played = HeadlessPlay::Run(runner, options.maxSeconds, watch);
        // A key missing from the report yields the default given here.
        outcome.result = played.report.value("result", "");
        outcome.reason = played.report.value("reason", "");
        outcome.seconds = played.report.value("time", 0.0f);
        outcome.drawnLevel = played.report.value("level", 0);
        outcome.health = played.report.value("health", 0.0f);
        // Done while the services and autopilot still exist, and before returning the outcome,
        // whose list the collision log points into.
        Engine::Get().Reset();
    }
    return outcome;
}
