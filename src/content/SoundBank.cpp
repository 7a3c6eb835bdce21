#include "content/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <future>
#include <thread>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "content/ClipNames.h"
#include "content/VehicleClips.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"

namespace br {
namespace {

// 32 kHz keeps everything up to the hats audible and start-up synthesis quick.
constexpr int Rate = 32000;

// A clip that is being made or has been made.
struct Slot {
    std::string_view name;
    bool loop = false;
    std::shared_future<std::shared_ptr<const AudioClip>> clip;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

// Every clip, once all are made; filled on the first call to All().
std::vector<SoundBank::Entry>& Entries() {
    static std::vector<SoundBank::Entry> entries;
    return entries;
}

// The thread that starts the clip makers; joined by Unload, or at exit when no one unloaded.
struct StarterThread {
    std::thread thread;
    ~StarterThread() {
        if (thread.joinable()) thread.join();
    }
};

std::thread& Starter() {
    static StarterThread starter;
    return starter.thread;
}

// Lowers the calling thread's priority; the threads it starts inherit it.
void YieldToOtherThreads() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

// One clip maker per core this process may run on, less the one the caller keeps; at least one.
std::size_t MakerCount() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return static_cast<std::size_t>(std::max(1, CPU_COUNT(&cores) - 1));
}

const Slot* Find(std::string_view name) {
    for (const Slot& slot : Slots()) {
        if (slot.name == name) return &slot;
    }
    return nullptr;
}

struct Note {
    float beat;
    float beats;
    int midi;
};

struct Chord {
    int root;  // MIDI note of the root in the bass octave
    bool minor;
};

enum class Voice { Pluck, Bell, Lead };

// A short looping tune: one chord per bar, a melody, bass and drums.
struct Song {
    float bpm;
    std::vector<Chord> chords;
    std::vector<Note> melody;
    Voice lead;
    float leadGain;
    // Drums: kick and snare per beat of a bar (1 = hit), hats on every eighth.
    std::vector<int> kicks;
    std::vector<int> snares;
    float hatGain;
    bool drivingBass;  // eighth-note bass instead of root and fifth
};

// One half of a song: the harmony (pads and bass) or the rest (drums and melody). The two
// halves are made side by side and summed.
std::vector<float> RenderSongPart(const Song& song, bool harmony) {
    const float beat = 60.0f / song.bpm;
    const int bars = static_cast<int>(song.chords.size());
    ClipSynth synth(Rate, bars * 4 * beat, true);
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = song.chords[static_cast<std::size_t>(bar)];
        const float barStart = bar * 4 * beat;
        if (!harmony) {
            for (int b = 0; b < 4; ++b) {
                const float at = barStart + b * beat;
                if (song.kicks[static_cast<std::size_t>(b)]) synth.Kick(at, 0.5f);
                if (song.snares[static_cast<std::size_t>(b)]) synth.Snare(at, 0.22f);
                if (song.hatGain > 0.0f) {
                    synth.HiHat(at, song.hatGain);
                    synth.HiHat(at + 0.5f * beat, song.hatGain * 0.6f);
                }
            }
            continue;
        }
        const int third = chord.minor ? 3 : 4;
        // Pad chord one octave and a bit above the bass.
        for (int interval : {12, 12 + third, 19}) {
            synth.Pad(barStart, 4 * beat, ClipSynth::Note(chord.root + interval), 0.05f);
        }
        if (song.drivingBass) {
            for (int e = 0; e < 8; ++e) {
                const int midi = chord.root + (e % 2 == 1 ? 12 : 0);
                synth.Bass(barStart + e * 0.5f * beat, 0.45f * beat, ClipSynth::Note(midi), 0.28f);
            }
        } else {
            synth.Bass(barStart, 1.8f * beat, ClipSynth::Note(chord.root), 0.32f);
            synth.Bass(barStart + 2 * beat, 0.9f * beat, ClipSynth::Note(chord.root + 7), 0.26f);
            synth.Bass(barStart + 3 * beat, 0.9f * beat, ClipSynth::Note(chord.root + 12), 0.22f);
        }
    }
    if (!harmony) {
        for (const Note& note : song.melody) {
            const float at = note.beat * beat;
            const float length = note.beats * beat;
            const float f = ClipSynth::Note(note.midi);
            switch (song.lead) {
                case Voice::Pluck:
                    synth.Pluck(at, length + 0.3f * beat, f, song.leadGain);
                    break;
                case Voice::Bell:
                    synth.Bell(at, length + 0.5f * beat, f, song.leadGain);
                    break;
                case Voice::Lead:
                    synth.Lead(at, length * 0.95f, f, song.leadGain, 0.004f);
                    break;
            }
        }
    }
    return std::move(synth.samples());
}

std::shared_ptr<const AudioClip> RenderSong(std::string_view name, const Song& song) {
    auto harmony = std::async(std::launch::async, RenderSongPart, std::cref(song), true);
    std::vector<float> samples = RenderSongPart(song, false);
    const std::vector<float> pads = harmony.get();
    for (std::size_t i = 0; i < samples.size() && i < pads.size(); ++i) samples[i] += pads[i];
    ClipSynth mix(Rate, 0.0f, true);
    mix.samples() = std::move(samples);
    mix.Normalize(0.8f);
    return mix.Finish(std::string(name));
}

// Main menu: relaxed C major, plucked melody.
Song MenuSong() {
    return Song{96.0f,
                {{48, false}, {45, true}, {41, false}, {43, false}},
                {{0, 1, 76},
                 {1, 1, 79},
                 {2, 1.5f, 84},
                 {3.5f, 0.5f, 83},
                 {4, 1, 81},
                 {5, 1, 76},
                 {6, 1, 72},
                 {7, 1, 76},
                 {8, 1, 77},
                 {9, 1, 81},
                 {10, 1, 84},
                 {11, 1, 81},
                 {12, 1.5f, 79},
                 {13.5f, 0.5f, 77},
                 {14, 1, 76},
                 {15, 1, 74}},
                Voice::Pluck,
                0.55f,
                {1, 0, 1, 0},
                {0, 1, 0, 1},
                0.08f,
                false};
}

// Level selection and garage: G major, bell melody over a plucked arpeggio feel.
Song LevelSelectionSong() {
    Song song{112.0f,
              {{43, false}, {40, true}, {48, false}, {50, false}},
              {{0, 2, 83},
               {2, 2, 86},
               {4, 3, 83},
               {7, 1, 79},
               {8, 2, 76},
               {10, 2, 79},
               {12, 2, 78},
               {14, 2, 81}},
              Voice::Bell,
              0.35f,
              {1, 0, 1, 1},
              {0, 1, 0, 1},
              0.1f,
              false};
    // Eighth-note arpeggio an octave under the bells.
    const int arpeggio[4][4] = {
        {67, 71, 74, 71}, {64, 67, 71, 67}, {60, 64, 67, 64}, {62, 66, 69, 66}};
    for (int bar = 0; bar < 4; ++bar) {
        for (int e = 0; e < 8; ++e) {
            song.melody.push_back({bar * 4 + e * 0.5f, 0.5f, arpeggio[bar][e % 4]});
        }
    }
    return song;
}

// Race: A minor at 150 bpm, square lead, driving bass and four-on-the-floor.
Song RaceSong() {
    return Song{
        150.0f,
        {{45, true},
         {41, false},
         {48, false},
         {43, false},
         {45, true},
         {41, false},
         {43, false},
         {40, false}},
        {{0, 0.5f, 69},     {0.5f, 0.5f, 72},  {1, 1, 76},        {2, 0.5f, 74}, {2.5f, 0.5f, 72},
         {3, 1, 69},        {4, 0.5f, 72},     {4.5f, 0.5f, 69},  {5, 1, 77},    {6, 1, 76},
         {7, 1, 72},        {8, 0.5f, 76},     {8.5f, 0.5f, 79},  {9, 1, 84},    {10, 0.5f, 83},
         {10.5f, 0.5f, 79}, {11, 1, 76},       {12, 1, 74},       {13, 1, 79},   {14, 1, 83},
         {15, 1, 86},       {16, 1.5f, 88},    {17.5f, 0.5f, 86}, {18, 1, 84},   {19, 1, 81},
         {20, 1.5f, 84},    {21.5f, 0.5f, 81}, {22, 1, 77},       {23, 1, 81},   {24, 1, 83},
         {25, 1, 86},       {26, 1, 79},       {27, 1, 83},       {28, 2, 80},   {30, 1, 83},
         {31, 1, 76}},
        Voice::Lead,
        0.3f,
        {1, 1, 1, 1},
        {0, 1, 0, 1},
        0.12f,
        true};
}

// A 1 s loop of a diesel idle: harmonics of a 32 Hz firing rate, a slow throb and a little
// filtered rumble. Every frequency has whole cycles in the loop, so it repeats seamlessly;
// pitch on the source raises the revs.
std::shared_ptr<const AudioClip> EngineLoop() {
    ClipSynth synth(Rate, 1.0f, true);
    std::vector<float>& out = synth.samples();
    const std::size_t n = out.size();
    const float amplitudes[8] = {1.0f, 0.7f, 0.55f, 0.3f, 0.35f, 0.15f, 0.12f, 0.08f};
    const float phases[8] = {0.0f, 0.13f, 0.41f, 0.27f, 0.66f, 0.05f, 0.9f, 0.33f};
    // Rumble: noise through a one-pole low-pass, run round the loop twice so its end
    // state flows into its start.
    std::vector<float> rumble(n);
    std::uint32_t seed = 12345u;
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        rumble[i] = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
    }
    float low = 0.0f;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            low += 0.02f * (rumble[i] - low);
            if (pass == 1) rumble[i] = low;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);  // turns of the loop
        float s = 0.0f;
        for (int h = 0; h < 8; ++h) {
            const float turns = t * 32.0f * static_cast<float>(h + 1) + phases[h];
            s += amplitudes[h] * ClipSynth::Sine(turns - std::floor(turns));
        }
        const float throbTurns = t * 4.0f;
        const float throb = 0.8f + 0.2f * ClipSynth::Sine(throbTurns - std::floor(throbTurns));
        out[i] = s * throb + 2.5f * rumble[i];
    }
    synth.Normalize(0.7f);
    return synth.Finish(std::string(ClipNames::EngineLoop));
}

