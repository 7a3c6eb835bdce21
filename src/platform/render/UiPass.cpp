/*
 * Draws the interface as textured triangles. Each Draw has the UiBatcher lay out vertices and
 * batches, finds a GL texture for every batch, uploads all vertices into one buffer and then draws
 * in batch order. State holds the GL objects between frames and remembers uploaded pictures by
 * texture id and revision. The batcher is given a pointer to the text cache, so the cache is
 * created before it and destroyed after it.
 */
#include "platform/render/UiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Texture.h"
#include "platform/render/UiTextCache.h"
#include "platform/ui/UiBatcher.h"

namespace br {
namespace {

// Position takes 2, texture coordinates 2 and colour 4. The attribute setup in the constructor and
// the packing in Draw must keep to the same order.
constexpr int FloatsPerVertex = 8;
// Counted in Draw calls that reach their end: about ten seconds at 60 a second.
constexpr int TextureIdleFrames = 600;

}  // namespace

struct UiPass::State {
    struct GpuTexture {
        // 0 means no GL texture exists yet, which is how Bind recognises a new map entry.
        GLuint name = 0;
        std::uint64_t revision = 0;
        int lastUsedFrame = 0;
    };

    GLuint program = 0;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLint targetLocation = -1;
    GLint textureLocation = -1;
    // A single white pixel, so that plain batches can go through the same shader program as
    // pictures.
    GLuint white = 0;
    std::unique_ptr<UiTextCache> text;
    std::unique_ptr<UiBatcher> batcher;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::vector<float> packed;
    // The texture name of each batch, at the batch's own index.
    std::vector<GLuint> names;
    int frame = 0;

    // The GL texture of a picture, uploaded on first use and after every change.
    GLuint Bind(const Texture* texture);
    // The GL texture a batch samples, or 0 when it has nothing to draw with (a text line
    // the font cannot render).
    GLuint TextureOf(const UiBatch& batch);
    // Limits drawing to a box in target pixels, or lifts the limit.
    void Scissor(const std::optional<Rect>& box);

    // The box last given to GL. It lets Scissor skip repeated boxes, and holds true only while
    // every scissor change goes through that method.
    std::optional<Rect> scissor;
};

void UiPass::State::Scissor(const std::optional<Rect>& box) {
    if (box == scissor) return;
    scissor = box;
    if (!box) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Rounded outwards so that partly covered pixels still draw: 10.4 to 20.2 becomes x = 10 and
    // width 21 - 10 = 11. The width and height stop at zero because glScissor rejects negative
    // ones.
    const auto x = static_cast<GLint>(std::floor(box->min.x));
    const auto y = static_cast<GLint>(std::floor(box->min.y));
    const auto w = static_cast<GLsizei>(std::max(0.0f, std::ceil(box->max().x) - x));
    const auto h = static_cast<GLsizei>(std::max(0.0f, std::ceil(box->max().y) - y));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
}

GLuint UiPass::State::Bind(const Texture* texture) {
    // A missing or empty picture samples white; its batch is still drawn.
    if (!texture || texture->pixels().empty()) return white;
    GpuTexture& gpu = textures[texture->id()];
    // Stamped before the early return below; otherwise a picture that never changes would be freed
    // while still in use.
    gpu.lastUsedFrame = frame;
    if (gpu.name != 0 && gpu.revision == texture->revision()) return gpu.name;
    if (gpu.name == 0) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // This specifies the whole image anew, so a picture that changed size can keep its GL name.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    const GLint filter = texture->filter() == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Interface pictures never tile: clamping keeps their edges clean.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.revision = texture->revision();
    return gpu.name;
}

GLuint UiPass::State::TextureOf(const UiBatch& batch) {
    switch (batch.kind) {
        case UiBatch::Kind::Plain:
            return white;
        case UiBatch::Kind::Picture:
            return Bind(batch.texture);
        case UiBatch::Kind::TextLine: {
            // This may render and upload the line. Only the GL name is passed on, as the cache
            // owns the Line.
            const UiTextCache::Line* line = text ? text->Get(batch.text, batch.pixelSize) : nullptr;
            return line ? line->texture : 0;
        }
    }
    return 0;
}

UiPass::UiPass() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.program = GlProgram::Link(GlShaders::UiVertex, GlShaders::UiFragment);
    // On this path the text cache and batcher stay null, which is why Draw tests the program
    // before using them.
    if (!s.program) {
        Log::Error("--- no interface drawing: its shaders did not build");
        return;
    }
    s.targetLocation = glGetUniformLocation(s.program, "uTarget");
    s.textureLocation = glGetUniformLocation(s.program, "uTexture");

    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    const GLsizei stride = FloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // Offsets are in bytes: the texture coordinates start at 8 and the colour at 16, in a stride
    // of 32.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    s.text = std::make_unique<UiTextCache>();
    s.batcher = std::make_unique<UiBatcher>(s.text.get());
}

