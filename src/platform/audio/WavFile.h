#pragma once

#include <string>

namespace br {

class AudioClip;

// Writes clips as 16-bit PCM WAV, for listening to them outside the game.
class WavFile {
public:
    static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace br
