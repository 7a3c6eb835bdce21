/*
 * Holds one current sky for the whole process, which starts as the Day preset and is replaced by
 * value through Set or Reset. The presets are a constant table, and choosing one copies its row
 * into the current sky.
 */
#include "platform/render/Sky.h"

#include <array>

namespace br {
namespace {

const std::array<SkyMaterial, Sky::PresetCount>& Presets() {
    // The rows must stay in the order of the Preset enum, since the index picks the row directly.
    static const std::array<SkyMaterial, Sky::PresetCount> presets = {{
        {"Day",
         {0.22f, 0.48f, 0.86f, 1.0f},
         {0.72f, 0.84f, 0.95f, 1.0f},
         {0.42f, 0.45f, 0.42f, 1.0f},
         {1.0f, 0.98f, 0.92f, 1.0f},
         {1.0f, 1.0f, 1.0f, 1.0f},
         {0.72f, 0.84f, 0.95f, 1.0f},
         180.0f,
         700.0f},
        {"Dusk",
         {0.2f, 0.18f, 0.42f, 1.0f},
         {0.98f, 0.56f, 0.3f, 1.0f},
         {0.3f, 0.22f, 0.22f, 1.0f},
         {1.0f, 0.62f, 0.38f, 1.0f},
         {0.85f, 0.7f, 0.7f, 1.0f},
         {0.86f, 0.55f, 0.4f, 1.0f},
         140.0f,
         550.0f},
        {"Night",
         {0.01f, 0.02f, 0.07f, 1.0f},
         {0.08f, 0.11f, 0.22f, 1.0f},
         {0.04f, 0.04f, 0.06f, 1.0f},
         {0.35f, 0.4f, 0.6f, 1.0f},
         {0.45f, 0.5f, 0.7f, 1.0f},
         {0.06f, 0.08f, 0.16f, 1.0f},
         90.0f,
         420.0f},
    }};
    return presets;
}

// Never destroyed: an Engine::Reset at exit still puts it back after other statics have gone.
SkyMaterial& Current() {
    static SkyMaterial& current = *new SkyMaterial(Presets()[Sky::Day]);
    return current;
}

}  // namespace

const SkyMaterial& Sky::PresetMaterial(int index) {
    const int count = PresetCount;
    // The second modulo brings negative remainders back into range: with three presets, -1 gives
    // -1 + 3 = 2 (Night), and 4 gives 1 (Dusk).
    return Presets()[static_cast<std::size_t>(((index % count) + count) % count)];
}

void Sky::Set(int index) {
    Current() = PresetMaterial(index);
}

void Sky::Set(const SkyMaterial& material) {
    Current() = material;
}

const SkyMaterial& Sky::current() {
    return Current();
}

void Sky::Reset() {
    Set(Day);
}

}  // namespace br
