#pragma once

namespace br {

// The two mix groups a source belongs to, each with its own volume under the master volume:
// sound effects (engines, clicks, crashes) and music (tunes and jingles).
enum class AudioGroup { Effects = 0, Music = 1 };

inline constexpr int AudioGroupCount = 2;

}  // namespace br
