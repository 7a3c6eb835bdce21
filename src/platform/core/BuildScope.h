#pragma once

namespace br {

// Holds lifecycle calls back while a builder sets up objects: the Awake and OnEnable calls
// of everything made inside wait until the outermost scope closes, so every field can be set
// first. Scopes nest. It pairs Engine::BeginBuild with EndBuild on every way out.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace br
