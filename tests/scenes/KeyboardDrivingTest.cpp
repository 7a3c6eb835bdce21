/*
 * Plays level 1 to its end through key presses alone. In each pass of the loop the game steps one
 * frame, then KeyboardPlayer compares the bus with the waypoint line and sets its keys, which the
 * game sees from the next frame on. The player remembers the keys it holds and its place on the
 * line, so a single instance has to make the whole drive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameTest.h"
#include "content/SoundBank.h"
#include "menu/LevelSelectionPage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/ScriptedInput.h"
#include "race/IngameManager.h"
#include "race/UIManager.h"
#include "scenes/GameScenes.h"

using namespace br;

namespace {

// A player with a keyboard only: holds W, and taps Left or Right to point the bus at the
// driving line a little way ahead, as a person watching the road would.
class KeyboardPlayer {
public:
    explicit KeyboardPlayer(ScriptedInput& keys) : keys_(keys) {}

    void Drive(const Transform& bus, const Transform& line) {
        if (!gas_) {
            keys_.PressKey(KeyCode::W);
            gas_ = true;
        }
        const Vector3 target = PointAhead(bus, line);
        Vector3 toTarget = target - bus.position();
        toTarget.y = 0.0f;
        const Vector3 right = bus.right();
        // With both vectors of length one, this is about the sine of the angle to the target. The
        // band of 0.03 either way, near 1.7 degrees, stops the keys from flickering: 0.1 steers
        // right, -0.02 lets go of both.
        const float side = glm::dot(glm::normalize(toTarget), right);
        Steer(side > 0.03f ? 1 : (side < -0.03f ? -1 : 0));
    }

private:
    Vector3 PointAhead(const Transform& bus, const Transform& line) {
        // Skips points that are within 25 units or behind the bus. The index moves forward only,
        // so a passed point is not aimed at again, and it stops at the last child: with 10 points,
        // at 9. The line needs at least one child.
        while (next_ + 1 < line.childCount()) {
            const Vector3 p = line.GetChild(next_)->position();
            if (glm::length(p - bus.position()) > 25.0f &&
                glm::dot(p - bus.position(), bus.forward()) > 0.0f) {
                break;
            }
            ++next_;
        }
        return line.GetChild(next_)->position();
    }
    void Steer(int direction) {
        // Keys change only when the direction does, and the old key is released before the new one
        // goes down, so the two arrows are not held together.
        if (direction == steer_) return;
        if (steer_ < 0) keys_.ReleaseKey(KeyCode::LeftArrow);
        if (steer_ > 0) keys_.ReleaseKey(KeyCode::RightArrow);
        if (direction < 0) keys_.PressKey(KeyCode::LeftArrow);
        if (direction > 0) keys_.PressKey(KeyCode::RightArrow);
        steer_ = direction;
    }

    ScriptedInput& keys_;
    int next_ = 0;
    int steer_ = 0;
    bool gas_ = false;
};

}  // namespace

using KeyboardDrivingTest = GameTest;

TEST_F(KeyboardDrivingTest, AKeyboardAloneFinishesLevelOne) {
    SoundBank::Load();
    Engine::Get().UnregisterAllScenes();
    Random::InitState(3);
    GameScenes::RegisterAll();

    LevelSelectionPage::CurrentLevel = 1;
    Engine::Get().LoadSceneNow("Theme_1");

    KeyboardPlayer player(script);
    const auto over = [] {
        const UIManager* ui = UIManager::Obj.Get();
        return ui && ui->LevelOver();
    };
    // The cap of 7200 frames ends a drive that gets stuck, and the checks below then report it.
    for (int frame = 0; frame < 120 * 60 && !over(); ++frame) {
        runner.Step();
        const IngameManager* level = IngameManager::Obj.Get();
        // Looked up again in every frame, since the level, its player or the line may not exist
        // yet; driving begins once all three do.
        const GameObject* line = GameObject::Find("Waypoints_TRACK");
        if (level && level->_player && line)
            player.Drive(*level->_player->transform(), *line->transform());
    }
    ASSERT_NE(UIManager::Obj.Get(), nullptr);
    EXPECT_TRUE(UIManager::Obj->IsLevelComplete) << "still driving at " << Time::time() << " s";
    EXPECT_FALSE(UIManager::Obj->IsLevelFail);
    EXPECT_GT(Time::time(), 15.0f) << "a real drive, not a start on the line";
}
