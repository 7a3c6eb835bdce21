/*
 * Draws one frame per Render call: the render queue is built from the camera's frustum, its
 * instance matrices are uploaded, and then solid batches, sky and additive batches are drawn in
 * that order. With a render scale below 1 this happens in a smaller offscreen target that is
 * stretched over the window before the overlays. Meshes and textures are copied to the GPU on
 * first use, found again by id, refreshed when their revision changes and freed after a long time
 * unused. A GL context must be current from construction to destruction, and the passes share GL
 * state, so each puts back what the next one needs.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Sky.h"
#include "platform/render/Texture.h"

namespace br {
namespace {

// Locations 0 to 3 belong to the mesh's own vertex data, so the matrix follows directly after
// them.
constexpr GLuint InstanceAttribute = 4;  // a mat4 takes locations 4 to 7
// GPU copies unused for this many frames are freed.
constexpr long long EvictAfterFrames = 600;

// GL names for one mesh and the revision they were filled from. A vao of 0 marks an entry that has
// just been created and has no GL objects yet.
struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
    std::uint64_t revision = 0;
    long long lastUsed = 0;
};

// The texture counterpart of GpuMesh, where a name of 0 marks the new entry.
struct GpuTexture {
    GLuint name = 0;
    std::uint64_t revision = 0;
    long long lastUsed = 0;
};

// Looks for the names of Mesa's CPU renderers anywhere in the string, because drivers add version
// details around them. A null name counts as hardware.
bool IsSoftwareRasterizer(const char* name) {
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "SWR"));
}

// Uploads mip levels 1 and below of a texture whose level 0 is in place, each texel the mean
// of the 2 x 2 above it (the last row or column repeats on odd sizes). A software rasteriser's
// glGenerateMipmap first builds a blit pipeline, which costs start-up tens of milliseconds.
void UploadMipLevels(const std::vector<std::uint8_t>& base, int width, int height) {
    // Holds the level that the next one is averaged from. It starts as a copy, so the caller's
    // pixels stay unchanged.
    std::vector<std::uint8_t> above = base;
    std::vector<std::uint8_t> level;
    // Runs until both sides are 1, giving the complete chain that mipmapped filtering requires: 5
    // x 2 is followed by 2 x 1 and 1 x 1.
    for (int mip = 1; width > 1 || height > 1; ++mip) {
        const int w = std::max(1, width / 2);
        const int h = std::max(1, height / 2);
        level.assign(static_cast<std::size_t>(w) * h * 4, 0);
        for (int y = 0; y < h; ++y) {
            // Once the height is 1, y0 is 0 and y1 is min(1, 0) = 0, so the single row is averaged
            // with itself instead of reading past the buffer.
            const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int x = 0; x < w; ++x) {
                const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
                for (int c = 0; c < 4; ++c) {
                    const auto at = [&](int tx, int ty) {
                        return static_cast<int>(
                            above[(static_cast<std::size_t>(ty) * width + tx) * 4 + c]);
                    };
                    const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                    // Adding 2 rounds to the nearest value: 10, 10, 11 and 11 sum to 42 and give
                    // 11, where plain division would give 10. Four times 255 gives 1022 / 4 = 255,
                    // so the result fits a byte.
                    level[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        // The finished level becomes the source of the next, and width and height must follow it
        // because they index that source. Swapping lets both buffers be used again.
        above.swap(level);
        width = w;
        height = h;
    }
}

Vector3 Rgb(const Color& c) {
    return Vector3(c.r, c.g, c.b);
}

}  // namespace

// The GL objects and settings that last from frame to frame. A program name of 0 means that
// program did not build, and users of the optional ones test for it.
struct GlRenderer::State {
    GLuint meshProgram = 0;
    GLuint skyProgram = 0;
    GLuint upscaleProgram = 0;
    GLint upscaleTexture = -1;
    GLuint skyVao = 0;
    GLuint instanceBuffer = 0;
    // Size in bytes of the instance buffer's storage; it grows when a frame needs more and does
    // not shrink.
    GLsizeiptr instanceCapacity = 0;
    GLuint whiteTexture = 0;
    // A value of 1 means anisotropic filtering is off.
    float maxAnisotropy = 1.0f;
    bool software = false;
    float renderScale = 1.0f;
    // Offscreen target of the scaled 3D pass, made on first use and remade on resize.
    GLuint sceneFramebuffer = 0, sceneColor = 0, sceneDepth = 0;
    int sceneWidth = 0, sceneHeight = 0;
    // Counts Render calls; the lastUsed stamps are compared with it to find stale GPU copies.
    long long frame = 0;
    // GL errors since TakeErrorCount last cleared them. Render also uses the count to limit its
    // logging.
    int errors = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    RenderQueue queue;
    std::vector<Matrix4> instances;

    // GL gives -1 for a uniform the program lacks and ignores writes to it, so two programs with
    // different uniforms can share this struct.
    struct MeshUniforms {
        GLint viewProjection, uvOffset, uvScale, mainTex, textured, color, emission, unlit,
            lightDir, lightColor, ambient, cameraPos, fogColor, fogRange;
    };
    // The per-pixel lit program, and the vertex-lit one software rasterisers use.
    GLuint vertexLitProgram = 0;
    MeshUniforms pixelLit{}, vertexLit{};
    bool useVertexLit = false;
    // The locations for the program in use, copied from one of the two sets above by DrawQueue.
    MeshUniforms mesh{};
    struct {
        GLint inverseViewProjection, top, horizon, ground, sunDir, sunColor;
    } sky{};

    GpuMesh& Upload(const Mesh& source);
    bool PrepareSceneTarget(int width, int height);
    void ReleaseSceneTarget();
    GLuint Bind(const Texture* texture);
    void Evict();
    void DrawSky(const Camera& camera, const Matrix4& viewProjection, const Vector3& lightDir,
                 const Vector3& sunColor);
    // Uploads this frame's instance matrices.
    void UploadInstances();
    // Draws the solid batches, or the additive ones over everything drawn so far.
    void DrawQueue(bool additive, const Matrix4& viewProjection, const Vector3& cameraPos,
                   const Vector3& lightDir, const Vector3& lightColor, const Vector3& ambient,
                   RenderStats& stats);
};

// A program that fails to link stays 0 and construction carries on; the caller learns through
// ready() whether a scene can be drawn.
GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.meshProgram = GlProgram::Link(GlShaders::MeshVertex, GlShaders::MeshFragment);
    s.skyProgram = GlProgram::Link(GlShaders::SkyVertex, GlShaders::SkyFragment);
    s.upscaleProgram = GlProgram::Link(GlShaders::UpscaleVertex, GlShaders::UpscaleFragment);
    if (s.upscaleProgram) s.upscaleTexture = glGetUniformLocation(s.upscaleProgram, "uScene");
    s.vertexLitProgram =
        GlProgram::Link(GlShaders::MeshVertexLitVertex, GlShaders::MeshVertexLitFragment);
    const auto locate = [](GLuint p) {
        return State::MeshUniforms{
            glGetUniformLocation(p, "uViewProjection"), glGetUniformLocation(p, "uUvOffset"),
            glGetUniformLocation(p, "uUvScale"),        glGetUniformLocation(p, "uMainTex"),
            glGetUniformLocation(p, "uTextured"),       glGetUniformLocation(p, "uColor"),
            glGetUniformLocation(p, "uEmission"),       glGetUniformLocation(p, "uUnlit"),
            glGetUniformLocation(p, "uLightDir"),       glGetUniformLocation(p, "uLightColor"),
            glGetUniformLocation(p, "uAmbient"),        glGetUniformLocation(p, "uCameraPos"),
            glGetUniformLocation(p, "uFogColor"),       glGetUniformLocation(p, "uFogRange")};
    };
    if (s.meshProgram) s.pixelLit = locate(s.meshProgram);
    if (s.vertexLitProgram) s.vertexLit = locate(s.vertexLitProgram);
    if (s.skyProgram) {
        const GLuint p = s.skyProgram;
        s.sky = {glGetUniformLocation(p, "uInverseViewProjection"),
                 glGetUniformLocation(p, "uTop"),
                 glGetUniformLocation(p, "uHorizon"),
                 glGetUniformLocation(p, "uGround"),
                 glGetUniformLocation(p, "uSunDir"),
                 glGetUniformLocation(p, "uSunColor")};
    }
    // The sky and upscale draws read no vertex buffers, but a core profile still requires some
    // vertex array to be bound, so this one stays empty.
    glGenVertexArrays(1, &s.skyVao);
    glGenBuffers(1, &s.instanceBuffer);

    // One white texel is used where a material has no texture, so the sampler still has something
    // valid to read.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, s.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and this texture has only level 0; without a
    // plain filter it would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Anisotropic filtering sharpens the road at grazing angles but is very slow in software;
    // only hardware drivers get it.
    s.software = IsSoftwareRasterizer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (!s.software && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &s.maxAnisotropy);
        // A driver that offers 16 is held to 8, while one that offers 4 keeps 4.
        s.maxAnisotropy = glm::min(s.maxAnisotropy, 8.0f);
    }
    s.renderScale = s.software ? SoftwareRenderScale : 1.0f;
    // The environment variable overrides the scale chosen from the driver. A value that does not
    // parse is logged, and the chosen scale stays.
    if (const char* text = std::getenv(RenderScaleVariable)) {
        if (const std::optional<float> scale = ParseRenderScale(text)) {
            s.renderScale = *scale;
        } else {
            Log::Errorf("--- {}=\"{}\" ignored: expected a number from {} to {}",
                        RenderScaleVariable, text, MinRenderScale, MaxRenderScale);
        }
    }
    // Flat-faced meshes light the same per vertex; that saves the fragment work a software
    // rasteriser pays for, while hardware keeps per-pixel lighting and fog.
    s.useVertexLit = s.software;
    Log::Infof("--- 3D render scale {}{}", s.renderScale,
               s.useVertexLit ? ", vertex lighting" : "");
    while (glGetError() != GL_NO_ERROR) ++s.errors;
}

// Deletes GL objects, so the context they were made in must still be current here.
GlRenderer::~GlRenderer() {
    State& s = *state_;
    for (auto& [id, m] : s.meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    for (auto& [id, t] : s.textures) glDeleteTextures(1, &t.name);
    s.ReleaseSceneTarget();
    glDeleteTextures(1, &s.whiteTexture);
    glDeleteBuffers(1, &s.instanceBuffer);
    glDeleteVertexArrays(1, &s.skyVao);
    if (s.meshProgram) glDeleteProgram(s.meshProgram);
    if (s.vertexLitProgram) glDeleteProgram(s.vertexLitProgram);
    if (s.skyProgram) glDeleteProgram(s.skyProgram);
    if (s.upscaleProgram) glDeleteProgram(s.upscaleProgram);
}

// Only the two programs a scene cannot do without count. Without the upscale program Render draws
// at full size, and without the vertex-lit one DrawQueue uses per-pixel lighting.
bool GlRenderer::ready() const {
    return state_->meshProgram && state_->skyProgram;
}

float GlRenderer::renderScale() const {
    return state_->renderScale;
}

// Not-a-number and both infinities become the maximum; other values are clamped. The next Render
// picks up the change and resizes or releases the offscreen target.
void GlRenderer::SetRenderScale(float scale) {
    state_->renderScale =
        std::isfinite(scale) ? glm::clamp(scale, MinRenderScale, MaxRenderScale) : MaxRenderScale;
}

bool GlRenderer::softwareRasterizer() const {
    return state_->software;
}

// Accepts a single number with blanks around it and nothing else, so "0.5x" is refused. Values out
// of range are refused too, not clamped as in SetRenderScale, which lets the constructor report
// them.
std::optional<float> GlRenderer::ParseRenderScale(const char* text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    const float scale = std::strtof(text, &end);
    if (end == text) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    // strtof also reads "inf" and "nan" as numbers, hence the finite test.
    if (*end != '\0' || !std::isfinite(scale)) return std::nullopt;
    if (scale < MinRenderScale || scale > MaxRenderScale) return std::nullopt;
    return scale;
}

// Reading clears the count, so each call reports only errors since the one before, and Render may
// log again.
int GlRenderer::TakeErrorCount() {
    const int errors = state_->errors;
    state_->errors = 0;
    return errors;
}

// Returns the mesh's GPU copy, creating or refilling it when needed. The reference survives later
// insertions, because an unordered_map does not move its elements, but not the entry's removal by
// Evict.
GpuMesh& GlRenderer::State::Upload(const Mesh& source) {
    GpuMesh& gpu = meshes[source.id()];
    // Stamped before the early return, so a mesh that never changes but is drawn often is not
    // evicted.
    gpu.lastUsed = frame;
    if (gpu.vao && gpu.revision == source.revision()) return gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
    }
    // Interleaved: position 3, normal 3, uv 2, colour 4.
    const std::size_t count = source.vertexCount();
    std::vector<float> data;
    data.reserve(count * 12);
    const bool hasColors = !source.colors().empty();
    // Normals and uvs are read at every vertex index, so both must have vertexCount() entries, and
    // so must colours unless there are none at all.
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& p = source.positions()[i];
        const Vector3& n = source.normals()[i];
        const Vector2& uv = source.uvs()[i];
        const Color c = hasColors ? source.colors()[i] : Color{};
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // Twelve 4-byte floats make a stride of 48 bytes. The attributes begin at floats 0, 3, 6 and
    // 8, which are bytes 0, 12, 24 and 32.
    const GLsizei stride = 12 * sizeof(float);
    const GLint sizes[4] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[a]);
    }
    // The vertex array remembers its index buffer, so this binding has to be made while gpu.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(source.indices().size() * sizeof(std::uint32_t)),
                 source.indices().data(), GL_STATIC_DRAW);
    // A divisor of 1 moves these attributes on once per instance instead of once per vertex. Their
    // pointers are left to DrawQueue, because the offset differs from batch to batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(InstanceAttribute + column);
        glVertexAttribDivisor(InstanceAttribute + column, 1);
    }
    gpu.indexCount = static_cast<GLsizei>(source.indices().size());
    gpu.revision = source.revision();
    return gpu;
}

// Returns the name to use and uploads the pixels first if they are new or changed. An up-to-date
// texture is not bound here, so the caller must bind the returned name itself.
GLuint GlRenderer::State::Bind(const Texture* texture) {
    if (!texture || texture->pixels().empty()) return whiteTexture;
    GpuTexture& gpu = textures[texture->id()];
    gpu.lastUsed = frame;
    if (gpu.name && gpu.revision == texture->revision()) return gpu.name;
    if (!gpu.name) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    const GLint wrap = texture->repeat() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // This filter reads smaller mip levels, so the whole chain must exist. Nearest filtering reads
    // level 0 alone and skips that work.
    if (texture->filter() == Texture::Filter::Linear) {
        if (software) {
            UploadMipLevels(texture->pixels(), texture->width(), texture->height());
        } else {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        // Bilinear within the nearest mip level: trilinear costs a software rasteriser dearly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        if (maxAnisotropy > 1.0f) {
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, maxAnisotropy);
        }
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    gpu.revision = texture->revision();
    return gpu.name;
}

// Makes the offscreen target match the given size. An unchanged size costs nothing; a new one
// keeps the GL names and replaces only the storage behind them. False means the caller must draw
// to the window.
bool GlRenderer::State::PrepareSceneTarget(int width, int height) {
    if (sceneFramebuffer && sceneWidth == width && sceneHeight == height) return true;
    if (!sceneFramebuffer) {
        glGenFramebuffers(1, &sceneFramebuffer);
        glGenTextures(1, &sceneColor);
        glGenRenderbuffers(1, &sceneDepth);
    }
    glBindTexture(GL_TEXTURE_2D, sceneColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping stops the linear stretch from blending pixels at one edge with those at the
    // opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Errorf("--- offscreen scene target incomplete (0x{:x}); drawing at full size",
                    static_cast<unsigned>(status));
        // Besides freeing the target, the scale goes back to 1 so that later frames do not repeat
        // the failing attempt, until SetRenderScale lowers it again.
        ReleaseSceneTarget();
        renderScale = 1.0f;
        return false;
    }
    sceneWidth = width;
    sceneHeight = height;
    return true;
}

void GlRenderer::State::ReleaseSceneTarget() {
    if (!sceneFramebuffer) return;
    glDeleteFramebuffers(1, &sceneFramebuffer);
    glDeleteTextures(1, &sceneColor);
    glDeleteRenderbuffers(1, &sceneDepth);
    // Zeroed names make the next PrepareSceneTarget create new objects, and make a second release
    // return at once.
    sceneFramebuffer = sceneColor = sceneDepth = 0;
    sceneWidth = sceneHeight = 0;
}

// Render calls this every 120 frames, so a copy goes 600 to 719 frames after its last use: one
// last used in frame 50 is kept at frame 600 (550 unused) and freed at 720 (670 unused). If it is
// needed again, Upload or Bind makes a new one.
void GlRenderer::State::Evict() {
    std::erase_if(meshes, [this](const auto& entry) {
        const GpuMesh& m = entry.second;
        if (frame - m.lastUsed < EvictAfterFrames) return false;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
        return true;
    });
    std::erase_if(textures, [this](const auto& entry) {
        if (frame - entry.second.lastUsed < EvictAfterFrames) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

void GlRenderer::State::DrawSky(const Camera& camera, const Matrix4& viewProjection,
                                const Vector3& lightDir, const Vector3& sunColor) {
    (void)camera;
    const SkyMaterial& sky = Sky::current();
    // Depth stays on: the triangle lies on the far plane and fills only what is still clear.
    glDepthFunc(GL_LEQUAL);
    // A single triangle covers the screen, and with culling off its winding does not matter.
    glDisable(GL_CULL_FACE);
    // Without depth writes the buffer keeps only the solid surfaces, which the additive pass is
    // tested against.
    glDepthMask(GL_FALSE);
    glUseProgram(skyProgram);
    const Matrix4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(this->sky.inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
    const Vector3 top = Rgb(sky.top), horizon = Rgb(sky.horizon), ground = Rgb(sky.ground);
    glUniform3fv(this->sky.top, 1, &top.x);
    glUniform3fv(this->sky.horizon, 1, &horizon.x);
    glUniform3fv(this->sky.ground, 1, &ground.x);
    // lightDir is the way the light travels, so its opposite points to the sun. It must not be
    // zero, or normalising it would divide by zero.
    const Vector3 toSun = glm::normalize(-lightDir);
    glUniform3fv(this->sky.sunDir, 1, &toSun.x);
    glUniform3fv(this->sky.sunColor, 1, &sunColor.x);
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Puts back the state Render set up, which the additive pass builds on.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// Sends the matrices in the queue's item order, so a batch's first is also its index in the
// buffer. It has to run after the queue is built and before DrawQueue.
void GlRenderer::State::UploadInstances() {
    const auto& items = queue.items();
    if (items.empty()) return;
    instances.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) instances[i] = items[i].world;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Matrix4));
    // Doubling leaves room to grow: 100 matrices of 64 bytes need 6400 and reserve 12800, enough
    // for 200 before the size changes again.
    if (bytes > instanceCapacity) instanceCapacity = bytes * 2;
    // Fresh storage every frame, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, instanceCapacity, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

// Runs twice a frame, for solid and then additive batches, and relies on UploadInstances having
// filled the buffer. It leaves depth testing at GL_LESS, depth writes on, and blending and polygon
// offset off.
void GlRenderer::State::DrawQueue(bool additive, const Matrix4& viewProjection,
                                  const Vector3& cameraPos, const Vector3& lightDir,
                                  const Vector3& lightColor, const Vector3& ambient,
                                  RenderStats& stats) {
    const auto& batches = queue.batches();
    const auto inPass = [additive](const RenderQueue::Batch& b) { return b.additive == additive; };
    if (std::none_of(batches.begin(), batches.end(), inPass)) return;

    const SkyMaterial& sky = Sky::current();
    const bool vertexLitNow = useVertexLit && vertexLitProgram;
    // Locations belong to one program, so they must be chosen by the same condition as the program
    // below.
    mesh = vertexLitNow ? vertexLit : pixelLit;
    glUseProgram(vertexLitNow ? vertexLitProgram : meshProgram);
    glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(mesh.lightDir, 1, &lightDir.x);
    glUniform3fv(mesh.lightColor, 1, &lightColor.x);
    glUniform3fv(mesh.ambient, 1, &ambient.x);
    glUniform3fv(mesh.cameraPos, 1, &cameraPos.x);
    // Added light fades out with distance instead of into the haze.
    const Vector3 fog = additive ? Vector3(0.0f) : Rgb(sky.fogColor);
    glUniform3fv(mesh.fogColor, 1, &fog.x);
    glUniform2f(mesh.fogRange, sky.fogStart, sky.fogEnd);
    glUniform1i(mesh.mainTex, 0);
    glActiveTexture(GL_TEXTURE0);
    // Equal depths pass, so a second material on the same surface draws over the first.
    glDepthFunc(GL_LEQUAL);
    if (additive) {
        glEnable(GL_BLEND);
        // Adds colour times alpha to what is there, so the order among these batches does not
        // change the sum. Solid surfaces still hide them, but with depth writes off they do not
        // hide one another.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDepthMask(GL_FALSE);
    }

    const Material* bound = nullptr;
    float boundOffset = 0.0f;
    for (const RenderQueue::Batch& batch : batches) {
        if (!inPass(batch)) continue;
        // Neighbouring batches with the same material skip all of this, as the uniforms keep their
        // values between draws.
        if (batch.material != bound) {
            bound = batch.material;
            const Material& m = *bound;
            glUniform4f(mesh.color, m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform3f(mesh.emission, m.emissionColor.r, m.emissionColor.g, m.emissionColor.b);
            glUniform2f(mesh.uvOffset, m.mainTextureOffset.x, m.mainTextureOffset.y);
            glUniform2f(mesh.uvScale, m.mainTextureScale.x, m.mainTextureScale.y);
            glUniform1i(mesh.unlit, m.unlit ? 1 : 0);
            const GLuint texture = Bind(m.mainTexture.get());
            // Bind returns the white texture when there is no image, so comparing names tells the
            // shader whether to sample.
            glUniform1i(mesh.textured, texture != whiteTexture ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, texture);
            if (m.depthOffset != boundOffset) {
                boundOffset = m.depthOffset;
                if (boundOffset != 0.0f) {
                    glEnable(GL_POLYGON_OFFSET_FILL);
                    // Negative values pull the surface towards the viewer, so a material with a
                    // positive offset wins over a coplanar one without.
                    glPolygonOffset(-boundOffset, -boundOffset);
                } else {
                    glDisable(GL_POLYGON_OFFSET_FILL);
                }
            }
        }
        GpuMesh& gpu = Upload(*batch.mesh);
        glBindVertexArray(gpu.vao);
        // glVertexAttribPointer records whichever array buffer is bound, and Upload may have left
        // another one there, so the instance buffer is bound again for each batch.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Pointing the attributes at the batch's first matrix makes instance 0 read the right one.
        // With first = 10 the base is byte 640, and the columns start at 640, 656, 672 and 688.
        const std::size_t base = static_cast<std::size_t>(batch.first) * sizeof(Matrix4);
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttribPointer(InstanceAttribute + column, 4, GL_FLOAT, GL_FALSE,
                                  sizeof(Matrix4),
                                  reinterpret_cast<const void*>(base + column * sizeof(Vector4)));
        }
        // A sub-mesh draws its own run of the indices.
        const auto count = static_cast<GLsizei>(
            std::min<std::size_t>(batch.indexCount, static_cast<std::size_t>(gpu.indexCount)));
        // GL wants this offset in bytes: a first index of 30 gives 120.
        const auto* offset =
            reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, batch.count);
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    // Needed only when the last material drawn had an offset; otherwise it is off already.
    if (boundOffset != 0.0f) glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LESS);
    if (additive) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// The camera may be null: the window is then cleared to black and still gets its overlays.
void GlRenderer::Render(const Camera* camera, int width, int height) {
    State& s = *state_;
    ++s.frame;
    stats_ = RenderStats{};
    // A scaled 3D pass goes to the offscreen target; without a camera there is nothing to scale.
    const bool drawScene = camera && ready();
    int sceneWidth = width, sceneHeight = height;
    bool offscreen = false;
    if (drawScene && s.upscaleProgram && s.renderScale < 1.0f && width > 0 && height > 0) {
        // Rounds to the nearest pixel but never to zero: at a scale of 0.75, 1366 x 768 becomes
        // 1025 x 576.
        sceneWidth = std::max(1, static_cast<int>(std::lround(width * s.renderScale)));
        sceneHeight = std::max(1, static_cast<int>(std::lround(height * s.renderScale)));
        offscreen = s.PrepareSceneTarget(sceneWidth, sceneHeight);
        if (!offscreen) sceneWidth = width, sceneHeight = height;
    } else if (s.sceneFramebuffer && s.renderScale >= 1.0f) {
        // Frees the target once the scale is back at 1. A frame that merely lacks a camera keeps
        // it, as the scale is still below 1.
        s.ReleaseSceneTarget();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? s.sceneFramebuffer : 0);
    glViewport(0, 0, sceneWidth, sceneHeight);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // glClear obeys the depth mask, so writes must be on or the old depths would survive the
    // clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The engine's space is left-handed and the view flips z into GL's, which turns every
    // front face clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    if (!drawScene) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Uses the window's shape, not the rounded offscreen size, so the picture has the right
        // proportions after stretching.
        const float aspect = height > 0 ? static_cast<float>(width) / height : 1.0f;
        const Matrix4 viewProjection = camera->ViewProjectionMatrix(aspect);
        s.queue.Build(Frustum(viewProjection), camera->transform()->position());
        // Takes over the queue's figures, then counts draw calls from zero as they are issued.
        stats_ = s.queue.stats();
        stats_.drawCalls = 0;

        const SkyMaterial& sky = Sky::current();
        const Light* light = Light::main();
        const Vector3 lightDir =
            light ? light->direction() : glm::normalize(Vector3(-0.4f, -0.8f, 0.45f));
        const Color lightColor = light ? light->color : Color{};
        const float intensity = light ? light->intensity : 1.0f;
        const Color ambient = light ? light->ambientColor : Color{0.42f, 0.45f, 0.5f, 1.0f};
        // The products are per channel: a light of 0.5 with a tint of 0.8 and an intensity of 2
        // gives 0.8.
        const Vector3 sun = Rgb(lightColor) * Rgb(sky.sunTint) * intensity;
        const Vector3 fill = Rgb(ambient) * Rgb(sky.ambientTint);

        const Color bg = camera->backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const Vector3 eye = camera->transform()->position();
        s.UploadInstances();
        // Solids come first so the sky fills only the pixels they leave. Additive batches write no
        // depth, so a sky drawn after them would paint over them; they go last.
        s.DrawQueue(false, viewProjection, eye, lightDir, sun, fill, stats_);
        if (camera->clearSky) {
            s.DrawSky(*camera, viewProjection, lightDir, sun);
            ++stats_.drawCalls;
        }
        s.DrawQueue(true, viewProjection, eye, lightDir, sun, fill, stats_);
    }
    if (offscreen) {
        // Stretch the scene over the whole window with linear filtering; it covers every pixel,
        // so the window needs no clear.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        // Depth is of no use to a flat copy, and the window's depth buffer has not been cleared
        // this frame.
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glUseProgram(s.upscaleProgram);
        glUniform1i(s.upscaleTexture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.sceneColor);
        glBindVertexArray(s.skyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        ++stats_.drawCalls;
    }
    // Overlays come after the stretch and at window size, so a low render scale does not blur
    // them.
    stats_.drawCalls += DrawOverlays(width, height);
    if (s.frame % 120 == 0) s.Evict();
    // GL can hold several errors at once, so this reads until none is left. All are counted, but
    // logging stops once the count reaches 8, and errors from construction count towards that.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        if (s.errors++ < 8) Log::Errorf("--- GL error 0x{:x}", static_cast<unsigned>(error));
    }
}

}  // namespace br
