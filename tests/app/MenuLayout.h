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

}  // namespace br
