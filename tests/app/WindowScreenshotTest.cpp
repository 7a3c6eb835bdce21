#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "DriverProcess.h"
#include "TestDisplay.h"
#include "platform/render/Texture.h"

// The real game in a window on a private Xvfb: --screenshot FILE --after SECONDS writes a
// picture of what the window shows and ends the run with exit code 0.
TEST(WindowScreenshotTest, ScreenshotAfterSecondsWritesADrawnPngAndQuits) {
    TestDisplay display;
    if (!display.available())
        GTEST_SKIP() << "no display for the window test: " << display.reason();
    TempFolder folder;
    const std::string shot = folder.path() + "/shot.png";
    std::string errors;
    const int code = RunBusrace("--offline --data-dir " + folder.path() +
                                    " --size 640x360 --screenshot " + shot + " --after 1.5",
                                &errors);
    if (code != 0 && errors.find("no OpenGL 3.3") != std::string::npos)
        GTEST_SKIP() << "no OpenGL 3.3 core context on this display";
    ASSERT_EQ(code, 0) << errors;
    ASSERT_TRUE(std::filesystem::exists(shot)) << errors;

    const auto picture = br::Texture::LoadFile(shot);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 640);
    EXPECT_EQ(picture->height(), 360);
    std::set<int> colours;
    const auto& rgba = picture->pixels();
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 20u) << "a drawn frame, not a blank one";
}
