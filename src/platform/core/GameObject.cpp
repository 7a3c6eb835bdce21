/*
 * Implements searches, switching, component attachment and hierarchy queries for scene objects.
 * The searches hand the one Engine a callback whose false result ends the walk, so the first match
 * wins. Switching and attaching update this object's own state first and only then notify the
 * engine. Parent and child questions are answered through the Transform.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace br {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Get().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Get().ForEachObject([&](GameObject& object) {
        // Tests activeInHierarchy_ rather than activeSelf_, so an object switched on beneath an
        // inactive parent is not found.
        if (object.activeInHierarchy_ && object.name() == name) found = &object;
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindIncludingInactive(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (object.name() == name) found = &object;
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (object.activeInHierarchy_ && object.tag_ == tag) found = &object;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (object.activeInHierarchy_ && object.tag_ == tag) found.push_back(&object);
        // Always true, so the walk continues past each match and collects them all.
        return true;
    });
    return found;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Get().RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move below, which leaves `component` null; the component itself stays at
    // the same address.
    Component& added = *component;
    // The owner must be set before OnComponentAdded, so that code run from there can reach its
    // object.
    added.gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Get().OnComponentAdded(added);
}

Component* GameObject::GetComponentByName(std::string_view className) const {
    for (const auto& component : components_) {
        if (component->ClassName() == className) return component.get();
    }
    return nullptr;
}

int GameObject::ChildCount() const {
    return transform_->childCount();
}

GameObject* GameObject::ChildAt(int index) const {
    return transform_->GetChild(index)->gameObject();
}

GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

std::string GameObject::Path() const {
    std::string path = name();
    // Climbs towards the root, prepending each name: "Leaf", "Child/Leaf", "Root/Child/Leaf".
    for (const Transform* t = transform_->parent(); t; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

}  // namespace br
