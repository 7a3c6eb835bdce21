/*
 * Adds up frame time and shows it as a share of waitTime, capped at full: 2 of 8 seconds gives
 * 0.25, and a zero wait fills at once.
 */
#include "scenes/StartupProgressBar.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace br {

void StartupProgressBar::Reflect(FieldVisitor& v) {
    v.Visit("waitTime", waitTime);
    v.Visit("bar", bar);
}

void StartupProgressBar::Start() {
    if (Image* fill = bar.Get()) fill->SetFillAmount(0.0f);
}

void StartupProgressBar::Update() {
    shownFor_ += Time::deltaTime();
    if (Image* fill = bar.Get()) {
        fill->SetFillAmount(waitTime > 0.0f ? std::min(1.0f, shownFor_ / waitTime) : 1.0f);
    }
}

}  // namespace br
