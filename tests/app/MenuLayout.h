#pragma once

#include <string>
#include <vector>

namespace br {

class UiTextCache;

// Facts about the interface as it is laid out now, in screen pixels:
// - every label's text, wrapped and placed as the interface pass draws it, fits its box;
// - within each page (each child of a canvas), the buttons and the labels outside buttons
//   neither overlap each other nor leave the screen.
// Elements hidden by a RectMask are left out. Returns one line per problem.
std::vector<std::string> CheckMenuLayout(UiTextCache& text);

// Facts about the race's HUD as it is laid out now, in screen pixels: its boxes (each shown
// element under the canvas or under a part stretched over the whole screen, with everything
// shown inside it) neither overlap nor leave the screen, and every label's text fits its box.
// Stretched parts themselves (pages, the crash flash) are not boxes. Returns one line per
// problem.
std::vector<std::string> CheckHudLayout(UiTextCache& text);

}  // namespace br
