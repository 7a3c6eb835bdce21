#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace br {

class AudioClip;

// Every sound of the game, synthesized at start-up so no sound files ship. Clips are
// looked up by the names in ClipNames.h; they are made in the background, and asking for one
// waits until it is ready.
class SoundBank {
public:
    struct Entry {
        std::shared_ptr<const AudioClip> clip;
        // Made to repeat seamlessly (music, engines, siren, shuffle, horn, tyres).
        bool loop = false;
    };

    // Starts making every clip, once; later calls keep the clips already made.
    static void Load();
    static void Unload();
    static bool loaded();
    // The clip, or null when the name is unknown or nothing is loaded.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    static bool IsLoop(std::string_view name);
    static const std::vector<Entry>& All();

    // Writes every clip as a 16-bit WAV file into `folder`; false on a write error.
    static bool WriteWavFiles(const std::string& folder);
};

}  // namespace br
