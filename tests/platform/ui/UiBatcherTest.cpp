#include "platform/ui/UiBatcher.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiTextLayout.h"
#include "platform/ui/UiTextMetrics.h"

namespace br {
namespace {

// A fixed-width font: every character is half the pixel size wide, a line is the pixel size
// tall and lines sit 1.25 pixel sizes apart.
class FixedMetrics final : public UiTextMetrics {
public:
    bool ready() const override { return true; }
    int Measure(std::string_view text, int pixelSize) override {
        return static_cast<int>(text.size()) * pixelSize / 2;
    }
    int LineSkip(int pixelSize) override { return pixelSize * 5 / 4; }
    int LineHeight(std::string_view, int pixelSize) override { return pixelSize; }
};

struct Box {
    Vector2 min{1e9f};
    Vector2 max{-1e9f};
};

// The bounding box of a batch's vertices.
Box BoundsOf(const UiBatcher& batcher, const UiBatch& batch) {
    Box box;
    for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
        box.min = glm::min(box.min, batcher.vertices()[i].position);
        box.max = glm::max(box.max, batcher.vertices()[i].position);
    }
    return box;
}

// Total area of a batch's triangles.
float AreaOf(const UiBatcher& batcher, const UiBatch& batch) {
    float area = 0.0f;
    for (std::size_t i = batch.first; i + 2 < batch.first + batch.count; i += 3) {
        const Vector2 a = batcher.vertices()[i].position;
        const Vector2 b = batcher.vertices()[i + 1].position;
        const Vector2 c = batcher.vertices()[i + 2].position;
        area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

void ExpectBox(const Box& box, Vector2 min, Vector2 max, float tolerance = 0.01f) {
    EXPECT_NEAR(box.min.x, min.x, tolerance);
    EXPECT_NEAR(box.min.y, min.y, tolerance);
    EXPECT_NEAR(box.max.x, max.x, tolerance);
    EXPECT_NEAR(box.max.y, max.y, tolerance);
}

// The interface of a 1280 x 720 window batched for a target of the same size, so one canvas
// unit is one pixel.
class UiBatcherTest : public UiFixture {
protected:
    const std::vector<UiBatch>& Build(int width = 1280, int height = 720,
                                      const UiBatcher::WorldView* view = nullptr) {
        batcher.Build(width, height, view);
        return batcher.batches();
    }
    Text* Label(const std::string& text, Vector2 min, Vector2 size, int fontSize,
                TextAnchor alignment) {
        auto* label =
            Element(canvas->transform(), "Label", min, size)->gameObject()->AddComponent<Text>();
        label->text = text;
        label->fontSize = fontSize;
        label->alignment = alignment;
        return label;
    }
    Image* Picture(Vector2 min, Vector2 size, Transform* parent = nullptr) {
        return Element(parent ? parent : canvas->transform(), "Picture", min, size)
            ->gameObject()
            ->AddComponent<Image>();
    }

    FixedMetrics metrics;
    UiBatcher batcher{&metrics};
};

TEST_F(UiBatcherTest, LabelLinesSitWhereTheAlignmentPutsThem) {
    struct Case {
        TextAnchor alignment;
        // "Level 12" at 60 px is 240 x 60 with lines 75 apart, in a 600 x 300 box at
        // (300, 200); the 75-high block is placed in the box, its line at the block's top.
        Vector2 lineMin;
    };
    const Case cases[] = {{TextAnchor::UpperLeft, {300.0f, 440.0f}},
                          {TextAnchor::MiddleCenter, {480.0f, 328.0f}},
                          {TextAnchor::LowerRight, {660.0f, 215.0f}}};
    Text* label = Label("Level 12", {300.0f, 200.0f}, {600.0f, 300.0f}, 60, TextAnchor::UpperLeft);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->alignment = c.alignment;
        const std::vector<UiBatch>& batches = Build();
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].kind, UiBatch::Kind::TextLine);
        EXPECT_EQ(batches[0].text, "Level 12");
        EXPECT_EQ(batches[0].pixelSize, 60);
        ExpectBox(BoundsOf(batcher, batches[0]), c.lineMin, c.lineMin + Vector2(240.0f, 60.0f));
    }
}

