#pragma once

#include <memory>

namespace br {

class Texture;

// The reward pop-ups' pictures, painted by the game itself.
class PopUpPictures {
public:
    // A wrapped present with a bow.
    static std::shared_ptr<Texture> Gift();
    // A white triangle on a disc: "watch a video".
    static std::shared_ptr<Texture> Play();

    PopUpPictures() = delete;
};

}  // namespace br