// Police two-tone: high and low tones, half a second each, joined by short wailing glides.
// The frequencies are trimmed so the loop holds a whole number of cycles.
std::shared_ptr<const AudioClip> Siren() {
    constexpr float Seconds = 2.0f;
    ClipSynth synth(Rate, Seconds, true);
    std::vector<float>& out = synth.samples();
    const std::size_t n = out.size();
    const float high = 960.0f;
    const float lowTone = 770.0f;
    const float glide = 0.06f;
    auto frequency = [&](float t) {
        const float inTone = std::fmod(t, 1.0f);
        const bool isHigh = inTone < 0.5f;
        const float local = std::fmod(inTone, 0.5f);
        const float from = isHigh ? lowTone : high;
        const float to = isHigh ? high : lowTone;
        if (local < glide) return from + (to - from) * (local / glide);
        return to;
    };
    double cycles = 0.0;
    for (std::size_t i = 0; i < n; ++i) cycles += frequency(static_cast<float>(i) / Rate) / Rate;
    const double trim = std::round(cycles) / cycles;
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const float p = static_cast<float>(phase);
        out[i] = ClipSynth::Sine(p) + 0.3f * ClipSynth::Sine(std::fmod(p * 3.0f, 1.0f)) +
                 0.12f * ClipSynth::Sine(std::fmod(p * 5.0f, 1.0f));
        phase += frequency(static_cast<float>(i) / Rate) * trim / Rate;
        phase -= std::floor(phase);
    }
    synth.Normalize(0.6f);
    return synth.Finish(std::string(ClipNames::Siren));
}

