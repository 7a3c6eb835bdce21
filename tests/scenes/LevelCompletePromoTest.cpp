// The promotion on the level-complete page of a race reached from the menu: the share button
// and its prompt, and the more-games panel that opens and closes with the page.
#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "ads/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Texture.h"
#include "promo/LCMoreGames.h"
#include "promo/SharePage.h"
#include "race/LevelCompletePage.h"
#include "state/SceneNames.h"

using namespace br;

namespace {

class LevelCompletePromoTest : public MenuSceneFixture {};

TEST_F(LevelCompletePromoTest, TheSharePromptAndTheMoreGamesPanelComeWithThePage) {
    Launch();
    AdManager& ads = *AdManager::instance;
    // Two promoted games whose pictures have arrived, as the reader leaves them.
    const std::uint8_t rgba[4] = {10, 200, 10, 255};
    ads.MgImgLinkList = {"http://127.0.0.1/a.png", "http://127.0.0.1/b.png"};
    ads.MgLinkToList = {"https://example.com/a", "https://example.com/b"};
    ads.MgImgList = {Sprite{{}, Texture::FromPixels(1, 1, rgba)},
                     Sprite{{}, Texture::FromPixels(1, 1, rgba)}};
    LCMoreGames::instance->CreateMGList(2);

    Click("SinglePlayer");
    Click("SelectLevel_1");
    Click("SelectBus");
    ASSERT_EQ(SceneName(), SceneNames::Race);
    FinishRace();
    // The panel shows the first game: the menu's tile found no pictures yet and hid.
    EXPECT_TRUE(IsOpen(LCMoreGames::instance.Get()));
    EXPECT_TRUE(LCMoreGames::instance->MGList[0]->activeSelf());
    EXPECT_FALSE(LCMoreGames::instance->MGList[1]->activeSelf());
    ASSERT_NE(Active("ShareBtn"), nullptr);
    Click("ShareBtn");
    EXPECT_TRUE(IsOpen(SharePage::instance.Get()));
    SharePage::instance->Close();

    Click("NextBtn");
    EXPECT_FALSE(IsOpen(LCMoreGames::instance.Get()));
    EXPECT_EQ(SceneName(), SceneNames::Menu);
}

// A race started from the command line has no ad layer: nothing to share, no panel.
TEST_F(LevelCompletePromoTest, WithoutTheAdLayerThePageOffersNoShare) {
    Engine::Get().LoadSceneNow(SceneNames::Race);
    FinishRace();
    ASSERT_TRUE(IsOpen(LevelCompletePage::Obj.Get()));
    EXPECT_FALSE(LevelCompletePage::Obj->ShareBtn->activeSelf());
    EXPECT_FALSE(LCMoreGames::instance);
}

}  // namespace
