#include "content/GameTextures.h"

#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/render/TextureFactory.h"

TEST(GameTexturesTest, LaneMarkingsPaintEdgesAndDashesOnAsphalt) {
    auto texture = br::GameTextures::LaneMarkings(2, 200, 100);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->width(), 200);
    auto brightness = [&](int x, int y) {
        const auto* p = &texture->pixels()[(static_cast<std::size_t>(y) * 200 + x) * 4];
        return (p[0] + p[1] + p[2]) / 3;
    };
    EXPECT_LT(brightness(50, 10), 100);   // asphalt in the first lane
    EXPECT_GT(brightness(100, 10), 180);  // the centre dash
    EXPECT_LT(brightness(100, 90), 100);  // the gap between dashes
    EXPECT_GT(brightness(9, 50), 180);    // the solid edge lines
    EXPECT_GT(brightness(190, 90), 180);
}

TEST(GameTexturesTest, PicturesAreSharedPerArguments) {
    // A track asks for the same building walls dozens of times; one picture serves them all.
    EXPECT_EQ(br::GameTextures::BuildingWindows(64, true),
              br::GameTextures::BuildingWindows(64, true));
    EXPECT_NE(br::GameTextures::BuildingWindows(64, true),
              br::GameTextures::BuildingWindows(64, false));
    EXPECT_NE(br::TextureFactory::Solid({1.0f, 0.0f, 0.0f, 1.0f}),
              br::TextureFactory::Solid({0.0f, 1.0f, 0.0f, 1.0f}));
}
