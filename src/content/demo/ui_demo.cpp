// The demo street with a sample interface over it: labels at several sizes and alignments,
// a radial and a horizontal fill, a pressed and a normal button, 3D text and a toast.
//   ui_demo [--screenshot FILE] [--width W] [--height H] [--frames N]
#include <cstdlib>
#include <string>

#include "content/demo/DemoScene.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/UiPass.h"
#include "platform/render/Window.h"
#include "platform/services/EngineServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toast.h"

namespace {

// Anchor and pivot are the same point, so the position is measured between matching corners of the
// element and its parent. With the top right anchor, (-20, -20) leaves a margin of 20 at the right
// and top. As both anchors coincide, sizeDelta is the whole size.
br::GameObject* Element(br::Transform* parent, const char* name, br::Vector2 anchor,
                        br::Vector2 position, br::Vector2 size) {
    br::GameObject* object = br::GameObject::Create(name, parent);
    auto* rt = object->AddComponent<br::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return object;
}

// Builds two objects: a dark translucent frame that makes the label's rectangle visible, and a
// stretched child holding the text, so the alignment can be judged against the frame. The string
// also serves as the frame object's name.
br::Text* Label(br::Transform* parent, const char* text, br::Vector2 anchor, br::Vector2 position,
                br::Vector2 size, int fontSize, br::TextAnchor alignment) {
    br::GameObject* object = Element(parent, text, anchor, position, size);
    auto* frame = object->AddComponent<br::Image>();
    frame->color = br::Color{0.0f, 0.0f, 0.0f, 0.35f};
    br::GameObject* inner = br::GameObject::Create("Text", object->transform());
    inner->AddComponent<br::RectTransform>()->Stretch();
    auto* label = inner->AddComponent<br::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = br::Color{1.0f, 1.0f, 1.0f, 1.0f};
    return label;
}

// Lays out the samples on a new canvas from fixed offsets, then hangs a 3D tag on the bus. The
// elements are placed by hand, so changing one size means checking its neighbours.
void BuildInterface(br::GameObject* bus) {
    br::GameObject* root = br::GameObject::Create("Canvas");
    root->AddComponent<br::Canvas>();
    br::Transform* canvas = root->transform();
    const br::Vector2 topLeft(0.0f, 1.0f), topRight(1.0f, 1.0f), bottomLeft(0.0f, 0.0f);
    const br::Vector2 bottomRight(1.0f, 0.0f), centre(0.5f, 0.5f);

    Label(canvas, "02:45", br::Vector2(0.5f, 1.0f), br::Vector2(0.0f, -20.0f),
          br::Vector2(240.0f, 70.0f), 48, br::TextAnchor::MiddleCenter);
    // The left column is stacked with gaps of 20: this label is 90 high and ends at -110, the next
    // runs from -130 to -230, and the last starts at -250.
    Label(canvas, "UpperLeft 20", topLeft, br::Vector2(20.0f, -20.0f), br::Vector2(260.0f, 90.0f),
          20, br::TextAnchor::UpperLeft);
    Label(canvas, "LowerRight 28", topRight, br::Vector2(-20.0f, -20.0f),
          br::Vector2(300.0f, 90.0f), 28, br::TextAnchor::LowerRight);
    Label(canvas, "A long label that wraps onto a second line", topLeft,
          br::Vector2(20.0f, -130.0f), br::Vector2(300.0f, 100.0f), 24,
          br::TextAnchor::MiddleCenter);
    Label(canvas, "Tiny 12", topLeft, br::Vector2(20.0f, -250.0f), br::Vector2(140.0f, 30.0f), 12,
          br::TextAnchor::MiddleLeft);

    // Damage bar: a dark back and a horizontal fill from the left.
    br::GameObject* back = Element(canvas, "DamageBack", topRight, br::Vector2(-20.0f, -130.0f),
                                   br::Vector2(300.0f, 30.0f));
    back->AddComponent<br::Image>()->color = br::Color{0.1f, 0.1f, 0.1f, 0.8f};
    br::GameObject* fill = br::GameObject::Create("Fill", back->transform());
    // Stretched over the back, so the fill amount is a share of the full bar: 0.65 of 300 units is
    // 195.
    fill->AddComponent<br::RectTransform>()->Stretch();
    auto* bar = fill->AddComponent<br::Image>();
    bar->color = br::Color{0.9f, 0.2f, 0.15f, 1.0f};
    bar->fillMethod = br::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.65f);

    // A count-down ring: radial fill clockwise from the top.
    auto* ring =
        Element(canvas, "Ring", centre, br::Vector2(-330.0f, 40.0f), br::Vector2(120.0f, 120.0f))
            ->AddComponent<br::Image>();
    ring->color = br::Color{1.0f, 0.8f, 0.1f, 0.9f};
    ring->fillMethod = br::Image::FillMethod::Radial360;
    ring->fillOrigin = br::Image::Origin360Top;
    // Seven tenths of a turn, or 252 degrees, leaving the rest of the ring empty.
    ring->SetFillAmount(0.7f);

