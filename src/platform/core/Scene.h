#pragma once

#include <string>
#include <vector>

namespace br {

class GameObject;

// A loaded scene: its name, its build index (-1 when it has none) and its root objects in
// order. Objects marked to survive loads sit in a scene of their own.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }

private:
    friend class Engine;
    std::string name_;
    int buildIndex_ = -1;
    std::vector<GameObject*> roots_;
};

}  // namespace br
