// The full-screen menu advertisement: its delay, its fade on real time, its late dismiss
// button and its link.
#include "promo/MenuAdPage.h"

#include <gtest/gtest.h>

#include "PromoFixture.h"
#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace br {
namespace {

class MenuAdPageTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        OpenMenu();
        const std::uint8_t rgba[4] = {200, 40, 40, 255};
        ads->menuAdImg = Sprite{{}, Texture::FromPixels(1, 1, rgba)};
        ads->MenuAdLinkTo = "https://example.com/games/city-coach";
        MenuAdPage::instance->SetMenuAdTexture();
    }
    // Where a finger lands on the dismiss button at its full size.
    static Vector2 CloseButtonOnScreen() {
        const auto* rect = MenuAdPage::instance->CloseBtn->GetComponent<RectTransform>();
        return rect->canvas()->CanvasToScreen(rect->rect().center());
    }
};

TEST_F(MenuAdPageTest, ShowsAfterItsDelayAndFadesInOnRealTime) {
    MenuAdPage& page = *MenuAdPage::instance;
    EXPECT_EQ(page.MenuAdImg->sprite, ads->menuAdImg);
    ads->ShowMenuAd();
    EXPECT_TRUE(ads->IsMenuAdOpened);
    StepSeconds(ads->menuAdDelay - 0.1f);
    EXPECT_FALSE(IsOpen(&page));
    StepSeconds(0.2f);
    ASSERT_TRUE(IsOpen(&page));
    // A pause of the game does not hold the fade.
    const float before = page.MenuAdImg->color.a;
    EXPECT_LT(before, 0.2f);
    Time::SetTimeScale(0.0f);
    StepSeconds(0.5f);
    EXPECT_NEAR(page.MenuAdImg->color.a, before + 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(page.MenuAdImg->color.a, 1.0f);
}

// A finger on the dismiss button's place meets the picture during the first 2.5 s, since the
// button has no size yet; afterwards it meets the button.
TEST_F(MenuAdPageTest, TheDismissButtonCannotBePressedDuringItsFirstSeconds) {
    MenuAdPage& page = *MenuAdPage::instance;
    const Vector2 finger = CloseButtonOnScreen();
    page.Open();
    StepSeconds(ads->menuAdDelay + 1.5f);
    ASSERT_TRUE(IsOpen(&page));
    script.Tap(0, finger);
    Step(2);
    EXPECT_FALSE(IsOpen(&page));
    EXPECT_EQ(links, std::vector<std::string>{"https://example.com/games/city-coach"});

    links.clear();
    page.Open();
    StepSeconds(ads->menuAdDelay + 3.0f);
    ASSERT_TRUE(IsOpen(&page));
    script.Tap(0, finger);
    Step(2);
    EXPECT_FALSE(IsOpen(&page));
    EXPECT_TRUE(links.empty());
}

}  // namespace
}  // namespace br
