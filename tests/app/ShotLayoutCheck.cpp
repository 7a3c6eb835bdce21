/*
 * Turns a list of screenshots into test assertions: each shot is brought up, its layout problems
 * are filtered through the caller's predicate, and then its pixels and the GL error count are
 * checked. One window serves the whole list, so what a shot leaves behind is there for the next.
 * The skip and the ASSERT macros return from this function only, and the calling test continues
 * after it.
 */
#include "ShotLayoutCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "MenuLayout.h"
#include "RaceWindow.h"
#include "platform/render/UiTextCache.h"

namespace br {

void CheckShotsLayout(int width, int height, const std::vector<ToolShot>& shots,
                      const std::function<bool(const std::string& problem)>& ours) {
    RaceWindow::Options options;
    options.width = width;
    options.height = height;
    options.autoplay = false;
    RaceWindow window(options);
    if (!window.open()) GTEST_SKIP() << "no OpenGL 3.3 core window on this display";
    UiTextCache text;
    ASSERT_TRUE(text.ready());
    for (const ToolShot& shot : shots) {
        SCOPED_TRACE(shot.name);
        shot.show(window);
        for (const std::string& problem : CheckMenuLayout(text)) {
            if (ours(problem)) ADD_FAILURE() << problem;
        }
        const std::vector<std::uint8_t> rgba = window.Pixels();
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(width) * height * 4);
        std::set<int> colours;
        // A step of 16 bytes samples every fourth RGBA pixel, which is plenty for counting
        // colours. Alpha is left out of the packed value.
        for (std::size_t i = 0; i < rgba.size(); i += 16)
            colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
        EXPECT_GT(colours.size(), 20u) << "a drawn page, not a blank one";
        EXPECT_EQ(window.TakeGlErrors(), 0);
    }
}

}  // namespace br
