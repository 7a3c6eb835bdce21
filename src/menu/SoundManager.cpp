/*
 * Starts and stops audio sources on request. The menu and level selection tracks replace each
 * other, and the win and fail sounds end the race track. Callers reach the manager through a
 * static reference that OnEnable fills and OnDisable empties, while Start picks the first track
 * from the active scene's name.
 */
#include "menu/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "state/SceneNames.h"

namespace br {
namespace {

// Plays from the beginning, restarting a source that is already playing.
void PlayFromStart(const Ref<AudioSource>& source) {
    // A source that is not set is skipped, so a scene can leave out the sounds it does not use.
    if (AudioSource* s = source.Get()) s->Play();
}

void StopSource(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.Get()) s->Stop();
}

bool InScene(std::string_view name) {
    return SceneManager::GetActiveScene().name() == name;
}

}  // namespace

void SoundManager::Reflect(FieldVisitor& v) {
    v.Visit("audio_menu", audio_menu);
    v.Visit("audio_btn", audio_btn);
    v.Visit("audio_levelFail", audio_levelFail);
    v.Visit("audio_levelWin", audio_levelWin);
    v.Visit("audio_ingame", audio_ingame);
    v.Visit("audio_levelSelection", audio_levelSelection);
    v.Visit("audio_multi_shuffe", audio_multi_shuffe);
}

const OperationTable& SoundManager::Operations() const {
    static const OperationTable table = OperationTable::Of<SoundManager>({
        {"MenuMusic", &SoundManager::MenuMusic},
        {"LevelSelectionPage", &SoundManager::LevelSelectionPage},
        {"InGameMusic", &SoundManager::InGameMusic},
        {"LevelWin", &SoundManager::LevelWin},
        {"LevelFail", &SoundManager::LevelFail},
        {"MultiShuffleSound", &SoundManager::MultiShuffleSound},
        {"ButtonSound", &SoundManager::ButtonSound},
    });
    return table;
}

void SoundManager::OnEnable() {
    // The first manager to be enabled keeps the reference; another one enabled later does not take
    // it over.
    if (!staticscript_soundMgr) staticscript_soundMgr = this;
}

void SoundManager::OnDisable() {
    // Cleared whichever manager holds it.
    if (staticscript_soundMgr) staticscript_soundMgr = nullptr;
}

void SoundManager::Start() {
    // In a scene other than these two nothing starts until a method is called.
    if (InScene(SceneNames::Menu)) {
        MenuMusic();
    } else if (InScene(SceneNames::Race)) {
        InGameMusic();
    }
}

void SoundManager::MenuMusic() {
    PlayFromStart(audio_menu);
    // Stopping a track that is not playing is the usual case here, as when Start calls this in the
    // menu scene.
    StopSource(audio_levelSelection);
}

void SoundManager::LevelSelectionPage() {
    PlayFromStart(audio_levelSelection);
    StopSource(audio_menu);
}

void SoundManager::InGameMusic() {
    // Start has already checked the scene, but this method is also registered as an operation and
    // can be called from elsewhere.
    if (InScene(SceneNames::Race)) PlayFromStart(audio_ingame);
}

void SoundManager::LevelWin() {
    PlayFromStart(audio_levelWin);
    // Only the race track is stopped; the menu tracks are left as they are.
    StopSource(audio_ingame);
}

void SoundManager::LevelFail() {
    PlayFromStart(audio_levelFail);
    StopSource(audio_ingame);
}

void SoundManager::MultiShuffleSound() {
    PlayFromStart(audio_multi_shuffe);
}

void SoundManager::ButtonSound() {
    PlayFromStart(audio_btn);
}

}  // namespace br
