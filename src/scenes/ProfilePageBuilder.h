#pragma once

namespace br {

class MenuUi;
class SelectProfile;

// The profile page: six faces to choose from, the name entry and the continue button.
class ProfilePageBuilder {
public:
    static SelectProfile* Build(const MenuUi& ui);

    ProfilePageBuilder() = delete;
};

}  // namespace br
