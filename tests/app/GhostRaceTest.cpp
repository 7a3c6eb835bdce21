#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "HeadlessRace.h"
#include "TempDir.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "race/BestRunRecorder.h"
#include "race/GhostCar.h"
#include "race/GhostFile.h"
#include "race/IngameManager.h"

using namespace br;

namespace {

constexpr int Level = 2;

std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a race went through, to tell two races apart.
std::string Trace(const HeadlessRace& race) {
    return race.Summary() + " in " + std::to_string(race.seconds) + " s, health " +
           std::to_string(race.health);
}

// Headless races in this process with ghost files in a folder of their own; every race starts
// from a fresh store, so each completed level sets a new best.
class GhostRaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        GhostFile::SetFolder(dir.Path());
        Log::SetSink([this](Log::Level, std::string_view line) {
            if (line.find("ghost") != std::string_view::npos) log.emplace_back(line);
        });
    }
    void TearDown() override {
        GhostFile::SetFolder({});
        Log::SetSink(nullptr);
    }

    HeadlessRace Race(std::function<void(HeadlessRunner&)> everyFrame = nullptr) {
        HeadlessRace::Options options;
        options.level = Level;
        options.seed = 5;
        options.everyFrame = std::move(everyFrame);
        return HeadlessRace::Run(options);
    }

    br::testing::TempDir dir;
    std::vector<std::string> log;
};

// Where the ghost is drawn, frame by frame, against where the bus is.
struct GhostWatch {
    int framesShown = 0;
    float farthest = 0.0f;
    bool bodiless = true;
    bool translucent = true;

    void operator()(HeadlessRunner&) {
        const BestRunRecorder* run = BestRunRecorder::Obj.Get();
        const GhostCar* ghost = run ? run->Ghost.Get() : nullptr;
        const IngameManager* level = IngameManager::Obj.Get();
        if (!ghost || !ghost->gameObject()->activeInHierarchy() || !level || !level->_player)
            return;
        ++framesShown;
        const GameObject& look = *ghost->gameObject();
        bodiless = bodiless && look.GetComponentsInChildren<Collider>(true).empty() &&
                   look.GetComponentsInChildren<Rigidbody>(true).empty() &&
                   look.GetComponentsInChildren<AudioSource>(true).empty();
        for (const MeshRenderer* renderer : look.GetComponentsInChildren<MeshRenderer>(true)) {
            for (const auto& material : renderer->sharedMaterials())
                translucent = translucent && material && material->additive;
        }
        const float apart =
            glm::distance(look.transform()->position(), level->_player->transform()->position());
        farthest = std::max(farthest, apart);
    }
};

}  // namespace

TEST_F(GhostRaceTest, ABestRunIsSavedAndRacesAlongsideTheSameRunWithoutChangingIt) {
    GhostFile::SetFolder({});
    const HeadlessRace plain = Race();
    ASSERT_TRUE(plain.completed()) << plain.Summary();
    GhostFile::SetFolder(dir.Path());

    // The first run with ghost files on: nothing to show, and its best run is kept.
    const HeadlessRace first = Race();
    EXPECT_EQ(Trace(first), Trace(plain));
    const std::filesystem::path file = dir.Path() / "ghosts" / "2.ghost";
    const std::vector<char> firstBytes = Bytes(file);
    const GhostFile::Loaded saved = GhostFile::Load(file, Level);
    ASSERT_TRUE(saved.recording) << saved.error;
    // 20 samples a second from the start to the finish, and the pose at the finish.
    EXPECT_NEAR(static_cast<double>(saved.recording->samples.size()), first.seconds * 20.0, 3.0);
    EXPECT_GT(glm::distance(saved.recording->samples.front().position,
                            saved.recording->samples.back().position),
              100.0f);

    // The same run again, now beside its ghost: the ghost is drawn, translucent and bodiless,
    // on top of the bus it recorded, and the race goes exactly as before.
    GhostWatch watch;
    const HeadlessRace second = Race(std::ref(watch));
    EXPECT_EQ(Trace(second), Trace(plain));
    EXPECT_GT(watch.framesShown, static_cast<int>(first.seconds * 50.0f));
    EXPECT_TRUE(watch.bodiless);
    EXPECT_TRUE(watch.translucent);
    EXPECT_LT(watch.farthest, 1.0f);
    // The same run records the same ghost.
    EXPECT_EQ(Bytes(file), firstBytes);
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(GhostRaceTest, ADamagedGhostIsRefusedWithOneLineAndTheRaceGoesOn) {
    std::filesystem::create_directories(dir.Path() / "ghosts");
    const std::filesystem::path file = dir.Path() / "ghosts" / "2.ghost";
    std::ofstream(file, std::ios::binary) << "BUSGHOST half a ghost";

    GhostWatch watch;
    const HeadlessRace race = Race(std::ref(watch));
    EXPECT_TRUE(race.completed()) << race.Summary();
    EXPECT_EQ(watch.framesShown, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("2.ghost"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("shorter than"), std::string::npos) << log[0];
    // The completed run's ghost takes the damaged file's place.
    EXPECT_TRUE(GhostFile::Load(file, Level).recording);
}
