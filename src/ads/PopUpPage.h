#pragma once

#include "platform/core/Component.h"

namespace br {

// The convention of the advertising and promotion pages: a page records itself in `instance`
// when its object is created and hides at the same moment, so it stays hidden until opened.
template <typename T>
class PopUpPage : public Component {
public:
    static inline Ref<T> instance;

    void Awake() override {
        instance = static_cast<T*>(this);
        gameObject()->SetActive(false);
    }
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
};

}  // namespace br