TEST(UiTextLayoutTest, WrapsWordsToTheWidthAndKeepsLongWordsWhole) {
    struct Case {
        const char* text;
        float maxWidth;  // 5 pixels a character at 10 px
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 40.0f, {"one two", "three"}},
        {"one two three", 0.0f, {"one two three"}},
        {"unbreakable x y", 20.0f, {"unbreakable", "x y"}},
        {"a\nb\r\nc", 100.0f, {"a", "b", "c"}},
        {"", 100.0f, {""}},
    };
    FixedMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UiTextLayout::Wrap(c.text, c.maxWidth, 10, metrics), c.lines);
    }
    // A wrapped block of three lines, one empty, is centred as a whole; the empty one keeps
    // its place but is not drawn.
    const std::vector<UiTextLayout::Line> placed =
        UiTextLayout::Place("ab\n\ncd", 10, Vector2(0.0f), Vector2(100.0f, 100.0f),
                            TextAnchor::MiddleCenter, true, metrics);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].min, Vector2(45.0f, 58.0f));
    EXPECT_EQ(placed[1].min, Vector2(45.0f, 34.0f));
}

TEST(UiTextLayoutTest, TextThatDoesNotFitShrinksToTheLargestSizeThatDoes) {
    struct Case {
        const char* text;
        int wanted;
        Vector2 box;
        int fitted;
    };
    // 0.5 pixel sizes a character wide, lines 1.25 pixel sizes apart.
    const Case cases[] = {
        {"ARROWS", 20, {90.0f, 40.0f}, 20},        // fits as it is
        {"ARROWS", 40, {90.0f, 60.0f}, 30},        // one word: as wide as the box allows
        {"WATCH VIDEO", 30, {130.0f, 40.0f}, 23},  // one line is too wide, two too tall
        {"one two", 20, {40.0f, 40.0f}, 16},       // wrapped to two lines, then made shorter
        {"tall", 40, {400.0f, 20.0f}, 16},         // too tall for a short box
        {"x", 40, {0.0f, 0.0f}, 40},               // a box without size takes anything
        {"unfittable", 40, {5.0f, 5.0f}, 6},       // never below the smallest size
    };
    FixedMetrics metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UiTextLayout::FitPixelSize(c.text, c.wanted, c.box, true, metrics), c.fitted);
    }
}

TEST_F(UiBatcherTest, LabelsDrawShrunkToFitTheirBox) {
    Label("ARROWS", {0.0f, 0.0f}, {90.0f, 60.0f}, 40, TextAnchor::MiddleCenter);
    const std::vector<UiBatch>& batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].pixelSize, 30);
    const Box box = BoundsOf(batcher, batches[0]);
    EXPECT_GE(box.min.x, 0.0f);
    EXPECT_LE(box.max.x, 90.0f);
}

TEST_F(UiBatcherTest, FilledImagesCoverTheirShareWithTheMatchingPartOfThePicture) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Vector2 min, max;  // of the filled part, in a 400 x 200 image at (100, 100)
    };
    const Case cases[] = {
        {Image::FillMethod::None, 0, 0.3f, {100.0f, 100.0f}, {500.0f, 300.0f}},
        {Image::FillMethod::Horizontal, Image::Left, 0.25f, {100.0f, 100.0f}, {200.0f, 300.0f}},
        {Image::FillMethod::Horizontal, Image::Right, 0.6f, {260.0f, 100.0f}, {500.0f, 300.0f}},
        {Image::FillMethod::Vertical, Image::Bottom, 0.5f, {100.0f, 100.0f}, {500.0f, 200.0f}},
        // Clockwise from the top for half a turn: the right half.
        {Image::FillMethod::Radial360,
         Image::Origin360Top,
         0.5f,
         {300.0f, 100.0f},
         {500.0f, 300.0f}},
    };
    Image* image = Picture({100.0f, 100.0f}, {400.0f, 200.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        const std::vector<UiBatch>& batches = Build();
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].kind, UiBatch::Kind::Plain);
        const Box box = BoundsOf(batcher, batches[0]);
        ExpectBox(box, c.min, c.max);
        EXPECT_NEAR(AreaOf(batcher, batches[0]), (c.max.x - c.min.x) * (c.max.y - c.min.y), 0.5f);
        // Each corner samples the picture where it lies in the whole image (v from the top).
        for (std::size_t i = batches[0].first; i < batches[0].first + batches[0].count; ++i) {
            const UiVertex& v = batcher.vertices()[i];
            EXPECT_NEAR(v.uv.x, (v.position.x - 100.0f) / 400.0f, 1e-4f);
            EXPECT_NEAR(v.uv.y, 1.0f - (v.position.y - 100.0f) / 200.0f, 1e-4f);
        }
    }
}

