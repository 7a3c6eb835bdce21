// Writes screenshots of races and in-race pages, for looking at the game and for the docs.
//
//   race_shots OUTPUT_DIR [WxH ...]
//
// Needs an X display (run it under `xvfb-run -a -s "-screen 0 1280x720x24"`). For every size
// (default 1280x720 and 800x600) it writes race-level{1,3,8}*.png and race-mode.png (a race picks
// its own level) with the HUD after a few seconds of autoplay, two near a traffic light, one
// each near a booster pad, the finish gate and level 15's water, track-{bulb,bay,drop,bend}.png
// with the bus set down before the traffic's turning bulb and bay, a drop and a bend, and
// page-{pause,resume,complete,fail}.png on level 1, a crash's flash, and the result page of a
// race won, and race-ghost.png: the bus behind the translucent ghost of a run a second ahead.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "RaceWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "race/BestRunRecorder.h"
#include "race/CrashFeedback.h"
#include "race/GhostFile.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/UIManager.h"
#include "tracks/TrackNames.h"

namespace {

struct Shot {
    std::string name;
    int level;
    bool race;
    float seconds;
    std::function<void(br::UIManager&)> page;
    // Drive on (up to a minute) until something of these tags, or named with this prefix,
    // is this close to the bus; 0 = no wait.
    float within = 0.0f;
    std::vector<std::string> tags = {};
    std::string namePrefix = {};
    // Seconds drawn between the page action and the picture.
    float settle = 1.5f;
    // Instead of autoplay: the bus stands where this puts it (views of the track).
    std::function<void()> stage = {};
};

const std::vector<std::string> Signals = {br::TrackNames::RedSignalTag,
                                          br::TrackNames::GreenSignalTag};

// The driving line's waypoints, in order.
std::vector<br::Vector3> DrivingLine() {
    std::vector<br::Vector3> points;
    if (br::GameObject* line = br::GameObject::Find(br::TrackNames::TrackLine)) {
        for (br::Transform* child : line->transform()->children())
            points.push_back(child->position());
    }
    return points;
}

// Puts the bus on driving-line point `index` (from the end when negative), facing along the
// line, or against it.
void StandOnLine(int index, bool backwards = false) {
    const std::vector<br::Vector3> line = DrivingLine();
    br::IngameManager* level = br::IngameManager::Obj.Get();
    if (line.size() < 2 || !level || !level->_player) return;
    const int n = static_cast<int>(line.size());
    const int at = std::clamp(index < 0 ? n + index : index, 0, n - 2);
    const br::Vector3 direction = line[at + 1] - line[at];
    float heading = glm::degrees(std::atan2(direction.x, direction.z));
    if (backwards) heading += 180.0f;
    br::Transform* bus = level->_player->transform();
    bus->SetPosition(line[at]);
    bus->SetEulerAngles(br::Vector3(0.0f, heading < 0.0f ? heading + 360.0f : heading, 0.0f));
}

// Distance from the player's bus to the nearest thing the shot waits for; huge without either.
float Distance(const Shot& shot) {
    const br::IngameManager* level = br::IngameManager::Obj.Get();
    const br::GameObject* bus = level ? level->_player.Get() : nullptr;
    if (!bus) return 1e9f;
    float nearest = 1e9f;
    const auto measure = [&](const br::GameObject& thing) {
        nearest = std::min(
            nearest, glm::distance(thing.transform()->position(), bus->transform()->position()));
    };
    for (const std::string& tag : shot.tags) {
        for (br::GameObject* thing : br::GameObject::FindGameObjectsWithTag(tag)) measure(*thing);
    }
    if (!shot.namePrefix.empty()) {
        br::Engine::Get().ForEachObject([&](br::GameObject& object) {
            if (object.activeInHierarchy() && object.name().rfind(shot.namePrefix, 0) == 0)
                measure(object);
            return true;
        });
    }
    return nearest;
}

bool Take(const Shot& shot, int width, int height, const std::filesystem::path& folder) {
    br::RaceWindow::Options options;
    options.width = width;
    options.height = height;
    options.level = shot.level;
    options.race = shot.race;
    options.autoplay = !shot.stage;
    br::RaceWindow window(options);
    if (!window.open()) return false;
    window.EnterRace();
    if (shot.stage) {
        window.Run(0.2f);
        shot.stage();
    }
    window.Run(shot.seconds);
    for (int frame = 0; shot.within > 0.0f && frame < 1800; ++frame) {
        if (Distance(shot) < shot.within) break;
        window.Run(1.0f / 30.0f);
    }
    if (shot.page) {
        br::UIManager* pages = br::UIManager::Obj.Get();
        if (!pages) return false;
        shot.page(*pages);
        window.Run(shot.settle);
    }
    const std::string path =
        (folder / (shot.name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png"))
            .string();
    const int errors = window.TakeGlErrors();
    if (errors > 0) br::Log::Errorf("{}: {} GL errors", path, errors);
    return window.Save(path);
}

// Level 1 with the ghost of the same drive a second ahead: a first drive is recorded, its
// first second cut, kept as the level's ghost and raced against from the start.
bool TakeGhost(int width, int height, const std::filesystem::path& folder) {
    const std::filesystem::path ghosts =
        std::filesystem::temp_directory_path() / ("race_shots_ghost_" + std::to_string(::getpid()));
    br::GhostFile::SetFolder(ghosts);
    br::RaceWindow::Options options;
    options.width = width;
    options.height = height;
    options.level = 1;
    br::RaceWindow window(options);
    bool saved = false;
    if (window.open()) {
        window.EnterRace();
        window.Run(10.0f);
        if (const br::BestRunRecorder* run = br::BestRunRecorder::Obj.Get()) {
            br::GhostRecording ahead = run->recording();
            const auto cut = static_cast<std::ptrdiff_t>(1.0f * ahead.sampleRate);
            if (static_cast<std::ptrdiff_t>(ahead.samples.size()) > cut) {
                ahead.samples.erase(ahead.samples.begin(), ahead.samples.begin() + cut);
                std::string error;
                saved = br::GhostFile::Save(br::GhostFile::PathFor(1), ahead, error);
                if (!saved) br::Log::Errorf("race-ghost: {}", error);
            }
        }
    }
    if (saved) {
        window.EnterRace();
        window.Run(6.0f);
        const std::string path = (folder / ("race-ghost-" + std::to_string(width) + "x" +
                                            std::to_string(height) + ".png"))
                                     .string();
        saved = window.Save(path);
    }
    br::GhostFile::SetFolder({});
    std::error_code ec;
    std::filesystem::remove_all(ghosts, ec);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: race_shots OUTPUT_DIR [WxH ...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto sizes = br::RaceWindow::ShotSizes(argc, argv, 2);

    const std::vector<Shot> shots = {
        {"race-level1", 1, false, 7.0f, {}},
        {"race-mode", 1, true, 7.0f, {}},
        {"race-level3-night", 3, false, 9.0f, {}},
        {"race-level3-signal", 3, false, 6.0f, {}, 40.0f, Signals},
        {"race-level8", 8, false, 9.0f, {}},
        {"race-level8-signal", 8, false, 6.0f, {}, 40.0f, Signals},
        {"race-booster", 5, false, 0.2f, {}, 48.0f, {br::TrackNames::BoosterTag}},
        {"race-finish", 1, false, 5.0f, {}, 38.0f, {br::TrackNames::FinishTag}},
        {"race-level15-water", 15, false, 3.0f, {}, 70.0f, {}, "Water_"},
        {"race-countdown", 1, false, 1.0f, {}},
        // The traffic's turning bulb behind the start, seen from the road; the bay it turns in
        // before the finish; warning boards at a drop; barriers round a bend.
        {"track-bulb", 4, false, 2.0f, {}, 0.0f, {}, {}, 1.5f, [] { StandOnLine(1, true); }},
        {"track-bay", 4, false, 2.0f, {}, 0.0f, {}, {}, 1.5f, [] { StandOnLine(-20); }},
        {"track-drop", 7, false, 2.0f, {}, 0.0f, {}, {}, 1.5f, [] { StandOnLine(55); }},
        {"track-bend", 3, false, 2.0f, {}, 0.0f, {}, {}, 1.5f, [] { StandOnLine(10); }},
        {"page-pause", 1, false, 6.0f, [](br::UIManager& ui) { ui.ShowPausePage(); }},
        {"page-resume", 1, false, 6.0f, [](br::UIManager& ui) { ui.ShowResumePage(); }},
        {"page-complete", 1, false, 6.0f, [](br::UIManager& ui) { ui.ShowLevelComplete(); }},
        {"page-fail", 1, false, 6.0f,
         [](br::UIManager& ui) { ui.ShowLevelFail(br::FailReason::Wrecked); }},
        {"page-race-won", 1, true, 6.0f,
         [](br::UIManager& ui) {
             br::LevelCompletePage::IsPlayerFirst = true;
             ui.ShowLevelComplete();
         }},
        {"race-crash",
         1,
         false,
         6.0f,
         [](br::UIManager&) {
             if (br::CrashFeedback* crash = br::CrashFeedback::Obj.Get()) crash->Crash(1.0f);
         },
         0.0f,
         {},
         {},
         0.1f},
    };
    int failed = 0;
    for (const auto& [w, h] : sizes) {
        if (!TakeGhost(w, h, folder)) {
            std::fprintf(stderr, "could not take race-ghost at %dx%d\n", w, h);
            ++failed;
        }
        for (const Shot& shot : shots) {
            if (!Take(shot, w, h, folder)) {
                std::fprintf(stderr, "could not take %s at %dx%d\n", shot.name.c_str(), w, h);
                ++failed;
            }
        }
    }
    return failed == 0 ? 0 : 1;
}
