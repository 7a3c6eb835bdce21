#pragma once

#include <memory>

namespace br {

class Texture;

// The picture every sandbox ad shows: colour bars over a grey ramp and a checkerboard, in a
// white frame. It is plainly a test card, so nobody takes a test ad for content.
class AdTestPicture {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 180;

    // Made once and shared by every ad page.
    static std::shared_ptr<const Texture> Get();

    AdTestPicture() = delete;
};

}  // namespace br
