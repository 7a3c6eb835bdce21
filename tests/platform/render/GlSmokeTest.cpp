/*
 * Draws real frames with OpenGL and judges the pixels read back, not the calls made. The fixture
 * starts a display, a window and a renderer in that order, as each needs the one before, and skips
 * the tests where no display or context can be had. The tests then build a scene, draw it through
 * DrawFrame and compare colours with wide tolerances. The last test needs no window and checks
 * only how a scale text is parsed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "RenderFixture.h"
#include "TestDisplay.h"
#include "content/demo/DemoScene.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sky.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"

namespace {

struct Pixel {
    int r, g, b;
};

// Pixels are four bytes each in rows from the top: at width 320, x 2, y 1 starts at (320 + 2) × 4
// = 1288. The alpha byte is dropped, and coordinates are not checked.
Pixel At(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Average colour of the top rows, where only sky shows.
Pixel TopOfFrame(const std::vector<std::uint8_t>& rgba, int width) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < 6; ++y) {
        // A strip of 120 columns around the middle, 720 pixels over the 6 rows, so the frame must
        // be at least 120 wide.
        for (int x = width / 2 - 60; x < width / 2 + 60; ++x) {
            const Pixel p = At(rgba, width, x, y);
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

}  // namespace

// Opens a real window with a GL 3.3 context, on a private Xvfb when there is no display.
class GlSmokeTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        display = std::make_unique<TestDisplay>();
        // A skip leaves SetUp at once, but TearDown still runs. It then finds empty pointers, and
        // resetting those does nothing.
        if (!display->available())
            GTEST_SKIP() << "no display for the GL test: " << display->reason();
        br::WindowSettings settings;
        settings.width = 320;
        settings.height = 180;
        settings.vsync = false;
        window = br::Window::Open(settings);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 core context on this display";
        // Comes after the window, because GL objects can only be made while a context exists.
        renderer = std::make_unique<br::GlRenderer>();
        ASSERT_TRUE(renderer->ready());
    }
    void TearDown() override {
        // Teardown runs backwards through the setup: the scene goes first, then the renderer while
        // its context is still alive, then the window, and the display it was opened on last.
        br::Engine::Get().Reset();
        renderer.reset();
        window.reset();
        display.reset();
        RenderFixture::TearDown();
    }

    std::vector<std::uint8_t> DrawFrame(const br::Camera* camera) {
        renderer->Render(camera, window->width(), window->height());
        return window->ReadPixels();
    }

    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<br::Window> window;
    std::unique_ptr<br::GlRenderer> renderer;
};

TEST_F(GlSmokeTest, DemoStreetDrawsAndItsScreenshotIsNotBlank) {
    const auto scene = br::DemoScene::Build();
    const auto pixels = DrawFrame(scene.camera);
    EXPECT_EQ(renderer->TakeErrorCount(), 0);
    EXPECT_GT(renderer->stats().visible, 100);
    EXPECT_GT(renderer->stats().culled, 0);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(window->width() * window->height() * 4));

    std::set<int> colours;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Packs red, green and blue into one number, so (1, 2, 3) becomes 66051, and the set
        // counts distinct colours without alpha.
        colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 200u) << "a drawn street has many colours";

    // The screenshot round-trips through PNG.
    const auto path = std::filesystem::temp_directory_path() / "busrace_render_smoke.png";
    ASSERT_TRUE(window->SaveScreenshot(path.string()));
    auto loaded = br::Texture::LoadFile(path.string());
    // Deleted before the checks, so a failing test leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), window->width());
    // PNG is lossless, so the pixels must match exactly, including the order of the rows.
    EXPECT_EQ(loaded->pixels(), pixels);
}

TEST_F(GlSmokeTest, SkyAtTheTopFollowsTheChosenPreset) {
    br::GameObject* object = br::GameObject::Create("Camera");
    object->transform()->SetEulerAngles(br::Vector3(-30.0f, 0.0f, 0.0f));  // looking up
    br::Camera* camera = object->AddComponent<br::Camera>();

    br::Sky::Set(br::Sky::Day);
    const Pixel day = TopOfFrame(DrawFrame(camera), window->width());
    br::Sky::Set(br::Sky::Night);
    const Pixel night = TopOfFrame(DrawFrame(camera), window->width());
    EXPECT_EQ(renderer->TakeErrorCount(), 0);

    // Day is a bright blue, night nearly black, each near its preset's top colour.
    EXPECT_GT(day.b, 150);
    EXPECT_GT(day.b, day.r);
    // The three channels together stay under 90, an average of 30 out of 255.
    EXPECT_LT(night.r + night.g + night.b, 90);
    const br::Color nightTop = br::Sky::PresetMaterial(br::Sky::Night).top;
    // Preset colours run from 0 to 1 and are scaled to bytes here. The tolerance covers the sky's
    // change in colour below its very top.
    EXPECT_NEAR(night.b, nightTop.b * 255.0f, 40.0f);
}

TEST_F(GlSmokeTest, ScaledScenePassFillsTheWholeWindowLikeTheFullSizeOne) {
    const auto scene = br::DemoScene::Build();
    renderer->SetRenderScale(1.0f);
    const auto full = DrawFrame(scene.camera);
    renderer->SetRenderScale(0.5f);
    EXPECT_FLOAT_EQ(renderer->renderScale(), 0.5f);
    const auto scaled = DrawFrame(scene.camera);
    EXPECT_EQ(renderer->TakeErrorCount(), 0);
    // The half scale applies to the scene pass alone; the frame read back still has the window's
    // size.
    ASSERT_EQ(scaled.size(), full.size());

    // Same picture, only softer: the mean colour of each horizontal band barely moves,
    // including the bottom and right edges, which a wrong viewport would leave unpainted.
    const int width = window->width(), height = window->height();
    for (int band = 0; band < 4; ++band) {
        long difference = 0, count = 0;
        // Multiplying before dividing makes the bands meet without gaps, even when the height is
        // no multiple of 4.
        for (int y = band * height / 4; y < (band + 1) * height / 4; ++y) {
            for (int x = 0; x < width; ++x) {
                const Pixel a = At(full, width, x, y), b = At(scaled, width, x, y);
                // Differences keep their sign, so edges blurred by the scaling cancel out and only
                // a real shift in brightness adds up.
                difference += (a.r - b.r) + (a.g - b.g) + (a.b - b.b);
                ++count;
            }
        }
        // The sum covers three channels, so a limit of 12 means about 4 levels per channel.
        EXPECT_LT(std::abs(difference / count), 12) << "band " << band;
    }
    const Pixel corner = At(scaled, width, width - 1, height - 1);
    const Pixel fullCorner = At(full, width, width - 1, height - 1);
    EXPECT_NEAR(corner.r + corner.g + corner.b, fullCorner.r + fullCorner.g + fullCorner.b, 60);
}

TEST_F(GlSmokeTest, FarTexturesShowTheAverageOfTheirTexels) {
    // Single black and white texels, tiled so finely that each pixel covers dozens of them:
    // only correct mip levels turn the floor an even grey, without them it is black or noise.
    constexpr int Size = 64;
    // Starts at 255 everywhere; the inner loop sets only three channels, which leaves alpha
    // opaque.
    std::vector<std::uint8_t> checker(Size * Size * 4, 255);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const std::uint8_t v = (x + y) % 2 == 0 ? 0 : 255;
            for (int c = 0; c < 3; ++c)
                checker[(static_cast<std::size_t>(y) * Size + x) * 4 + c] = v;
        }
    }
    auto material = std::make_shared<br::Material>("Checker", br::Color{1.0f, 1.0f, 1.0f, 1.0f});
    material->mainTexture = br::Texture::FromPixels(Size, Size, checker);
    // Lighting would change the brightness and hide the average being measured.
    material->unlit = true;
    br::GameObject* floor = br::GameObject::Create("Floor");
    auto* mesh = floor->AddComponent<br::MeshRenderer>();
    mesh->SetMesh(br::MeshFactory::Plane(br::Vector2(100.0f), br::Vector2(400.0f)));
    mesh->SetSharedMaterial(material);
    br::GameObject* eye = br::GameObject::Create("Camera");
    eye->transform()->SetPosition(br::Vector3(0.0f, 30.0f, 0.0f));
    eye->transform()->SetEulerAngles(br::Vector3(90.0f, 0.0f, 0.0f));  // looking down
    br::Camera* camera = eye->AddComponent<br::Camera>();

    const auto pixels = DrawFrame(camera);
    EXPECT_EQ(renderer->TakeErrorCount(), 0);
    const int width = window->width(), height = window->height();
    for (int y = height / 2 - 20; y < height / 2 + 20; y += 4) {
        for (int x = width / 2 - 40; x < width / 2 + 40; x += 4) {
            const Pixel p = At(pixels, width, x, y);
            // Half the texels are 0 and half 255, so their mean is 127.5. A missing mip chain
            // would give values near either end.
            ASSERT_NEAR(p.r, 128, 24) << x << "," << y;
            ASSERT_NEAR(p.g, p.r, 2);
        }
    }
}

TEST(GlRendererScale, ParsesOnlyScalesInRange) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    // Both ends, 0.25 and 1, are allowed, and spaces around the number are ignored. Trailing
    // letters, an empty or null text and values that are not finite give no scale at all, instead
    // of being clamped.
    const Case cases[] = {{"0.5", 0.5f}, {"1", 1.0f},  {"0.25", 0.25f}, {" 0.75 ", 0.75f},
                          {"0.2", {}},   {"1.5", {}},  {"0", {}},       {"-0.5", {}},
                          {"half", {}},  {"0.5x", {}}, {"", {}},        {"nan", {}},
                          {"inf", {}},   {nullptr, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(br::GlRenderer::ParseRenderScale(c.text), c.expected)
            << (c.text ? c.text : "(null)");
    }
}
