/*
 * Rewrites a text each frame with the time left since its object was last enabled.
 */
#include "race/CountDownLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace br {

void CountDownLabel::Reflect(FieldVisitor& v) {
    v.Visit("label", label);
    v.Visit("seconds", seconds);
}

void CountDownLabel::OnEnable() {
    shownAt_ = Time::time();
    Show();
}

void CountDownLabel::Update() {
    Show();
}

void CountDownLabel::Show() {
    if (!label) return;
    const float left = seconds - (Time::time() - shownAt_);
    // Rounding up shows 4.7 seconds as 5, and the floor holds the text at 1 once time runs out.
    label->text = std::to_string(std::max(1, static_cast<int>(std::ceil(left))));
}

}  // namespace br
