/*
 * Counts nested holds on the time scale: the first saves it and the last release restores it.
 */
#include "platform/sdk/AdTimeHold.h"

#include "platform/core/Time.h"

namespace br {
namespace {

struct Hold {
    int count = 0;
    float saved = 1.0f;
};

Hold& State() {
    static Hold hold;
    return hold;
}

}  // namespace

void AdTimeHold::Take() {
    Hold& hold = State();
    // A nested hold must not save, or it would store the 0 already set.
    if (hold.count++ == 0) hold.saved = Time::timeScale();
    Time::SetTimeScale(0.0f);
}

void AdTimeHold::Release() {
    Hold& hold = State();
    if (hold.count == 0) return;
    if (--hold.count == 0) Time::SetTimeScale(hold.saved);
}

void AdTimeHold::Keep() {
    if (State().count > 0 && Time::timeScale() != 0.0f) Time::SetTimeScale(0.0f);
}

bool AdTimeHold::held() {
    return State().count > 0;
}

}  // namespace br
