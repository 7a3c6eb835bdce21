// The more-games tile of the main menu and the more-games panel of the level-complete page,
// which walk through the promoted games in one rotation.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "PromoFixture.h"
#include "ads/AdManager.h"
#include "menu/Menu.h"
#include "menu/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "promo/LCMoreGames.h"
#include "promo/OtherGameController.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

class MoreGamesTest : public PromoFixture {
protected:
    // `count` promoted games as the configuration leaves them, their pictures arrived but for
    // the slots in `missing`, and the panel's tiles filled as the reader fills them.
    void Promote(int count, std::vector<int> missing = {}) {
        ads->MgImgLinkList.clear();
        ads->MgLinkToList.clear();
        ads->MgImgList.clear();
        for (int i = 0; i < count; ++i) {
            ads->MgImgLinkList.push_back("http://127.0.0.1/p" + std::to_string(i) + ".png");
            ads->MgLinkToList.push_back("https://example.com/game-" + std::to_string(i));
            const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(i), 0, 0, 255};
            const bool absent = std::find(missing.begin(), missing.end(), i) != missing.end();
            ads->MgImgList.push_back(absent ? Sprite{}
                                            : Sprite{{}, Texture::FromPixels(1, 1, rgba)});
        }
        LCMoreGames::instance->CreateMGList(count);
    }
    static OtherGameController* Tile() { return FindObjectOfType<OtherGameController>(true); }
    // The game the tile shows, or -1 while it is hidden.
    static int TileShows() {
        const OtherGameController* tile = Tile();
        return IsOpen(tile) ? tile->OtherGameIndex : -1;
    }
    // The tile of the panel that shows, or -1 while the panel is hidden.
    static int PanelShows() {
        const LCMoreGames& panel = *LCMoreGames::instance;
        if (!IsOpen(&panel)) return -1;
        for (std::size_t i = 0; i < panel.MGList.size(); ++i) {
            if (panel.MGList[i]->activeSelf()) return static_cast<int>(i);
        }
        return -1;
    }
    void ReopenMainMenu() {
        Menu::Obj->Close();
        Step();
        MenuManager::Obj->ShowMenu();
        Step();
    }
};

TEST_F(MoreGamesTest, TheTileAndThePanelShareOneRotation) {
    StartAdLayer();
    Promote(3);
    Engine::Get().LoadSceneNow("Menu");
    Step(2);
    std::vector<int> shown = {TileShows()};
    ReopenMainMenu();
    shown.push_back(TileShows());
    ads->ShowLCMoreGames();
    shown.push_back(PanelShows());
    ReopenMainMenu();
    shown.push_back(TileShows());
    ads->HideLCMoreGames();
    EXPECT_EQ(PanelShows(), -1);
    ads->ShowLCMoreGames();
    shown.push_back(PanelShows());
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::LastShownMGIndex), 1);
    // The tile grows in after 0.3 s, full size 1 s later.
    ReopenMainMenu();
    EXPECT_FLOAT_EQ(Tile()->transform()->localScale().x, 0.0f);
    StepSeconds(1.4f);
    EXPECT_NEAR(Tile()->transform()->localScale().x, 1.0f, 0.01f);
    EXPECT_EQ(Tile()->OtherGameImage->sprite, ads->MgImgList[2]);
}

TEST_F(MoreGamesTest, ASavedIndexPastTheEndOrBrokenStartsAgainAtTheFirstGame) {
    for (const int saved : {2, 3, 9, -1, -40, INT_MAX}) {
        SCOPED_TRACE(saved);
        TearDown();
        SetUp();
        StartAdLayer();
        Promote(3);
        PrefsStore::SetInt(PrefKeys::LastShownMGIndex, saved);
        ads->ShowLCMoreGames();
        EXPECT_EQ(PanelShows(), 0);
        EXPECT_EQ(PrefsStore::GetInt(PrefKeys::LastShownMGIndex), 0);
    }
}

TEST_F(MoreGamesTest, MissingPicturesNeverShowAnEmptyFrame) {
    StartAdLayer();
    // No promoted games at all: the panel stays hidden and the rotation stands.
    ads->ShowLCMoreGames();
    EXPECT_EQ(PanelShows(), -1);
    EXPECT_FALSE(PrefsStore::HasKey(PrefKeys::LastShownMGIndex));

    // The second picture has not arrived: its turn hides the tile, and the index moves on.
    Promote(3, {1});
    Engine::Get().LoadSceneNow("Menu");
    Step(2);
    EXPECT_EQ(TileShows(), 0);
    ReopenMainMenu();
    EXPECT_EQ(TileShows(), -1);
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::LastShownMGIndex), 1);
    ads->ShowLCMoreGames();
    EXPECT_EQ(PanelShows(), 2);
    // Before the reader has filled the tiles, the panel hides rather than show a blank one.
    LCMoreGames::instance->Close();
    LCMoreGames::instance->IsCreatedMGList = false;
    LCMoreGames::instance->MgListCount = 0;
    for (const Ref<GameObject>& tile : LCMoreGames::instance->MGList)
        tile->GetComponent<Image>()->sprite = Sprite{};
    ads->ShowLCMoreGames();
    EXPECT_EQ(PanelShows(), -1);
}

TEST_F(MoreGamesTest, PressingAGameOpensItsLinkAndPutsThePromotionAway) {
    StartAdLayer();
    Promote(2);
    Engine::Get().LoadSceneNow("Menu");
    Step(2);
    StepSeconds(1.5f);
    ASSERT_EQ(TileShows(), 0);
    Click("MGBtnClick");
    EXPECT_EQ(links, std::vector<std::string>{"https://example.com/game-0"});
    EXPECT_EQ(TileShows(), -1);

    ads->ShowLCMoreGames();
    ASSERT_EQ(PanelShows(), 1);
    Click("MGBtnClick_1");
    EXPECT_EQ(links.back(), "https://example.com/game-1");
    EXPECT_EQ(PanelShows(), -1);
    // A link the configuration left out opens nothing.
    LCMoreGames::instance->MGBtnClick(5);
    EXPECT_EQ(links.size(), 2u);
}

}  // namespace
}  // namespace br
