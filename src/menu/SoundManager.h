#pragma once

#include "platform/core/Component.h"

namespace br {

class AudioSource;

// Plays the music tracks and jingles that the pages ask for. Each source is set in the scene
// with its clip; whether it loops is the source's own setting.
class SoundManager final : public Component {
    BR_COMPONENT(SoundManager)

public:
    // The active sound manager that pages call; empty while none is active.
    static inline Ref<SoundManager> staticscript_soundMgr;

    Ref<AudioSource> audio_menu;
    Ref<AudioSource> audio_btn;
    Ref<AudioSource> audio_levelFail;
    Ref<AudioSource> audio_levelWin;
    Ref<AudioSource> audio_ingame;
    // Level selection and garage music.
    Ref<AudioSource> audio_levelSelection;
    // Opponent-shuffle sound of the matching page.
    Ref<AudioSource> audio_multi_shuffe;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void MenuMusic();
    void LevelSelectionPage();
    // Plays only in the race scene.
    void InGameMusic();
    void LevelWin();
    void LevelFail();
    void MultiShuffleSound();
    void ButtonSound();
};

}  // namespace br
