/*
 * Assembles the sound object from one recipe: AddSource turns a field name and a clip name into a
 * child source, and Build stores the returned pointer in the SoundManager field of the same name.
 * Sources fall into the music group unless the call names the effects group. SoundVolumes goes on
 * last, once the sources already hang under the object.
 */
#include "scenes/SoundManagerBuilder.h"

#include <string_view>

#include "content/ClipNames.h"
#include "content/SoundBank.h"
#include "menu/SoundManager.h"
#include "menu/SoundVolumes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace br {
namespace {

// The sound bank settles both the clip and whether it loops, so a caller passes just the clip's
// name. The field name becomes the child's name.
AudioSource* AddSource(Transform* parent, const char* field, std::string_view clip,
                       AudioGroup group = AudioGroup::Music) {
    GameObject* object = GameObject::Create(field, parent);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(clip);
    source->loop = SoundBank::IsLoop(clip);
    source->playOnAwake = false;
    source->group = group;
    return source;
}

}  // namespace

SoundManager* SoundManagerBuilder::Build() {
    GameObject* object = GameObject::Create("SoundManager");
    auto* sound = object->AddComponent<SoundManager>();
    Transform* parent = object->transform();
    sound->audio_menu = AddSource(parent, "audio_menu", ClipNames::MenuMusic);
    sound->audio_btn = AddSource(parent, "audio_btn", ClipNames::ButtonClick, AudioGroup::Effects);
    sound->audio_levelFail = AddSource(parent, "audio_levelFail", ClipNames::FailJingle);
    sound->audio_levelWin = AddSource(parent, "audio_levelWin", ClipNames::WinJingle);
    sound->audio_ingame = AddSource(parent, "audio_ingame", ClipNames::RaceMusic);
    sound->audio_levelSelection =
        AddSource(parent, "audio_levelSelection", ClipNames::LevelSelectionMusic);
    sound->audio_multi_shuffe =
        AddSource(parent, "audio_multi_shuffe", ClipNames::OpponentShuffle, AudioGroup::Effects);
    // The player's music and effects volumes apply from the scene's start.
    object->AddComponent<SoundVolumes>();
    return sound;
}

}  // namespace br