TEST_F(UiBatcherTest, ButtonsShadeWhilePressedAndGreyWhenNotInteractable) {
    int clicks = 0;
    Button* button =
        ButtonAt(canvas->transform(), "Button", {400.0f, 200.0f}, {400.0f, 200.0f}, clicks);
    auto* image = button->gameObject()->AddComponent<Image>();
    image->color = Color{0.2f, 0.8f, 0.4f, 1.0f};
    const auto colour = [this] {
        const std::vector<UiBatch>& batches = Build();
        return batches.empty() ? Color{} : batcher.vertices()[batches[0].first].color;
    };
    EXPECT_EQ(colour(), image->color);

    script.MovePointer(canvas->CanvasToScreen({600.0f, 300.0f}));
    script.PressPointer();
    runner.Step(1);
    ASSERT_TRUE(button->pressed());
    const Color pressed = colour();
    EXPECT_NEAR(pressed.g, 0.8f * UiBatcher::PressedShade, 1e-5f);
    EXPECT_EQ(pressed.a, 1.0f);
    script.ReleasePointer();
    runner.Step(1);

    button->interactable = false;
    const Color grey = colour();
    EXPECT_NEAR(grey.g, 0.8f * UiBatcher::DisabledShade, 1e-5f);
    EXPECT_NEAR(grey.a, UiBatcher::DisabledAlpha, 1e-5f);
}

