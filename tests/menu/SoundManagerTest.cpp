/*
 * Checks which sounds a scene's sound manager starts and stops for each of its operations, and
 * which music it picks when a scene begins. BuildManager() gives the manager one silent source per
 * field and records each under its name, so a test can compare all sources against one expected
 * name. Scenes are registered with a builder that runs on load, and the manager is then reached
 * through its static reference. The scene name matters, because race music depends on it.
 */
#include "menu/SoundManager.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace br;

namespace {

// These names serve as object names, clip names and keys of the sources map, so the lookups below
// must spell them the same way.
const char* const SourceNames[] = {"audio_menu",        "audio_btn",    "audio_levelFail",
                                   "audio_levelWin",    "audio_ingame", "audio_levelSelection",
                                   "audio_multi_shuffe"};

class SoundManagerTest : public MenuFixture {
protected:
    // Builds the manager with one two-second source per field, named after the field.
    SoundManager* BuildManager() {
        GameObject* object = GameObject::Create("SoundManager");
        auto* manager = object->AddComponent<SoundManager>();
        for (const char* name : SourceNames) {
            auto* source =
                GameObject::Create(name, object->transform())->AddComponent<AudioSource>();
            // With this off, a playing source was started by the manager or by the test itself.
            source->playOnAwake = false;
            source->clip = AudioClip::FromFloat(name, 1, 1000, std::vector<float>(2000, 0.0f));
            // The map keeps plain pointers by name, so a second call to BuildManager() replaces
            // the entries of the first.
            sources[name] = source;
        }
        manager->audio_menu = sources["audio_menu"];
        manager->audio_btn = sources["audio_btn"];
        manager->audio_levelFail = sources["audio_levelFail"];
        manager->audio_levelWin = sources["audio_levelWin"];
        manager->audio_ingame = sources["audio_ingame"];
        manager->audio_levelSelection = sources["audio_levelSelection"];
        manager->audio_multi_shuffe = sources["audio_multi_shuffe"];
        return manager;
    }
    // Every source playing, half a second in, so a restart and an untouched source differ.
    void PlayAllMidway() {
        for (auto& [name, source] : sources) {
            source->Play();
            source->SetTime(0.5f);
        }
    }
    // "restarted", "stopped" or "untouched" for each source.
    std::map<std::string, std::string> States() const {
        std::map<std::string, std::string> states;
        for (const auto& [name, source] : sources) {
            if (!source->isPlaying())
                states[name] = "stopped";
            else
                states[name] = source->time() == 0.0f ? "restarted" : "untouched";
        }
        return states;
    }
    void RegisterScene(const std::string& name) {
        // The builder captures this test and runs when the scene is loaded, so the sources map is
        // filled at that point, not here.
        Engine::Get().RegisterScene(name, -1, [this](Scene&) { BuildManager(); });
    }

    std::map<std::string, AudioSource*> sources;
};

// One row of the table: an operation, the source it starts and the source it stops. Sources not
// named in the row must be left as they were.
struct PlayCase {
    const char* operation;
    const char* started;
    const char* stopped;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.operation;
}

class SoundTableTest : public SoundManagerTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SoundTableTest, StartsFromTheBeginningAndStopsOnlyWhatTheTableSays) {
    const PlayCase c = GetParam();
    // The race scene is needed for the InGameMusic row, as that operation stays silent in the
    // "Menu" scene.
    RegisterScene("Theme_1");
    Engine::Get().LoadSceneNow("Theme_1");
    SoundManager* manager = SoundManager::staticscript_soundMgr.Get();
    ASSERT_NE(manager, nullptr);

    for (int pass = 0; pass < 2; ++pass) {
        // Playing everything again before each pass undoes the stop made by the pass before, so
        // both passes begin from the same state.
        PlayAllMidway();
        const OperationTable::Operation* op = manager->Operations().Find(c.operation);
        ASSERT_NE(op, nullptr);
        op->invoke(*manager, {});
        for (const auto& [name, state] : States()) {
            // The name is a std::string, so these comparisons go by text and not by pointer.
            const std::string expected = name == c.started   ? "restarted"
                                         : name == c.stopped ? "stopped"
                                                             : "untouched";
            EXPECT_EQ(state, expected) << c.operation << " " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SoundTableTest,
    ::testing::Values(PlayCase{"MenuMusic", "audio_menu", "audio_levelSelection"},
                      PlayCase{"LevelSelectionPage", "audio_levelSelection", "audio_menu"},
                      PlayCase{"InGameMusic", "audio_ingame", ""},
                      PlayCase{"LevelWin", "audio_levelWin", "audio_ingame"},
                      PlayCase{"LevelFail", "audio_levelFail", "audio_ingame"},
                      PlayCase{"MultiShuffleSound", "audio_multi_shuffe", ""},
                      PlayCase{"ButtonSound", "audio_btn", ""}));

TEST_F(SoundManagerTest, MenuAndLevelSelectionMusicTakeTurns) {
    RegisterScene("Menu");
    Engine::Get().LoadSceneNow("Menu");
    SoundManager* manager = SoundManager::staticscript_soundMgr.Get();
    ASSERT_NE(manager, nullptr);

    // Loading alone starts no music without a frame, so what plays from here on comes from the
    // calls below.
    manager->LevelSelectionPage();
    EXPECT_FALSE(sources["audio_menu"]->isPlaying());
    EXPECT_TRUE(sources["audio_levelSelection"]->isPlaying());
    manager->MenuMusic();
    EXPECT_TRUE(sources["audio_menu"]->isPlaying());
    EXPECT_FALSE(sources["audio_levelSelection"]->isPlaying());
}

TEST_F(SoundManagerTest, StartPlaysTheSceneMusic) {
    struct SceneCase {
        const char* scene;
        const char* playing;
    };
    for (const SceneCase c : {SceneCase{"Menu", "audio_menu"}, SceneCase{"Theme_1", "audio_ingame"},
                              SceneCase{"Startup", ""}}) {
        // The pointers belong to the scene loaded before, so they are dropped before the next load
        // fills the map.
        sources.clear();
        RegisterScene(c.scene);
        Engine::Get().LoadSceneNow(c.scene);
        // Scene music begins with the first frame, so it cannot be checked straight after loading.
        runner.Step(1);
        for (const auto& [name, source] : sources) {
            EXPECT_EQ(source->isPlaying(), name == c.playing) << c.scene << " " << name;
        }
    }
}

TEST_F(SoundManagerTest, RaceMusicPlaysOnlyInTheRaceScene) {
    RegisterScene("Menu");
    Engine::Get().LoadSceneNow("Menu");
    SoundManager::staticscript_soundMgr->InGameMusic();
    // The request is ignored in the "Menu" scene, and no frame has run that could have changed the
    // source since.
    EXPECT_FALSE(sources["audio_ingame"]->isPlaying());
}

TEST_F(SoundManagerTest, FirstActiveManagerRegistersAndAnyDeactivationClears) {
    SoundManager* first = BuildManager();
    SoundManager* second = BuildManager();
    // The first manager keeps the reference although a second one is active now.
    EXPECT_EQ(SoundManager::staticscript_soundMgr.Get(), first);

    // Switching off the second manager empties the reference even though it pointed to the first,
    // and the first does not take it back. The next manager to be activated gets it.
    second->gameObject()->SetActive(false);
    EXPECT_FALSE(SoundManager::staticscript_soundMgr);
    second->gameObject()->SetActive(true);
    EXPECT_EQ(SoundManager::staticscript_soundMgr.Get(), second);
}

}  // namespace
