#pragma once

#include "platform/core/Component.h"

namespace br {

class LevelSelectionPage;

// Shows the level selection's arrows only where they lead somewhere: the strip slides between
// the page LevelsParent picks and the page after it, so "next" shows while the first of the two
// is in view and a page follows, "previous" while the second is.
class LevelPageArrows final : public Component {
    BR_COMPONENT(LevelPageArrows)

public:
    Ref<LevelSelectionPage> page;
    Ref<GameObject> previous;
    Ref<GameObject> next;

    void Reflect(FieldVisitor& visitor) override;
    void LateUpdate() override;
};

}  // namespace br
