#pragma once

namespace br {

// The bus garage page.
class UpgradePage {
public:
    // The chosen bus, indexed from 0.
    static inline int CurrentBusNo = 0;
};

}  // namespace br