std::shared_ptr<const AudioClip> WinJingle() {
    ClipSynth synth(Rate, 2.4f, false);
    const int rise[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        synth.Bell(i * 0.12f, i == 3 ? 1.9f : 0.5f, ClipSynth::Note(rise[i]), 0.45f);
    synth.Bell(0.6f, 0.9f, ClipSynth::Note(91), 0.2f);
    synth.Bell(0.72f, 1.2f, ClipSynth::Note(96), 0.15f);
    for (int midi : {60, 64, 67, 72}) synth.Pad(0.36f, 1.9f, ClipSynth::Note(midi), 0.06f);
    synth.Bass(0.36f, 1.6f, ClipSynth::Note(48), 0.35f);
    synth.Kick(0.36f, 0.5f);
    synth.Snare(0.36f, 0.25f);
    synth.Normalize(0.8f);
    return synth.Finish(std::string(ClipNames::WinJingle));
}

// The classic sad descent, with a wobble on the last note.
std::shared_ptr<const AudioClip> FailJingle() {
    ClipSynth synth(Rate, 2.5f, false);
    const int fall[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        synth.Lead(i * 0.4f, 0.36f, ClipSynth::Note(fall[i]), 0.4f);
        synth.Bass(i * 0.4f, 0.36f, ClipSynth::Note(fall[i] - 24), 0.3f);
    }
    synth.Lead(1.2f, 1.2f, ClipSynth::Note(64), 0.4f, 0.02f);
    synth.Bass(1.2f, 1.2f, ClipSynth::Note(40), 0.3f);
    synth.Normalize(0.75f);
    return synth.Finish(std::string(ClipNames::FailJingle));
}

std::shared_ptr<const AudioClip> ButtonClick() {
    ClipSynth synth(Rate, 0.08f, false);
    synth.Sweep(0.0f, 0.06f, 2300.0f, 1300.0f, 0.8f);
    synth.HiHat(0.0f, 0.5f);
    synth.Normalize(0.7f);
    return synth.Finish(std::string(ClipNames::ButtonClick));
}

// Ten quick ticks a second rising through a pentatonic run, looped while pictures shuffle.
std::shared_ptr<const AudioClip> OpponentShuffle() {
    ClipSynth synth(Rate, 1.0f, true);
    const int run[] = {72, 74, 76, 79, 81, 84, 81, 79, 76, 74};
    for (int i = 0; i < 10; ++i) {
        synth.Bell(i * 0.1f, 0.09f, ClipSynth::Note(run[i]), 0.45f);
        synth.HiHat(i * 0.1f, 0.4f);
    }
    synth.Normalize(0.7f);
    return synth.Finish(std::string(ClipNames::OpponentShuffle));
}

}  // namespace