TEST_F(UiBatcherTest, CanvasesDrawInSortOrderAndNeighboursSharingAPictureShareABatch) {
    Canvas* top = GameObject::Create("Top")->AddComponent<Canvas>();
    top->sortingOrder = 5;
    Picture({0.0f, 0.0f}, {10.0f, 10.0f}, top->transform())->color = Color{1, 0, 0, 1};
    Picture({0.0f, 0.0f}, {10.0f, 10.0f})->color = Color{0, 1, 0, 1};
    Picture({20.0f, 0.0f}, {10.0f, 10.0f})->color = Color{0, 0, 1, 1};
    Label("OK", {0.0f, 20.0f}, {100.0f, 20.0f}, 20, TextAnchor::UpperLeft);
    auto texture = Texture::FromPixels(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    SpriteRegistry::Register("Dot", texture);
    Picture({40.0f, 0.0f}, {10.0f, 10.0f})->sprite.name = "Dot";
    Picture({60.0f, 0.0f}, {10.0f, 10.0f})->sprite.name = "NoSuchPicture";

    const std::vector<UiBatch>& batches = Build();
    ASSERT_EQ(batches.size(), 4u);
    // The default canvas first: two plain images in one batch, the label, the named picture,
    // then an unknown name drawn plain, joined by the canvas sorted on top.
    EXPECT_EQ(batches[0].kind, UiBatch::Kind::Plain);
    EXPECT_EQ(batches[0].count, 12u);
    EXPECT_EQ(batches[1].kind, UiBatch::Kind::TextLine);
    EXPECT_EQ(batches[2].kind, UiBatch::Kind::Picture);
    EXPECT_EQ(batches[2].texture, texture.get());
    EXPECT_EQ(batches[3].kind, UiBatch::Kind::Plain);
    ASSERT_EQ(batches[3].count, 12u);
    EXPECT_EQ(batcher.vertices()[batches[3].first + 6].color, (Color{1, 0, 0, 1}));
    for (std::size_t i = 1; i < batches.size(); ++i) {
        EXPECT_EQ(batches[i].first, batches[i - 1].first + batches[i - 1].count);
    }
}

TEST_F(UiBatcherTest, MaskedElementsCarryTheirClipAndAClipChangeStartsABatch) {
    RectTransform* frame = Element(canvas->transform(), "Frame", {100.0f, 100.0f}, {200.0f, 50.0f});
    frame->gameObject()->AddComponent<RectMask>();
    Picture({0.0f, 0.0f}, {400.0f, 50.0f}, frame->transform());
    Picture({-100.0f, 0.0f}, {50.0f, 50.0f}, frame->transform());
    Picture({600.0f, 0.0f}, {50.0f, 50.0f});

    // At half the window's size the clip is in the target's pixels too.
    const std::vector<UiBatch>& batches = Build(640, 360);
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_TRUE(batches[0].clip.has_value());
    EXPECT_EQ(*batches[0].clip, (Rect{Vector2(50.0f, 50.0f), Vector2(100.0f, 25.0f)}));
    EXPECT_EQ(batches[0].count, 12u) << "both masked pictures share the clip and the batch";
    EXPECT_FALSE(batches[1].clip.has_value());
}

TEST_F(UiBatcherTest, TheFocusIsFramedOnTopOfItsCanvas) {
    int clicks = 0;
    Button* button =
        ButtonAt(canvas->transform(), "Focused", {400.0f, 200.0f}, {200.0f, 100.0f}, clicks);
    // A child drawn after the button must not cover the frame.
    Picture({0.0f, 0.0f}, {200.0f, 100.0f}, button->transform());
    FocusNavigator::Focus(button);

    const std::vector<UiBatch>& batches = Build();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].count, 6u + 24u);
    Box frame;
    for (std::size_t i = 6; i < 30; ++i) {
        const UiVertex& v = batcher.vertices()[i];
        EXPECT_EQ(v.color, UiBatcher::FocusColor);
        frame.min = glm::min(frame.min, v.position);
        frame.max = glm::max(frame.max, v.position);
    }
    const float out = UiBatcher::FocusGap + UiBatcher::FocusThickness;
    ExpectBox(frame, Vector2(400.0f - out, 200.0f - out), Vector2(600.0f + out, 300.0f + out));
}

TEST_F(UiBatcherTest, HiddenEmptyAndClearElementsAddNothing) {
    Picture({0.0f, 0.0f}, {10.0f, 10.0f})->gameObject()->SetActive(false);
    Picture({0.0f, 0.0f}, {10.0f, 10.0f})->SetEnabled(false);
    Picture({0.0f, 0.0f}, {10.0f, 10.0f})->color.a = 0.0f;
    Picture({0.0f, 0.0f}, {0.0f, 10.0f});
    Image* empty = Picture({0.0f, 0.0f}, {10.0f, 10.0f});
    empty->fillMethod = Image::FillMethod::Radial360;
    empty->SetFillAmount(0.0f);
    Label("", {0.0f, 0.0f}, {10.0f, 10.0f}, 20, TextAnchor::UpperLeft);
    Label("see-through", {0.0f, 0.0f}, {10.0f, 10.0f}, 20, TextAnchor::UpperLeft)->color.a = 0.0f;
    EXPECT_TRUE(Build().empty());
    Picture({0.0f, 0.0f}, {10.0f, 10.0f});
    EXPECT_TRUE(Build(0, 0).empty()) << "a minimised window draws nothing";

    // Without a font no text is laid out, but pictures still are.
    Label("words", {0.0f, 0.0f}, {100.0f, 30.0f}, 20, TextAnchor::UpperLeft);
    UiBatcher noFont(nullptr);
    noFont.Build(1280, 720, nullptr);
    ASSERT_EQ(noFont.batches().size(), 1u);
    EXPECT_EQ(noFont.batches()[0].kind, UiBatch::Kind::Plain);
}

