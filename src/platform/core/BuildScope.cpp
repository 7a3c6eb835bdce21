/*
 * Nesting is counted in Engine, so a scope stores nothing itself.
 */
#include "platform/core/BuildScope.h"

#include "platform/core/Engine.h"

namespace br {

BuildScope::BuildScope() {
    Engine::Get().BeginBuild();
}

BuildScope::~BuildScope() {
    Engine::Get().EndBuild();
}

}  // namespace br
