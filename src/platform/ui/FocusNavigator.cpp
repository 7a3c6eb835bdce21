/*
 * Turns each frame's menu keys into focus moves and presses within the top focus group. One shared
 * state holds the focused element, whether it shows and whether the back key was used.
 * OnFrameBegin first drops a focus that is no longer a candidate and only then acts on the keys,
 * because the key branches rely on a focus that has already been checked.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/MenuKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace br {
namespace {

// tan(60 degrees).
constexpr float SideLimit = 1.732f;

// Focus and visibility are separate, so a pointer press can hide the highlight and the next key
// can bring it back on the same element.
struct FocusState {
    Ref<Selectable> focused;
    bool visible = false;
    bool backTaken = false;
};

FocusState& State() {
    static FocusState state;
    return state;
}

Vector2 CentreOf(const Selectable& selectable) {
    const RectTransform* rect = selectable.GetComponent<RectTransform>();
    return rect ? rect->rect().center() : Vector2(0.0f);
}

bool PointerWentDown() {
    return std::any_of(Input::touches().begin(), Input::touches().end(),
                       [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

Selectable* FocusNavigator::Focused() {
    return State().focused.Get();
}

Selectable* FocusNavigator::Highlighted() {
    return State().visible ? State().focused.Get() : nullptr;
}

bool FocusNavigator::BackTaken() {
    return State().backTaken;
}

void FocusNavigator::Focus(Selectable* selectable) {
    MoveTo(selectable);
    State().visible = selectable != nullptr;
}

void FocusNavigator::Clear() {
    State() = FocusState{};
}

// Scores the distance ahead plus twice the distance aside. With direction (1, 0), an element
// offset by (100, 20) scores 140 and one at (130, 0) scores 130, so the straighter one wins though
// it is farther. On equal scores the earlier candidate stays.
Selectable* FocusNavigator::Nearest(const Selectable& from, Vector2 direction,
                                    const std::vector<Selectable*>& candidates) {
    const Vector2 origin = CentreOf(from);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* candidate : candidates) {
        if (candidate == &from) continue;
        const Vector2 offset = CentreOf(*candidate) - origin;
        const float ahead = glm::dot(offset, direction);
        // Drops whatever is behind, level or at most one unit ahead.
        if (ahead <= 1.0f) continue;
        const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
        // Only what lies within 60 degrees of the direction counts as that way.
        if (aside > ahead * SideLimit) continue;
        const float score = ahead + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void FocusNavigator::Reveal(FocusGroup& group, const std::vector<Selectable*>& candidates) {
    Selectable* target = State().focused.Get();
    if (!target) {
        Selectable* first = group.first.Get();
        // The preferred element must be a candidate now; otherwise the first candidate serves, and
        // with none the focus stays empty and hidden.
        const bool firstOk =
            first && std::find(candidates.begin(), candidates.end(), first) != candidates.end();
        target = firstOk ? first : (candidates.empty() ? nullptr : candidates.front());
    }
    Focus(target);
}

void FocusNavigator::MoveTo(Selectable* next) {
    Selectable* previous = State().focused.Get();
    // An entry being typed into ends when the focus leaves it.
    if (auto* field = dynamic_cast<InputField*>(previous); field && previous != next)
        field->DeactivateInputField();
    State().focused = Ref<Selectable>(next);
}

void FocusNavigator::Press(Selectable& selectable) {
    if (auto* button = dynamic_cast<Button*>(&selectable)) {
        button->Press();
        return;
    }
    // A field already taking text ends its entry on the same Return by itself.
    if (auto* field = dynamic_cast<InputField*>(&selectable); field && field->isFocused()) return;
    selectable.OnPointerClick();
}

void FocusNavigator::OnFrameBegin() {
    FocusState& state = State();
    state.backTaken = false;
    // Hiding comes before the keys are read, so an arrow in the same frame as a pointer press
    // reveals the focus instead of moving it.
    if (PointerWentDown()) state.visible = false;

    FocusGroup* group = FocusGroup::Top();
    if (!group) {
        state.focused.Reset();
        return;
    }
    const std::vector<Selectable*> candidates = group->Candidates();
    if (Selectable* current = state.focused.Get();
        current && std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        state.focused.Reset();
    }

    const Vector2 arrow = MenuKeys::ArrowDown();
    const bool submit = MenuKeys::SubmitDown();
    // Past this test Highlighted() is non-null, so the focus dereferenced below exists. An arrow
    // wins over submit when both arrive in one frame.
    if ((arrow != Vector2(0.0f) || submit) && !Highlighted()) {
        // The first key only shows where the focus is.
        Reveal(*group, candidates);
    } else if (arrow != Vector2(0.0f)) {
        if (Selectable* next = Nearest(*state.focused.Get(), arrow, candidates)) MoveTo(next);
    } else if (submit) {
        Press(*state.focused.Get());
    }

    if (MenuKeys::BackDown()) {
        Button* back = group->back.Get();
        if (back && back->IsInteractable()) {
            // Set before the press so that the button's handlers already see it; without a usable
            // back button it stays false.
            state.backTaken = true;
            back->Press();
        }
    }
}

}  // namespace br
