#pragma once

namespace br {

// Why a level failed, as the level-fail page tells the player.
enum class FailReason {
    // Failed by a caller that gave no reason: the page shows none.
    None,
    // The bus entered a fail zone.
    OutOfRoad,
    // The health bar is empty.
    Wrecked,
    // The time offer ran out or was given up.
    TimeUp,
    // The player confirmed quitting.
    Quit,
};

// The line the level-fail page shows for a reason; empty for None.
constexpr const char* FailReasonText(FailReason reason) {
    switch (reason) {
        case FailReason::OutOfRoad:
            return "Out of the road";
        case FailReason::Wrecked:
            return "The bus is wrecked";
        case FailReason::TimeUp:
            return "Time is up";
        case FailReason::Quit:
            return "You quit";
        case FailReason::None:
            break;
    }
    return "";
}

}  // namespace br
