/*
 * Hands its own object to the engine as it wakes.
 */
#include "state/DontDestroyOnLoad.h"

#include "platform/core/Engine.h"

namespace br {

void DontDestroyOnLoad::Awake() {
    Engine::Get().DontDestroyOnLoad(*gameObject());
}

}  // namespace br
