#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/TimerQueue.h"

namespace br {

class Component;
class EngineSystem;
class GameObject;
class Transform;

// The world: every scene and object, the frame loop and the lifecycle rules. One frame is
// input, fixed physics steps, Update, due timers and routines, LateUpdate, render, then
// pending destroys and scene loads.
class Engine {
public:
    static Engine& Get();

    // Puts the process back as it was at launch: destroys every object, clears timers,
    // routines and clocks, tells every system (OnEngineReset), then restores every static
    // value and state registered with StaticRegistry. Registered scenes stay.
    void Reset();
    // Runs one whole frame that took `realDelta` seconds of real time.
    void Frame(float realDelta);
    // True while a frame runs; false between frames, where a window's events and a script's
    // requests happen.
    bool inFrame() const { return inFrame_; }

    // Systems are driven in the order added; the engine does not own them. EngineServices
    // adds the engine's own in frame order. Never added or removed during a frame.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    const std::vector<EngineSystem*>& systems() const { return systems_; }

    // While building, lifecycle calls wait, so a builder can set every field before Awake.
    // Pairs nest; the outermost End runs the waiting Awake and OnEnable calls in order.
    // BuildScope pairs them on every way out of a block.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    GameObject* CreateObject(std::string name, Transform* parent);
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    // Copies a template tree; references inside the tree point into the copy afterwards.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    void DontDestroyOnLoad(GameObject& object);
    // Marks a root as a template: like a stored prefab it stays in its scene (and dies with
    // it) but searches skip it, so finding by name or tag meets only live objects. Copies
    // made from it are ordinary objects.
    void MarkAsTemplate(GameObject& root);
    // A template made on first use: `fill` builds the contents of the (inactive) root the
    // first time it is copied or filled, so templates a run never copies cost nothing.
    using TemplateFill = std::function<void(GameObject& root)>;
    void MarkAsTemplate(GameObject& root, TemplateFill fill);
    // Builds a template's contents now if they wait; a no-op for any other object.
    void FillTemplate(GameObject& root);
    // The template's contents still wait for their first use.
    bool TemplateWaits(const GameObject& root) const;

    Scene& activeScene() { return *activeScene_; }
    Scene& survivors() { return survivors_; }
    // Visits every object, active scene first, then the survivors, depth-first in order;
    // template trees are skipped.
    void ForEachObject(const std::function<bool(GameObject&)>& visit);

    // Scene registry and loading. A load takes effect at the end of the current frame.
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    void UnregisterAllScenes() { scenes_.clear(); }
    bool HasScene(std::string_view name) const { return FindScene(name) != nullptr; }
    // The registered scenes' names, in the order they were registered.
    std::vector<std::string> SceneNames() const;
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    bool loadPending() const { return pendingScene_ >= 0; }
    // Replaces the scene at once; used by start-up and tests outside a frame.
    void LoadSceneNow(std::string_view name);
    int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(int id);

    TimerQueue& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }

    // Hierarchy upkeep used by Transform.
    void Reparent(GameObject& object, GameObject* parent);
    int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    // Activation upkeep used by GameObject and Component.
    void RefreshActive(GameObject& object);
    void OnComponentAdded(Component& component);
    void OnComponentEnabledChanged(Component& component);

private:
    Engine();
    struct RegisteredScene {
        std::string name;
        int buildIndex = -1;
        SceneBuilder builder;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due = 0.0;
    };

    void Activate(Component& component);
    void Deactivate(Component& component);
    void SetHierarchyActive(GameObject& object, bool parentActive);
    void RunStartPass();
    void RunFixedSteps();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void UnloadActiveScene();
    void BuildScene(const RegisteredScene& scene);
    void Compact();
    std::vector<GameObject*>& SiblingsOf(GameObject& object);
    const RegisteredScene* FindScene(std::string_view name) const;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> live_;
    std::vector<Ref<Component>> startPending_;
    std::vector<Ref<Component>> activationPending_;
    std::vector<Ref<GameObject>> destroyPending_;
    std::vector<Ref<Component>> componentDestroyPending_;
    std::vector<DelayedDestroy> delayedDestroys_;
    // Templates whose contents are built on first use; an entry goes once filled.
    std::vector<std::pair<Ref<GameObject>, TemplateFill>> templateFills_;
    std::unique_ptr<Scene> activeScene_;
    Scene survivors_{"DontDestroyOnLoad", -1};
    std::vector<RegisteredScene> scenes_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> sceneLoaded_;
    std::vector<EngineSystem*> systems_;
    TimerQueue timers_;
    RoutineScheduler routines_;
    double fixedAccumulator_ = 0.0;
    int pendingScene_ = -1;
    int buildDepth_ = 0;
    int nextListenerId_ = 1;
    bool liveDirty_ = false;
    bool inFrame_ = false;
};

// Unity-style free functions over the one engine.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
template <typename T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace br

#include "platform/core/GameObject.h"

template <typename T>
T* br::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return true;
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}
