/*
 * Compiles a vertex and a fragment shader and links them into one program, logging the driver's
 * message and returning 0 on failure.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include "platform/core/Log.h"

namespace br {
namespace {

// Returns a shader the caller must delete, or 0 after deleting the failed one itself.
GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Errorf("--- shader did not compile: {}", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned GlProgram::Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so errors in both reach the log in one run; the
    // one that succeeded is freed here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion and frees them along with the program, so this
    // holds for either link result.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Errorf("--- shader did not link: {}", log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace br
