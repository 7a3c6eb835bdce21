#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace br {

class Component;
class Scene;
class Transform;

// A named object in a scene: a transform, a tag, a layer, an active switch and components.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // Creates an active object in the active scene, under `parent` when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    // First active object with that name or tag, in scene order (survivors last).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // The same searches over inactive objects too, for tools such as the automation driver.
    static GameObject* FindIncludingInactive(std::string_view name);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // True for the root of a template tree (see Engine::MarkAsTemplate).
    bool isTemplate() const { return template_; }
    // Switches the object; the change cascades to every child.
    void SetActive(bool active);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
        return found;
    }
    // This object first, then its children depth-first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* GetComponentByName(std::string_view className) const;

    // Path of names from the root, "Root/Child/Leaf".
    std::string Path() const;

private:
    friend class Engine;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component);
    template <typename T, typename Visit>
    void ForEachInChildren(bool includeInactive, Visit&& visit) const;
    int ChildCount() const;
    GameObject* ChildAt(int index) const;
    GameObject* ParentObject() const;

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool template_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace br

#include "platform/core/Transform.h"

template <typename T, typename Visit>
void br::GameObject::ForEachInChildren(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            if (!visit(typed)) return;
        }
    }
    for (int i = 0; i < ChildCount(); ++i) {
        ChildAt(i)->template ForEachInChildren<T>(includeInactive, visit);
    }
}

template <typename T>
T* br::GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInChildren<T>(includeInactive, [&found](T* c) {
        if (!found) found = c;
        return false;
    });
    return found;
}

template <typename T>
std::vector<T*> br::GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    ForEachInChildren<T>(includeInactive, [&found](T* c) {
        found.push_back(c);
        return true;
    });
    return found;
}

template <typename T>
T* br::GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}
