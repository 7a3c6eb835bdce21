#pragma once

namespace br {

// Builds GL shader programs from GLSL sources; needs a current GL context.
class GlProgram {
public:
    // Compiles both stages and links them; the program's GL name, or 0 (with the compiler's
    // or linker's message in the log) when either fails.
    static unsigned Link(const char* vertexSource, const char* fragmentSource);

    GlProgram() = delete;
};

}  // namespace br
