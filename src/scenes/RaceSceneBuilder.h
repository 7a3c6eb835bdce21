#pragma once

#include <filesystem>
#include <string>

namespace br {

class GameObject;
class IngameManager;
class Scene;
class SoundManager;

// Builds the gameplay scene "Theme_1": the world (camera, light, sound), the templates of every
// track and vehicle, the level controller, the HUD and the in-game pages. The race itself
// starts from the cross-scene values the menu (or the command line) has set.
class RaceSceneBuilder {
public:
    static void Build(Scene& scene);

    // Where the track files are read from; the source tree's data/levels until set.
    static void SetLevelsDirectory(std::filesystem::path directory);
    static const std::filesystem::path& LevelsDirectory();
    // Why the last build could not load the tracks; empty when they loaded. The scene then
    // holds only a page that says so, and no race runs.
    static const std::string& TrackError();
    // Starts reading and checking the track files on a thread of its own, so a start straight
    // into a race reads them while the window opens; the next build takes what it read.
    static void PrefetchTracks();

    RaceSceneBuilder() = delete;

private:
    static void BuildTrackErrorPage(const std::string& error);
    static void BuildWorld();
    static SoundManager* BuildSound();
    static void FillTemplates(IngameManager& level);
    static void AddClicks(GameObject& canvas, const IngameManager& level, SoundManager& sound);
};

}  // namespace br