void SoundBank::Load() {
    if (!Slots().empty()) return;
    using Make = std::shared_ptr<const AudioClip> (*)();
    struct Job {
        std::string_view name;
        Make make;
        bool loop;
    };
    const Job jobs[] = {
        {ClipNames::RaceMusic, [] { return RenderSong(ClipNames::RaceMusic, RaceSong()); }, true},
        {ClipNames::MenuMusic, [] { return RenderSong(ClipNames::MenuMusic, MenuSong()); }, true},
        {ClipNames::LevelSelectionMusic,
         [] { return RenderSong(ClipNames::LevelSelectionMusic, LevelSelectionSong()); }, true},
        {ClipNames::EngineLoop, EngineLoop, true},
        {ClipNames::Siren, Siren, true},
        {ClipNames::WinJingle, WinJingle, false},
        {ClipNames::FailJingle, FailJingle, false},
        {ClipNames::ButtonClick, ButtonClick, false},
        {ClipNames::OpponentShuffle, OpponentShuffle, true},
        {ClipNames::BusEngine, [] { return VehicleClips::BusEngine(Rate); }, true},
        {ClipNames::Crash, [] { return VehicleClips::Crash(Rate); }, false},
        {ClipNames::Horn, [] { return VehicleClips::Horn(Rate); }, true},
        {ClipNames::TyreSkid, [] { return VehicleClips::TyreSkid(Rate); }, true},
    };
    // The clips share nothing, so they are made side by side, in the order above, while
    // start-up goes on; asking for a clip waits only for that one. The makers yield to every
    // other thread and leave one core to the caller, so on a machine with few cores they fill
    // the time the window and the scene leave rather than slowing them. One thread lowers its
    // priority and starts them, so they are born yielding and the caller goes on at once.
    auto promises = std::make_shared<std::vector<std::promise<std::shared_ptr<const AudioClip>>>>(
        std::size(jobs));
    std::vector<Make> makes;
    for (std::size_t i = 0; i < std::size(jobs); ++i) {
        Slots().push_back({jobs[i].name, jobs[i].loop, (*promises)[i].get_future().share()});
        makes.push_back(jobs[i].make);
    }
    Starter() = std::thread([promises, makes = std::move(makes)] {
        YieldToOtherThreads();
        std::atomic<std::size_t> next{0};
        const auto makeInTurn = [&] {
            for (std::size_t i = next++; i < makes.size(); i = next++) {
                try {
                    (*promises)[i].set_value(makes[i]());
                } catch (...) {
                    (*promises)[i].set_exception(std::current_exception());
                }
            }
        };
        std::vector<std::thread> makers(std::min(MakerCount(), makes.size()) - 1);
        for (std::thread& maker : makers) maker = std::thread(makeInTurn);
        makeInTurn();
        for (std::thread& maker : makers) maker.join();
    });
}

void SoundBank::Unload() {
    // Clips still being made finish first.
    for (const Slot& slot : Slots()) slot.clip.wait();
    if (Starter().joinable()) Starter().join();
    Slots().clear();
    Entries().clear();
}

bool SoundBank::loaded() {
    return !Slots().empty();
}

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) {
    const Slot* slot = Find(name);
    return slot ? slot->clip.get() : nullptr;
}

bool SoundBank::IsLoop(std::string_view name) {
    const Slot* slot = Find(name);
    return slot && slot->loop;
}

const std::vector<SoundBank::Entry>& SoundBank::All() {
    if (Entries().size() != Slots().size()) {
        Entries().clear();
        for (const Slot& slot : Slots()) Entries().push_back({slot.clip.get(), slot.loop});
    }
    return Entries();
}

bool SoundBank::WriteWavFiles(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = !error;
    for (const Entry& entry : All()) {
        const std::string path =
            (std::filesystem::path(folder) / (entry.clip->name() + ".wav")).string();
        if (!WavFile::Write(path, *entry.clip)) {
            Log::Errorf("-- could not write {}", path);
            ok = false;
        }
    }
    return ok;
}

}  // namespace br