    // A turned image, as the steering wheel is.
    br::GameObject* wheel =
        Element(canvas, "Wheel", bottomLeft, br::Vector2(60.0f, 60.0f), br::Vector2(180.0f, 60.0f));
    wheel->AddComponent<br::Image>()->color = br::Color{0.2f, 0.6f, 1.0f, 0.9f};
    // Element set the pivot to the bottom left corner, so the image turns about that corner and
    // not its middle.
    wheel->transform()->SetLocalEulerAngles(br::Vector3(0.0f, 0.0f, 30.0f));

    // Buttons run leftwards from the corner in steps of 200. Gas has its right edge at -40 and its
    // left edge at -210; Brake starts at -240, which leaves a gap of 30.
    for (int i = 0; i < 2; ++i) {
        br::GameObject* button =
            Element(canvas, i == 0 ? "Gas" : "Brake", bottomRight,
                    br::Vector2(-40.0f - i * 200.0f, 40.0f), br::Vector2(170.0f, 110.0f));
        button->AddComponent<br::Image>()->color = br::Color{0.2f, 0.75f, 0.3f, 1.0f};
        button->AddComponent<br::Button>();
        // The caption is a stretched child, so it is centred over the whole button whatever its
        // size.
        br::GameObject* text = br::GameObject::Create("Text", button->transform());
        text->AddComponent<br::RectTransform>()->Stretch();
        auto* label = text->AddComponent<br::Text>();
        label->text = i == 0 ? "GAS" : "BRAKE";
        label->fontSize = 32;
        label->alignment = br::TextAnchor::MiddleCenter;
        label->color = br::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }

    // Without a bus the tag is left out and the rest of the interface still appears.
    if (bus) {
        br::GameObject* tag = br::GameObject::Create("Tag", bus->transform());
        // Local to the bus, so the tag keeps its place 4.5 units above the bus's origin if the bus
        // moves.
        tag->transform()->SetLocalPosition(br::Vector3(0.0f, 4.5f, 0.0f));
        auto* mesh = tag->AddComponent<br::TextMesh>();
        mesh->text = "YOU";
        mesh->characterSize = 1.0f;
        mesh->color = br::Color{1.0f, 0.95f, 0.3f, 1.0f};
    }
    br::Toast::Show("Sorry videos not available ", 30.0f);
}

}  // namespace

// Opens the window, builds the street and then the interface, and runs until the window closes or
// the frame count is reached. Exit codes are 2 for an unknown flag and 1 for a failed start,
// screenshot or render.
int main(int argc, char** argv) {
    std::string screenshot;
    int frames = 0;
    br::WindowSettings settings;
    settings.title = "Bus Race interface demo";
    // Steps by two over flag and value; a lone flag at the end is not looked at.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--screenshot") {
            screenshot = value;
        } else if (flag == "--width") {
            settings.width = std::atoi(value.c_str());
        } else if (flag == "--height") {
            settings.height = std::atoi(value.c_str());
        } else if (flag == "--frames") {
            frames = std::atoi(value.c_str());
        } else {
            br::Log::Errorf("unknown flag {}", flag);
            return 2;
        }
    }
    // Without a count the loop would never reach the branch that saves the picture.
    if (!screenshot.empty() && frames <= 0) frames = 3;

    auto window = br::Window::Open(settings);
    if (!window) return 1;
    // The callback below is attached to a window that is already open, so the starting size is
    // passed on by hand. This comes before the canvas is built.
    br::Screen::SetResolution(window->width(), window->height());
    window->onResized = [](int w, int h) { br::Screen::SetResolution(w, h); };
    br::EngineServices services(nullptr, window.get());
    br::GlRenderer& renderer = *services.renderer();
    // Both passes are needed here, the scene's and the interface's, so either one failing ends the
    // program before anything is built.
    if (!renderer.ready() || !services.uiPass()->ready()) return 1;
    br::Engine& engine = br::Engine::Get();
    const auto scene = br::DemoScene::Build();
    // Needs the bus from the finished scene as the parent of its tag.
    BuildInterface(scene.bus);

    int exitCode = 0;
    for (int frame = 1; !window->quitRequested(); ++frame) {
        window->PollEvents();
        // A fixed step rather than the real clock, so a given frame always shows the same moment:
        // frame 3 is 0.05 seconds in, however slow the machine is.
        engine.Frame(1.0f / 60.0f);
        if (frames > 0 && frame >= frames) {
            if (!screenshot.empty() && !window->SaveScreenshot(screenshot)) exitCode = 1;
            if (renderer.TakeErrorCount() > 0) exitCode = 1;
            break;
        }
        window->SwapBuffers();
    }
    // Called before main returns, while the renderer and window are still there.
    engine.Reset();
    return exitCode;
}
