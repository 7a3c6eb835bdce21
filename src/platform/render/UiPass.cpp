#include "platform/render/UiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/render/UiTextCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toast.h"

namespace br {
namespace {

constexpr const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr int FloatsPerVertex = 8;
// A button that cannot be pressed draws greyed and half transparent.
constexpr float DisabledShade = 0.78f;
constexpr float DisabledAlpha = 0.5f;
constexpr int TextureIdleFrames = 600;
constexpr float ToastFontSize = 26.0f;
// The keyboard focus: a bright frame just outside the focused element.
constexpr Color FocusColor{1.0f, 0.92f, 0.25f, 1.0f};
constexpr float FocusThickness = 5.0f;  // canvas units
constexpr float FocusGap = 3.0f;

std::unordered_map<std::string, std::shared_ptr<const Texture>>& NamedSprites() {
    static std::unordered_map<std::string, std::shared_ptr<const Texture>> sprites;
    return sprites;
}

GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Errorf("--- interface shader failed: {}", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

Color Shaded(Color color, float shade) {
    color.r *= shade;
    color.g *= shade;
    color.b *= shade;
    return color;
}

// Where text sits: 0, 0.5 or 1 across (left to right) and down (top to bottom).
Vector2 AnchorFractions(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vector2(static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f);
}

// Splits at line breaks, then wraps words so each line fits `maxWidth` pixels (0: no wrap).
// A word longer than the width keeps a line of its own.
template <typename MeasureFn>
std::vector<std::string> WrapLines(std::string_view text, float maxWidth, MeasureFn&& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (maxWidth <= 0.0f || measure(paragraph) <= maxWidth) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            std::size_t word = 0;
            while (word < paragraph.size()) {
                std::size_t next = paragraph.find(' ', word);
                if (next == std::string_view::npos) next = paragraph.size();
                const std::string_view piece = paragraph.substr(word, next - word);
                std::string candidate = line.empty() ? std::string(piece) : line + " ";
                if (!line.empty()) candidate.append(piece);
                if (!line.empty() && measure(candidate) > maxWidth) {
                    lines.push_back(line);
                    line = std::string(piece);
                } else {
                    line = std::move(candidate);
                }
                word = next + 1;
            }
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

struct UiPass::State {
    struct GpuTexture {
        GLuint name = 0;
        std::uint64_t revision = 0;
        int lastUsedFrame = 0;
    };
    // A 2D turn about a point in target pixels.
    struct Turn {
        Vector2 pivot{0.0f};
        float cos = 1.0f;
        float sin = 0.0f;
        Vector2 Apply(Vector2 p) const {
            const Vector2 d = p - pivot;
            return pivot + Vector2(d.x * cos - d.y * sin, d.x * sin + d.y * cos);
        }
    };

    GLuint program = 0;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLint targetLocation = -1;
    GLint textureLocation = -1;
    GLuint white = 0;
    std::unique_ptr<UiTextCache> text;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::vector<float> vertices;
    GLuint bound = 0;
    int drawCalls = 0;
    int frame = 0;
    int width = 0;
    int height = 0;
    // Target pixels per Screen pixel (they differ only if Screen was not told the size).
    Vector2 screenToTarget{1.0f};
    // The scissor box in target pixels while a RectMask clips; none otherwise.
    std::optional<Rect> clip;

    void Flush();
    void Use(GLuint texture);
    void Vertex(Vector2 p, Vector2 uv, const Color& c);
    // Corners bottom-left, bottom-right, top-right, top-left with their texture coordinates.
    void Quad(const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& uv, const Color& c);
    GLuint Bind(const Texture* texture);

    Vector2 ToTarget(const Canvas& canvas, Vector2 canvasPoint) const {
        return canvas.CanvasToScreen(canvasPoint) * screenToTarget;
    }
    Turn TurnOf(const GameObject& object, const Canvas& canvas, const Rect& rect) const;

    void DrawCanvas(const Canvas& canvas);
    void SetClip(const std::optional<Rect>& pixels);
    void DrawFocusFrame(const Canvas& canvas, const Rect& rect);
    void DrawImage(const GameObject& object, const Image& image, const Canvas& canvas,
                   const Rect& rect, const Turn& turn);
    void DrawRadial(const Image& image, const Canvas& canvas, const Rect& rect, const Turn& turn,
                    const Color& color);
    void DrawLabel(const Text& label, const Canvas& canvas, const Rect& rect, const Turn& turn);
    // Lines of text laid out in `box` (target pixels) at `anchor`; wraps at the box width.
    void DrawTextBox(std::string_view text, int pixelSize, Vector2 boxMin, Vector2 boxSize,
                     TextAnchor anchor, const Color& color, bool wrap, const Turn& turn);
    void DrawTextMeshes();
    void DrawToast();
};

void UiPass::State::Flush() {
    if (vertices.empty()) return;
    glBindTexture(GL_TEXTURE_2D, bound);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / FloatsPerVertex));
    vertices.clear();
    ++drawCalls;
}

void UiPass::State::Use(GLuint texture) {
    if (texture == bound) return;
    Flush();
    bound = texture;
}

void UiPass::State::Vertex(Vector2 p, Vector2 uv, const Color& c) {
    vertices.insert(vertices.end(), {p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

void UiPass::State::Quad(const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& uv,
                         const Color& c) {
    for (int i : {0, 1, 2, 0, 2, 3}) Vertex(p[i], uv[i], c);
}

GLuint UiPass::State::Bind(const Texture* texture) {
    if (!texture || texture->pixels().empty()) return white;
    GpuTexture& gpu = textures[texture->id()];
    gpu.lastUsedFrame = frame;
    if (gpu.name != 0 && gpu.revision == texture->revision()) return gpu.name;
    Flush();  // the texture may be the one bound for the pending batch
    if (gpu.name == 0) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    const GLint filter = texture->filter() == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Interface pictures never tile: clamping keeps their edges clean.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.revision = texture->revision();
    bound = 0;  // the binding changed under the batch; force a rebind on next use
    return gpu.name;
}

UiPass::State::Turn UiPass::State::TurnOf(const GameObject& object, const Canvas& canvas,
                                          const Rect& rect) const {
    Turn turn;
    const Transform* transform = object.transform();
    if (!transform) return turn;
    float degrees = transform->eulerAngles().z;
    if (std::abs(degrees) < 0.01f || std::abs(degrees - 360.0f) < 0.01f) return turn;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    const Vector2 pivot = rt ? rect.min + rt->pivot * rect.size : rect.center();
    turn.pivot = ToTarget(canvas, pivot);
    // Positive angles about z turn an element anticlockwise on screen.
    const float radians = glm::radians(degrees);
    turn.cos = std::cos(radians);
    turn.sin = std::sin(radians);
    return turn;
}

void UiPass::State::DrawCanvas(const Canvas& canvas) {
    const GameObject* focused = nullptr;
    if (const Selectable* highlighted = FocusNavigator::Highlighted())
        focused = highlighted->gameObject();
    std::optional<Rect> focusRect;
    canvas.ForEachInDrawOrder([&](GameObject& object, const Rect& rect) {
        if (&object == focused) focusRect = rect;
        const Image* image = object.GetComponent<Image>();
        const Text* label = object.GetComponent<Text>();
        const bool drawImage = image && image->enabled();
        const bool drawLabel = label && label->enabled() && !label->text.empty();
        if (!drawImage && !drawLabel) return;
        std::optional<Rect> pixels;
        if (const std::optional<Rect> masked = RectMask::ClipOf(object)) {
            const Vector2 min = ToTarget(canvas, masked->min);
            pixels = Rect{min, ToTarget(canvas, masked->max()) - min};
        }
        SetClip(pixels);
        const Turn turn = TurnOf(object, canvas, rect);
        if (drawImage) DrawImage(object, *image, canvas, rect, turn);
        if (drawLabel) DrawLabel(*label, canvas, rect, turn);
    });
    SetClip(std::nullopt);
    // On top of the canvas it belongs to, so its own children do not hide it.
    if (focusRect) DrawFocusFrame(canvas, *focusRect);
}

void UiPass::State::SetClip(const std::optional<Rect>& pixels) {
    if (pixels == clip) return;
    Flush();
    clip = pixels;
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto x = static_cast<GLint>(std::floor(clip->min.x));
    const auto y = static_cast<GLint>(std::floor(clip->min.y));
    const auto w = static_cast<GLsizei>(std::max(0.0f, std::ceil(clip->max().x) - x));
    const auto h = static_cast<GLsizei>(std::max(0.0f, std::ceil(clip->max().y) - y));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
}

void UiPass::State::DrawFocusFrame(const Canvas& canvas, const Rect& rect) {
    const Vector2 inner0 = ToTarget(canvas, rect.min - Vector2(FocusGap));
    const Vector2 inner1 = ToTarget(canvas, rect.max() + Vector2(FocusGap));
    const float t = std::max(2.0f, FocusThickness * canvas.scaleFactor() * screenToTarget.y);
    const Vector2 outer0 = inner0 - Vector2(t);
    const Vector2 outer1 = inner1 + Vector2(t);
    Use(white);
    const auto bar = [this](Vector2 a, Vector2 b) {
        Quad({a, Vector2(b.x, a.y), b, Vector2(a.x, b.y)},
             {Vector2(0.0f), Vector2(0.0f), Vector2(0.0f), Vector2(0.0f)}, FocusColor);
    };
    bar(outer0, Vector2(outer1.x, inner0.y));             // bottom
    bar(Vector2(outer0.x, inner1.y), outer1);             // top
    bar(Vector2(outer0.x, inner0.y), Vector2(inner0.x, inner1.y));  // left
    bar(Vector2(inner1.x, inner0.y), Vector2(outer1.x, inner1.y));  // right
}

void UiPass::State::DrawImage(const GameObject& object, const Image& image, const Canvas& canvas,
                              const Rect& rect, const Turn& turn) {
    Color color = image.color;
    const Selectable* selectable = object.GetComponent<Button>();
    if (!selectable) selectable = object.GetComponent<InputField>();
    if (selectable && selectable->enabled()) {
        if (!selectable->interactable) {
            color = Shaded(color, DisabledShade);
            color.a *= DisabledAlpha;
        } else if (selectable->pressed()) {
            color = Shaded(color, PressedShade);
        }
    }
    if (color.a <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    if (image.fillMethod != Image::FillMethod::None && image.fillAmount() <= 0.0f) return;

    const Texture* texture = image.sprite.texture.get();
    if (!texture && !image.sprite.name.empty()) {
        const auto& named = NamedSprites();
        if (auto found = named.find(image.sprite.name); found != named.end()) {
            texture = found->second.get();
        }
    }
    Use(Bind(texture));

    if (image.fillMethod == Image::FillMethod::Radial360 && image.fillAmount() < 1.0f) {
        DrawRadial(image, canvas, rect, turn, color);
        return;
    }
    // The filled part shows the matching part of the picture, not a squeezed whole.
    const Rect filled = image.FilledRect(rect);
    const auto uvOf = [&rect](Vector2 p) {
        return Vector2((p.x - rect.min.x) / rect.size.x, 1.0f - (p.y - rect.min.y) / rect.size.y);
    };
    const std::array<Vector2, 4> corners = {filled.min, Vector2(filled.max().x, filled.min.y),
                                            filled.max(), Vector2(filled.min.x, filled.max().y)};
    std::array<Vector2, 4> points{};
    std::array<Vector2, 4> uvs{};
    for (int i = 0; i < 4; ++i) {
        points[i] = turn.Apply(ToTarget(canvas, corners[i]));
        uvs[i] = uvOf(corners[i]);
    }
    Quad(points, uvs, color);
}

void UiPass::State::DrawRadial(const Image& image, const Canvas& canvas, const Rect& rect,
                               const Turn& turn, const Color& color) {
    // A fan from the centre; the filled wedge is cut along the rectangle's edges, with a point
    // at every corner the wedge passes so its outline stays straight.
    static constexpr float OriginDegrees[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const int origin = std::clamp(image.fillOrigin, 0, 3);
    const float start = OriginDegrees[origin];
    const float sweep = image.fillAmount() * 360.0f;
    const float direction = image.fillClockwise ? -1.0f : 1.0f;
    const Vector2 centre = rect.center();
    const Vector2 half = rect.size * 0.5f;

    std::vector<float> steps = {0.0f, sweep};
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const float corner = glm::degrees(std::atan2(sy * half.y, sx * half.x));
            float step = std::fmod((corner - start) * direction + 720.0f, 360.0f);
            if (step > 0.0f && step < sweep) steps.push_back(step);
        }
    }
    std::sort(steps.begin(), steps.end());
    const auto edgePoint = [&](float step) {
        const float radians = glm::radians(start + direction * step);
        const Vector2 d(std::cos(radians), std::sin(radians));
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    const auto uvOf = [&rect](Vector2 p) {
        return Vector2((p.x - rect.min.x) / rect.size.x, 1.0f - (p.y - rect.min.y) / rect.size.y);
    };
    const Vector2 c = turn.Apply(ToTarget(canvas, centre));
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const Vector2 a = edgePoint(steps[i]);
        const Vector2 b = edgePoint(steps[i + 1]);
        Vertex(c, uvOf(centre), color);
        Vertex(turn.Apply(ToTarget(canvas, a)), uvOf(a), color);
        Vertex(turn.Apply(ToTarget(canvas, b)), uvOf(b), color);
    }
}

void UiPass::State::DrawLabel(const Text& label, const Canvas& canvas, const Rect& rect,
                              const Turn& turn) {
    if (label.color.a <= 0.0f || label.fontSize <= 0) return;
    const float scale = canvas.scaleFactor() * screenToTarget.y;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
    const Vector2 boxMin = ToTarget(canvas, rect.min);
    const Vector2 boxSize = ToTarget(canvas, rect.max()) - boxMin;
    DrawTextBox(label.text, pixelSize, boxMin, boxSize, label.alignment, label.color, true, turn);
}

void UiPass::State::DrawTextBox(std::string_view textValue, int pixelSize, Vector2 boxMin,
                                Vector2 boxSize, TextAnchor anchor, const Color& color, bool wrap,
                                const Turn& turn) {
    if (!text || !text->ready() || textValue.empty()) return;
    const std::vector<std::string> lines = WrapLines(
        textValue, wrap ? boxSize.x : 0.0f,
        [&](std::string_view line) { return static_cast<float>(text->Measure(line, pixelSize)); });
    const float lineSkip = static_cast<float>(text->LineSkip(pixelSize));
    const float blockHeight = lineSkip * static_cast<float>(lines.size());
    const Vector2 anchorAt = AnchorFractions(anchor);
    // Top of the block: at the box top, centred, or resting on the box bottom.
    const float boxTop = boxMin.y + boxSize.y;
    float top = std::round(boxTop - (boxSize.y - blockHeight) * anchorAt.y);
    for (const std::string& lineText : lines) {
        const UiTextCache::Line* line = text->Get(lineText, pixelSize);
        if (line) {
            const float w = static_cast<float>(line->width);
            const float h = static_cast<float>(line->height);
            const float left = std::round(boxMin.x + (boxSize.x - w) * anchorAt.x);
            Use(line->texture);
            const std::array<Vector2, 4> points = {
                turn.Apply(Vector2(left, top - h)), turn.Apply(Vector2(left + w, top - h)),
                turn.Apply(Vector2(left + w, top)), turn.Apply(Vector2(left, top))};
            Quad(points,
                 {Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f),
                  Vector2(0.0f, 0.0f)},
                 color);
        }
        top -= lineSkip;
    }
}

void UiPass::State::DrawTextMeshes() {
    const Camera* camera = Camera::main();
    if (!camera || height <= 0) return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float viewHeight = 2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    struct Label {
        const TextMesh* mesh;
        Vector3 viewport;
        int pixelSize;
    };
    std::vector<Label> labels;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return true;
        const TextMesh* mesh = object.GetComponent<TextMesh>();
        if (!mesh || !mesh->enabled() || mesh->text.empty() || mesh->color.a <= 0.0f) return true;
        const Transform* transform = object.transform();
        const Vector3 viewport = camera->WorldToViewportPoint(transform->position(), aspect);
        if (viewport.z <= camera->nearClipPlane || viewport.z >= camera->farClipPlane) return true;
        if (viewport.x < -0.5f || viewport.x > 1.5f || viewport.y < -0.5f || viewport.y > 1.5f)
            return true;
        // One line is characterSize tall in the world; that height seen at this distance.
        const float worldLine = mesh->characterSize * std::abs(transform->lossyScale().y);
        const float pixels = worldLine / (viewport.z * viewHeight) * static_cast<float>(height);
        if (pixels < 4.0f) return true;
        labels.push_back({mesh, viewport, static_cast<int>(std::lround(std::min(pixels, 160.0f)))});
        return true;
    });
    // Far labels first, so nearer ones cover them.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const Label& a, const Label& b) { return a.viewport.z > b.viewport.z; });
    for (const Label& label : labels) {
        const Vector2 at(std::round(label.viewport.x * static_cast<float>(width)),
                         std::round(label.viewport.y * static_cast<float>(height)));
        DrawTextBox(label.mesh->text, label.pixelSize, at, Vector2(0.0f), label.mesh->anchor,
                    label.mesh->color, false, Turn{});
    }
}

void UiPass::State::DrawToast() {
    const std::string* message = Toast::Current();
    if (!message || message->empty() || !text || !text->ready()) return;
    // The same scale as a 1280 x 720 canvas matched half way between width and height.
    const float scale = std::sqrt(static_cast<float>(width) / Screen::DefaultWidth *
                                  static_cast<float>(height) / Screen::DefaultHeight);
    const int pixelSize = std::max(8, static_cast<int>(std::lround(ToastFontSize * scale)));
    const float padding = std::round(pixelSize * 0.6f);
    const float maxWidth = static_cast<float>(width) * 0.8f;
    const std::vector<std::string> lines = WrapLines(*message, maxWidth, [&](std::string_view l) {
        return static_cast<float>(text->Measure(l, pixelSize));
    });
    float textWidth = 0.0f;
    for (const std::string& line : lines) {
        textWidth = std::max(textWidth, static_cast<float>(text->Measure(line, pixelSize)));
    }
    const float textHeight = static_cast<float>(text->LineSkip(pixelSize) * lines.size());
    const Vector2 size(std::round(textWidth + 2.0f * padding), std::round(textHeight + padding));
    const Vector2 min(std::round((static_cast<float>(width) - size.x) * 0.5f),
                      std::round(static_cast<float>(height) * 0.1f));
    Use(white);
    const std::array<Vector2, 4> box = {min, Vector2(min.x + size.x, min.y), min + size,
                                        Vector2(min.x, min.y + size.y)};
    Quad(box, {Vector2(0.0f), Vector2(0.0f), Vector2(0.0f), Vector2(0.0f)},
         Color{0.08f, 0.08f, 0.08f, 0.82f});
    DrawTextBox(*message, pixelSize, min, size, TextAnchor::MiddleCenter,
                Color{1.0f, 1.0f, 1.0f, 1.0f}, true, Turn{});
}

UiPass::UiPass() : state_(std::make_unique<State>()) {
    State& s = *state_;
    const GLuint vs = Compile(GL_VERTEX_SHADER, VertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, FragmentSource);
    if (vs && fs) {
        s.program = glCreateProgram();
        glAttachShader(s.program, vs);
        glAttachShader(s.program, fs);
        glLinkProgram(s.program);
        GLint ok = 0;
        glGetProgramiv(s.program, GL_LINK_STATUS, &ok);
        if (!ok) {
            Log::Error("--- interface shaders did not link");
            glDeleteProgram(s.program);
            s.program = 0;
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!s.program) return;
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    s.text = std::make_unique<UiTextCache>();
}

UiPass::~UiPass() {
    State& s = *state_;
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
    if (!s.program || width <= 0 || height <= 0) return 0;
    s.width = width;
    s.height = height;
    s.screenToTarget = Vector2(static_cast<float>(width) / static_cast<float>(Screen::width()),
                               static_cast<float>(height) / static_cast<float>(Screen::height()));
    s.drawCalls = 0;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.program);
    glUniform2f(s.targetLocation, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(s.textureLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    s.bound = s.white;

    s.DrawTextMeshes();
    for (const Canvas* canvas : Canvas::ActiveInDrawOrder()) s.DrawCanvas(*canvas);
    s.DrawToast();
    s.Flush();

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);

    if (s.text) s.text->EndFrame();
    std::erase_if(s.textures, [&s](auto& entry) {
        if (s.frame - entry.second.lastUsedFrame <= TextureIdleFrames) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
    ++s.frame;
    return s.drawCalls;
}

void UiPass::RegisterSprite(const std::string& name, std::shared_ptr<const Texture> texture) {
    if (texture) {
        NamedSprites()[name] = std::move(texture);
    } else {
        NamedSprites().erase(name);
    }
}

void UiPass::UnregisterAllSprites() {
    NamedSprites().clear();
}

}  // namespace br