TEST_F(UiBatcherTest, TargetScaleAndTurnsMoveTheCorners) {
    // A 100 x 50 element at (200, 100) turned a quarter about its centre (250, 125).
    RectTransform* rect = Element(canvas->transform(), "Turned", {200.0f, 100.0f}, {100.0f, 50.0f});
    rect->pivot = Vector2(0.5f);
    rect->SetAnchoredPosition({250.0f, 125.0f});
    rect->gameObject()->AddComponent<Image>();
    rect->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    ExpectBox(BoundsOf(batcher, Build()[0]), {225.0f, 75.0f}, {275.0f, 175.0f}, 0.05f);

    // Half the window's size: everything lands at half the pixels, text at half the size.
    rect->transform()->SetLocalEulerAngles(Vector3(0.0f));
    Label("Hi", {0.0f, 0.0f}, {200.0f, 60.0f}, 40, TextAnchor::LowerLeft);
    const std::vector<UiBatch>& batches = Build(640, 360);
    ASSERT_EQ(batches.size(), 2u);
    ExpectBox(BoundsOf(batcher, batches[0]), {100.0f, 50.0f}, {150.0f, 75.0f});
    EXPECT_EQ(batches[1].pixelSize, 20);
}

TEST_F(UiBatcherTest, ToastSitsCentredNearTheBottomOverEverything) {
    Picture({0.0f, 0.0f}, {1280.0f, 720.0f});
    Toast::Show("Sorry videos not available ", 5.0f);
    const std::vector<UiBatch>& batches = Build();
    ASSERT_EQ(batches.size(), 2u);
    // The dark box joins the full-screen image's plain batch; the text comes last.
    EXPECT_EQ(batches[0].count, 12u);
    const UiVertex& corner = batcher.vertices()[6];
    EXPECT_LT(corner.color.r, 0.1f);
    const Box text = BoundsOf(batcher, batches[1]);
    EXPECT_EQ(batches[1].text, "Sorry videos not available ");
    EXPECT_NEAR((text.min.x + text.max.x) * 0.5f, 640.0f, 1.0f);
    EXPECT_GT(text.min.y, 72.0f);
    EXPECT_LT(text.max.y, 360.0f);
}

TEST_F(UiBatcherTest, WorldTextIsSizedByDistanceAndDrawnFarthestFirst) {
    // A camera looking along +z with a 60 degree view: a point's distance is its z.
    UiBatcher::WorldView view;
    view.toViewport = [](const Vector3& p) {
        const float half = std::tan(glm::radians(30.0f)) * p.z;
        return Vector3(0.5f + p.x / (2.0f * half * 16.0f / 9.0f), 0.5f + p.y / (2.0f * half), p.z);
    };
    const auto place = [](const char* text, float z) {
        GameObject* object = GameObject::Create(text);
        object->transform()->SetPosition(Vector3(0.0f, 0.0f, z));
        object->AddComponent<TextMesh>()->text = text;
    };
    place("near", 10.0f);
    place("far", 40.0f);
    place("behind", -5.0f);
    place("tiny", 900.0f);
    const std::vector<UiBatch>& batches = Build(1280, 720, &view);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].text, "far");
    EXPECT_EQ(batches[1].text, "near");
    // A 1 m line at distance d fills 720 / (d * 2 tan 30) pixels.
    const float perMetre = 720.0f / (2.0f * std::tan(glm::radians(30.0f)));
    EXPECT_EQ(batches[0].pixelSize, static_cast<int>(std::lround(perMetre / 40.0f)));
    EXPECT_EQ(batches[1].pixelSize, static_cast<int>(std::lround(perMetre / 10.0f)));
    // Centred on the point, the middle of the target (the line's block is a line skip tall).
    const Box near = BoundsOf(batcher, batches[1]);
    EXPECT_NEAR((near.min.x + near.max.x) * 0.5f, 640.0f, 1.0f);
    EXPECT_NEAR((near.min.y + near.max.y) * 0.5f, 360.0f, 0.2f * batches[1].pixelSize);
}

}  // namespace
}  // namespace br
