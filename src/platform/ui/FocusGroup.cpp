/*
 * Tracks which pages are open and which of their elements can take the focus. OnEnable and
 * OnDisable keep one shared list in the order of showing, and Top searches it from the newest end.
 * Candidates then filters the elements of a group afresh on each call.
 */
#include "platform/ui/FocusGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace br {
namespace {

// Enabled groups in the order they were shown, the latest last.
std::vector<Ref<FocusGroup>>& Shown() {
    static std::vector<Ref<FocusGroup>> shown;
    return shown;
}

void Forget(const FocusGroup* group) {
    // Entries whose group no longer exists are dropped in the same pass, so the list does not
    // collect dead references.
    std::erase_if(Shown(), [group](const Ref<FocusGroup>& g) { return !g || g.Get() == group; });
}

}  // namespace

void FocusGroup::Reflect(FieldVisitor& visitor) {
    visitor.Visit("back", back);
    visitor.Visit("first", first);
}

void FocusGroup::OnEnable() {
    // Removing any earlier entry first keeps a group in the list once and moves a reopened page to
    // the newest place.
    Forget(this);
    Shown().emplace_back(this);
}

void FocusGroup::OnDisable() {
    Forget(this);
}

FocusGroup* FocusGroup::Top() {
    auto& shown = Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        FocusGroup* group = it->Get();
        if (group && group->isActiveAndEnabled()) return group;
    }
    return nullptr;
}

std::vector<Selectable*> FocusGroup::Candidates() const {
    std::vector<Selectable*> found;
    if (!gameObject()) return found;
    for (Selectable* selectable : gameObject()->GetComponentsInChildren<Selectable>()) {
        if (!selectable->IsInteractable()) continue;
        const RectTransform* rect = selectable->GetComponent<RectTransform>();
        const Canvas* canvas = rect ? rect->canvas() : nullptr;
        // An element without a canvas, or with its centre outside the canvas rectangle, is left
        // out, so the focus does not go to something slid off the screen.
        if (!canvas || !canvas->rect().Contains(rect->rect().center())) continue;
        found.push_back(selectable);
    }
    return found;
}

}  // namespace br
