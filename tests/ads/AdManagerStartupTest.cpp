/*
 * Steps the start-up scene through its wait and checks when the menu replaces it, that the menu
 * loads a single time, and which scene arrivals hide the loading overlay.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"
#include "promo/MenuAdPage.h"

namespace br {
namespace {

using AdManagerStartupTest = AdsFixture;

TEST_F(AdManagerStartupTest, TheStartupScreenGivesWayToTheMenuAfterEightSeconds) {
    StartAds();
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(ads->gameObject()->name(), "AdManager");
    EXPECT_EQ(ads->AdIndexAtRAdsList, 0);
    EXPECT_EQ(ads->AdIndexAtVideoRAdsList, 0);

    // The checks at 7.8 s and 8.1 s bracket the eight-second wait.
    StepSeconds(7.8f);
    EXPECT_EQ(ActiveScene(), "Startup");
    EXPECT_FALSE(ads->IsMenuLoaded);
    StepSeconds(0.3f);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_TRUE(ads->IsMenuLoaded);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(menuLoads, 1);
    // The manager and its overlay survived the load.
    EXPECT_EQ(AdManager::instance.Get(), ads);

    // Later calls only hide the overlay.
    loading->SetActive(true);
    ads->LoadFirstScene();
    // Nine seconds outlast another full wait, so a second menu load would show in the count.
    StepSeconds(9.0f);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(AdManagerStartupTest, TheMenuLoadsOnceHoweverManyWaitsEnd) {
    StartAds();
    // These waits of 2 and 3 s run beside the start-up one; the first to end loads the menu, and
    // the 10.5 s stepped in total outlast all three.
    ads->StartCoroutine(ads->OpenMenuScene(2.0f, true));
    ads->StartCoroutine(ads->OpenMenuScene(3.0f, false));
    StepSeconds(2.5f);
    EXPECT_EQ(ActiveScene(), "Menu");
    StepSeconds(8.0f);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(AdManagerStartupTest, APictureAlreadyThereSkipsTheWaitAndOpensTheMenuAd) {
    LoadStartup();
    const std::uint8_t rgba[4] = {1, 2, 3, 255};
    // Must be set before the first step: the scene's objects start with the next frame, and the
    // picture has to be there by then.
    ads->menuAdImg = Sprite{{}, Texture::FromPixels(1, 1, rgba)};
    Step(2);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_FALSE(loading->activeSelf());
    ASSERT_TRUE(MenuAdPage::instance);
    EXPECT_TRUE(MenuAdPage::instance->gameObject()->activeSelf());
    EXPECT_TRUE(ads->IsMenuAdOpened);
}

TEST_F(AdManagerStartupTest, OtherScenesLeaveTheOverlayAlone) {
    StartAds();
    StepSeconds(8.5f);
    loading->SetActive(true);
    // The active scene is Menu by now, so this repeats its arrival by hand and hides the overlay.
    // It is then shown again, so that the Theme_1 load can prove it leaves the overlay up.
    ads->OnSceneLoaded(Engine::Get().activeScene());
    EXPECT_FALSE(loading->activeSelf());
    loading->SetActive(true);
    Engine::Get().LoadScene("Theme_1");
    Step();
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_TRUE(Logged("--- scene Theme_1 loaded"));
}

}  // namespace
}  // namespace br
