#pragma once

namespace br {

// What a network-one load asks for. The sandbox serves every request alike, and the game
// asks for no targeting, keywords or test devices, so a request carries nothing.
struct AdRequest {
    class Builder {
    public:
        AdRequest Build() const { return AdRequest{}; }
    };
};

}  // namespace br
