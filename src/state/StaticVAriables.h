#pragma once

namespace br {

// Values that last for one launch and are never saved.
class StaticVAriables {
public:
    // Sound flag of the in-scene sound toggle; every launch starts with sound on.
    static inline bool sv_bsound = true;

    StaticVAriables() = delete;
};

}  // namespace br