UiPass::~UiPass() {
    State& s = *state_;
    s.batcher.reset();
    s.text.reset();
    for (auto& [id, texture] : s.textures) glDeleteTextures(1, &texture.name);
    if (s.white) glDeleteTextures(1, &s.white);
    if (s.vbo) glDeleteBuffers(1, &s.vbo);
    if (s.vao) glDeleteVertexArrays(1, &s.vao);
    if (s.program) glDeleteProgram(s.program);
}

bool UiPass::ready() const {
    return state_->program != 0;
}

bool UiPass::textReady() const {
    return state_->text && state_->text->ready();
}

int UiPass::Draw(int width, int height) {
    State& s = *state_;
    // Leaving here does not advance the frame, so pictures and text lines do not age while nothing
    // can be drawn.
    if (!s.program || width <= 0 || height <= 0) return 0;

    UiBatcher::WorldView view;
    const Camera* camera = Camera::main();
    if (camera) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        view.toViewport = [camera, aspect](const Vector3& world) {
            return camera->WorldToViewportPoint(world, aspect);
        };
        view.nearClip = camera->nearClipPlane;
        view.farClip = camera->farClipPlane;
        view.fieldOfView = camera->fieldOfView;
    }
    s.batcher->Build(width, height, camera ? &view : nullptr);
    const std::vector<UiVertex>& vertices = s.batcher->vertices();
    const std::vector<UiBatch>& batches = s.batcher->batches();

    // Pictures and text lines are uploaded before drawing starts.
    s.names.clear();
    // The merging loop looks ahead at these names, so all of them are needed before the first
    // draw. The lookup also marks each picture or line as used in this frame.
    for (const UiBatch& batch : batches) s.names.push_back(s.TextureOf(batch));
    s.packed.clear();
    s.packed.reserve(vertices.size() * FloatsPerVertex);
    for (const UiVertex& v : vertices) {
        s.packed.insert(s.packed.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r,
                                         v.color.g, v.color.b, v.color.a});
    }

    glViewport(0, 0, width, height);
    // With depth off, batch order alone decides what covers what, and the scene's depth values
    // stay untouched.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha accumulates as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.program);
    glUniform2f(s.targetLocation, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(s.textureLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    // The vertex array object does not restore this binding, and glBufferData needs it.
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.packed.size() * sizeof(float)),
                 s.packed.data(), GL_STREAM_DRAW);

    // Neighbouring batches that sample the same texture within the same clip go in one call.
    int drawCalls = 0;
    std::size_t i = 0;
    while (i < batches.size()) {
        const GLuint name = s.names[i];
        const std::optional<Rect>& clip = batches[i].clip;
        const std::size_t first = batches[i].first;
        std::size_t count = batches[i].count;
        // Counts are added to the first batch's start, so batches must lie one after another in
        // the vertex list: 6 vertices from 0 and 12 from 6 become one call for 18.
        for (++i; i < batches.size() && s.names[i] == name && batches[i].clip == clip; ++i) {
            count += batches[i].count;
        }
        // The inner loop has already moved i past this group, so skipping it cannot stall the
        // outer loop.
        if (name == 0 || count == 0) continue;
        s.Scissor(clip);
        glBindTexture(GL_TEXTURE_2D, name);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
        ++drawCalls;
    }
    // A scissor left on would also cut later drawing and clears to the last box.
    s.Scissor(std::nullopt);

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);

    if (s.text) s.text->EndFrame();
    std::erase_if(s.textures, [&s](auto& entry) {
        // A picture last used in frame 100 survives the check in frame 700 and is freed in frame
        // 701.
        if (s.frame - entry.second.lastUsedFrame <= TextureIdleFrames) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
    // Advanced last, so whatever this call used has age 0 in the check above.
    ++s.frame;
    return drawCalls;
}

}  // namespace br
