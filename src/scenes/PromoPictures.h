#pragma once

#include <memory>

namespace br {

class Texture;

// The promotion pages' pictures, painted by the game itself.
class PromoPictures {
public:
    // A white five-pointed star; tinted, it is a lit or an unlit star.
    static std::shared_ptr<Texture> Star();
    // Three white dots joined by two lines: "share".
    static std::shared_ptr<Texture> Share();

    PromoPictures() = delete;
};

}  // namespace br
