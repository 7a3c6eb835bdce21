#pragma once

#include <string>

#include "platform/core/Math.h"

namespace br {

// A sky as a vertical gradient, with the tint it gives the sun and the fog that fades far
// geometry into the horizon.
struct SkyMaterial {
    std::string name;
    Color top;
    Color horizon;
    Color ground;
    // Multiplies the directional light's colour.
    Color sunTint{1.0f, 1.0f, 1.0f, 1.0f};
    // Multiplies the ambient colour.
    Color ambientTint{1.0f, 1.0f, 1.0f, 1.0f};
    Color fogColor;
    float fogStart = 150.0f;
    float fogEnd = 600.0f;
};

// The scene's sky: one of the presets (day, dusk, night) or any sky material the level sets.
class Sky {
public:
    enum Preset { Day = 0, Dusk = 1, Night = 2, PresetCount = 3 };

    static const SkyMaterial& PresetMaterial(int index);
    // Picks a preset; indices outside the list wrap round, so any level number works.
    static void Set(int index);
    static void Set(const SkyMaterial& material);
    static const SkyMaterial& current();
    // Back to the day sky.
    static void Reset();
};

}  // namespace br
