#pragma once

namespace br {

class SoundManager;

// The sound player of the menu and race scenes: an object "SoundManager" with one child
// source per field, each holding its clip (loops as the sound bank says) and silent until a
// page asks for it. Music and jingles play in the music group, the click and the shuffle in
// the effects group; a SoundVolumes on the object applies the player's saved volumes.
class SoundManagerBuilder {
public:
    static SoundManager* Build();

    SoundManagerBuilder() = delete;
};

}  // namespace br
