/*
 * Owns the game objects and scenes and drives them through the frame loop. A frame runs due
 * Starts, fixed steps, Update, timers, routines, LateUpdate and the systems' rendering, then
 * carries out the destroys and the scene change requested meanwhile. New components are activated
 * at once, or queued while a build is open and activated when the outermost one closes. Destroyed
 * components leave a null in the live list, so a running loop keeps its indices until the list is
 * compacted between passes. Copying a template clones the tree first and redirects its internal
 * references afterwards.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Assert.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace br {
namespace {

// Caps the catch-up after a slow frame: with a step of 0.02 s, one frame simulates at most 0.32 s.
constexpr int MaxFixedStepsPerFrame = 16;
// Ends the destroy loop even if OnDestroy handlers keep queueing more; what is left after the last
// round stays queued for the next ProcessDestroys.
constexpr int MaxDestroyRounds = 64;

// Points references that target the original tree at the matching objects of the copy.
class RemapVisitor final : public PartialFieldVisitor {
public:
    // Keeps a reference to the map, which must outlive the visitor.
    explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& mapping)
        : mapping_(mapping) {}
    using PartialFieldVisitor::Visit;
    void Visit(std::string_view, RefBase& ref) override { Remap(ref); }
    void Visit(std::string_view, const RefListView& refs) override {
        for (std::size_t i = 0; i < refs.size(); ++i) Remap(refs.at(i));
    }

private:
    // A target outside the copied tree has no entry in the map, so the copy goes on sharing it
    // with the original.
    void Remap(RefBase& ref) const {
        const auto found = mapping_.find(ref.GetObject());
        if (found != mapping_.end()) ref.Rebind(found->second);
    }
    const std::unordered_map<const Object*, Object*>& mapping_;
};

}  // namespace

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

// A scene exists before the first load, so CreateObject has a root list to put objects in.
Engine::Engine() : activeScene_(std::make_unique<Scene>("Untitled", -1)) {}

// Objects go first, while timers, routines and systems still exist for their OnDisable and
// OnDestroy handlers; the queues are emptied after that, which also drops whatever those handlers
// queued. Registered scenes and added systems are kept, scene-loaded listeners are not.
void Engine::Reset() {
    UnloadActiveScene();
    // Walks a copy of the list, because DestroyNow removes each root from the real one.
    for (GameObject* root : std::vector<GameObject*>(survivors_.roots_)) DestroyNow(*root);
    std::erase_if(objects_, [](const auto& o) { return o->destroyPending_; });
    survivors_.roots_.clear();
    live_.clear();
    startPending_.clear();
    activationPending_.clear();
    destroyPending_.clear();
    componentDestroyPending_.clear();
    delayedDestroys_.clear();
    templateFills_.clear();
    sceneLoaded_.clear();
    timers_.Clear();
    routines_.Clear();
    Time::Reset();
    fixedAccumulator_ = 0.0;
    pendingScene_ = -1;
    buildDepth_ = 0;
    activeScene_ = std::make_unique<Scene>("Untitled", -1);
    for (EngineSystem* system : systems_) system->OnEngineReset();
    StaticRegistry::ResetAll();
    StaticRegistry::RunResets();
}

// Systems are called in the order they were added, and adding one twice keeps a single entry.
// Changing the list during a frame would invalidate the loops that walk it.
void Engine::AddSystem(EngineSystem* system) {
    BR_ASSERT(!inFrame_, "a system is added in the middle of a frame");
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) {
        systems_.push_back(system);
    }
}

void Engine::RemoveSystem(EngineSystem* system) {
    BR_ASSERT(!inFrame_, "a system is removed in the middle of a frame");
    std::erase(systems_, system);
}

void Engine::Frame(float realDelta) {
    BR_ASSERT(!inFrame_, "a frame is run from inside a frame");
    inFrame_ = true;
    Time::BeginFrame(realDelta);
    for (EngineSystem* system : systems_) system->OnFrameBegin();
    // Start must precede a component's first FixedUpdate; the second pass serves components
    // activated by the fixed steps, so they still get this frame's Update.
    RunStartPass();
    RunFixedSteps();
    RunStartPass();

    // The count is taken beforehand, so components added by an Update are not visited in this
    // loop. Indexing is needed because such an addition may reallocate the list.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->activeAndEnabled_ && c->started_) c->Update();
    }
    timers_.RunDue(Time::timeAsDouble());
    routines_.ResumeDue();
    // A component made during this frame's Update may be in the list by now, but started_ keeps it
    // out until a Start pass of the next frame.
    const std::size_t lateCount = live_.size();
    for (std::size_t i = 0; i < lateCount; ++i) {
        Component* c = live_[i];
        if (c && c->activeAndEnabled_ && c->started_) c->LateUpdate();
    }
    for (EngineSystem* system : systems_) system->OnRender();

    // Destroys wait until here, so an object passed to Destroy during Update still gets its
    // LateUpdate and is there for the systems' OnRender.
    ProcessDestroys();
    if (pendingScene_ >= 0) {
        // Copied because the builder may register scenes and move the array. The request is
        // cleared before building, so a LoadScene call made by the builder survives and is served
        // at the end of the next frame.
        const RegisteredScene scene = scenes_[static_cast<std::size_t>(pendingScene_)];
        pendingScene_ = -1;
        UnloadActiveScene();
        BuildScene(scene);
    }
    Compact();
    for (EngineSystem* system : systems_) system->OnFrameEnd();
    inFrame_ = false;
}

// The size is read again on each turn, so components activated by a Start get theirs in the same
// pass. One that is inactive now is dropped; Activate queues it again later, since started_ is
// still false.
void Engine::RunStartPass() {
    for (std::size_t i = 0; i < startPending_.size(); ++i) {
        Component* c = startPending_[i].Get();
        if (c && !c->started_ && c->activeAndEnabled_) {
            // Set before the call, so a component that switches itself off and on inside Start is
            // not queued a second time.
            c->started_ = true;
            c->Start();
        }
    }
    startPending_.clear();
}

// Turns the variable frame time into whole steps and carries the rest over: with a step of 0.02 s,
// an empty accumulator and a frame of 0.05 s, two steps run and 0.01 s stays for the next frame.
void Engine::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    // The small tolerance lets a sum that rounding left just below a full step count as one.
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < MaxFixedStepsPerFrame) {
        Time::BeginFixedStep();
        const std::size_t count = live_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = live_[i];
            if (c && c->activeAndEnabled_ && c->started_) c->FixedUpdate();
        }
        // Systems step after the components, so they work with what this step's FixedUpdate calls
        // have set.
        for (EngineSystem* system : systems_) system->OnFixedStep(Time::fixedDeltaTime);
        Time::EndFixedStep();
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
    }
    // A long stall drops the steps it could not catch up on instead of spiralling.
    if (steps == MaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;
}

void Engine::BeginBuild() {
    ++buildDepth_;
}

void Engine::EndBuild() {
    BR_ASSERT(buildDepth_ > 0, "EndBuild without a BeginBuild");
    // An inner scope only lowers the depth; the outermost one releases the queue.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<Ref<Component>> pending;
    // The queue is moved out first, because an Awake called below may open and close a build of
    // its own, which fills and empties the member list.
    pending.swap(activationPending_);
    for (const Ref<Component>& ref : pending) {
        Component* c = ref.Get();
        // Components destroyed or hidden during the build are passed over; hidden ones get their
        // Awake when their object becomes active. A component queued twice is harmless, as
        // Activate checks what has already been done.
        if (c && !c->destroyPending_ && c->gameObject_->activeInHierarchy_) Activate(*c);
    }
}

// The engine owns the object, and the returned pointer is valid until a destroy pass frees it. The
// transform is attached directly instead of through OnComponentAdded, so it enters neither the
// live list nor the activation queue.
GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* object = owned.get();
    object->SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    object->transform_ = transform.get();
    transform->gameObject_ = object;
    transform->awake_ = true;
    object->components_.push_back(std::move(transform));
    objects_.push_back(std::move(owned));

    if (parent) {
        // A child joins its parent's scene, which may be the surviving one, and starts inactive
        // under an inactive parent.
        object->scene_ = parent->gameObject()->scene_;
        object->transform_->parent_ = parent;
        object->transform_->Touch();
        parent->children_.push_back(object->transform_);
        object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        object->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(object);
        object->activeInHierarchy_ = true;
    }
    return object;
}

void Engine::OnComponentAdded(Component& component) {
    // The flag is read only here, so SetUpdatable has to be called before the component is
    // attached. The stored index lets a destroy clear the slot without a search.
    if (component.updatable_) {
        component.liveIndex_ = live_.size();
        live_.push_back(&component);
    }
    if (building()) {
        activationPending_.emplace_back(&component);
    } else if (component.gameObject_->activeInHierarchy_) {
        Activate(component);
    }
}

void Engine::OnComponentEnabledChanged(Component& component) {
    // On an inactive object only the flag changes; the next activation of the object takes it into
    // account.
    if (!component.gameObject_->activeInHierarchy_) return;
    if (building()) {
        if (component.enabled_) activationPending_.emplace_back(&component);
        return;
    }
    if (component.enabled_) {
        Activate(component);
    } else {
        Deactivate(component);
    }
}

// Awake runs once even for a disabled component, while OnEnable and Start also need it enabled.
void Engine::Activate(Component& component) {
    const Ref<Component> alive(&component);
    if (!component.awake_) {
        component.awake_ = true;
        component.Awake();
        // Awake may have destroyed the component or switched its object off; in the latter case
        // OnEnable waits for the next activation.
        if (!alive || !component.gameObject_->activeInHierarchy_) return;
    }
    if (component.enabled_ && !component.activeAndEnabled_) {
        component.activeAndEnabled_ = true;
        component.OnEnable();
        if (!component.started_) startPending_.push_back(alive);
    }
}

void Engine::Deactivate(Component& component) {
    if (!component.activeAndEnabled_) return;
    // Cleared before the callback, so a nested call does nothing and each OnEnable is matched by
    // at most one OnDisable.
    component.activeAndEnabled_ = false;
    component.OnDisable();
}

void Engine::RefreshActive(GameObject& object) {
    const Transform* parent = object.transform_->parent_;
    SetHierarchyActive(object, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void Engine::SetHierarchyActive(GameObject& object, bool parentActive) {
    const bool active = parentActive && object.activeSelf_;
    // Stopping here also spares the children: their state depends on this one, which has not
    // changed.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;

    // Weak references to a snapshot, since a callback may add, remove or destroy components while
    // the loop runs.
    std::vector<Ref<Component>> components;
    for (const auto& c : object.components_) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        if (!c || c == object.transform_) continue;
        if (active) {
            if (building()) {
                activationPending_.push_back(ref);
            } else {
                Activate(*c);
            }
        } else {
            Deactivate(*c);
            // Routines end with the object's activity, not when a single component is disabled.
            // Pending timers are left running.
            routines_.StopAll(*c);
        }
        // A callback may have switched the object back; its children follow the latest state.
        if (object.activeInHierarchy_ != active) return;
    }
    std::vector<Ref<GameObject>> children;
    for (const Transform* child : object.transform_->children_) {
        children.emplace_back(child->gameObject());
    }
    for (const Ref<GameObject>& child : children) {
        if (child) SetHierarchyActive(*child, object.activeInHierarchy_);
    }
}

// Only roots get a real list. The empty one is shared between calls, so callers must not add to
// it.
std::vector<GameObject*>& Engine::SiblingsOf(GameObject& object) {
    static std::vector<GameObject*> none;
    if (object.transform_->parent_) return none;
    return object.scene_->roots_;
}

// The object becomes the last child of its new parent, or the last root of its present scene when
// the parent is null. The parent must lie outside the object's own subtree.
void Engine::Reparent(GameObject& object, GameObject* parent) {
    Transform* transform = object.transform_;
    if (Transform* old = transform->parent_) {
        std::erase(old->children_, transform);
    } else {
        std::erase(object.scene_->roots_, &object);
    }
    Scene* scene = object.scene_;
    if (parent) {
        transform->parent_ = parent->transform_;
        parent->transform_->children_.push_back(transform);
        scene = parent->scene_;
    } else {
        transform->parent_ = nullptr;
        scene->roots_.push_back(&object);
    }
    transform->Touch();
    // The whole subtree changes scene, because destroying or moving a root looks it up in the root
    // list of its scene.
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = scene;
        for (Transform* child : o.transform_->children_) setScene(*child->gameObject());
    };
    setScene(object);
    // Comes last, because it may run callbacks, which should find the hierarchy complete.
    RefreshActive(object);
}

// An object that is not a root yields the number of roots.
int Engine::RootIndex(const GameObject& object) const {
    const auto& roots = object.scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &object) - roots.begin());
}

// The index counts without the object itself: with roots A, B, C, moving A to 2 gives B, C, A, and
// so does 9 after clamping. The object must be a root already.
void Engine::SetRootIndex(GameObject& object, int index) {
    auto& roots = object.scene_->roots_;
    std::erase(roots, &object);
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &object);
}

// The delay is in game time; zero or less means the next destroy pass. Queueing an object twice is
// harmless, as DestroyNow ignores one already marked.
void Engine::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        delayedDestroys_.push_back({object, Time::timeAsDouble() + delay});
        return;
    }
    destroyPending_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component) return;
    // The engine reaches parent, children and scene position through the transform, so it has to
    // live as long as its object.
    if (component == component->gameObject_->transform_) {
        Log::Error("a transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    componentDestroyPending_.emplace_back(component);
}

// Runs OnDisable, then OnDestroy if Awake ever ran, and cancels timers and routines. The memory
// stays with the owner until the caller or a destroy pass releases it.
void Engine::DestroyComponentNow(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    Deactivate(component);
    if (component.awake_) component.OnDestroy();
    timers_.CancelAll(component);
    routines_.StopAll(component);
    if (component.updatable_ && component.liveIndex_ < live_.size() &&
        live_[component.liveIndex_] == &component) {
        // The slot is emptied rather than removed, because a loop over the list may be running.
        live_[component.liveIndex_] = nullptr;
        liveDirty_ = true;
    }
}

// Children go before their parent, and components in reverse order of being added. This only marks
// the objects and calls their handlers; freeing happens when objects_ is swept.
void Engine::DestroyNow(GameObject& object) {
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    for (Transform* child : std::vector<Transform*>(object.transform_->children_)) {
        DestroyNow(*child->gameObject());
    }
    for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it) {
        if (it->get() != object.transform_) DestroyComponentNow(**it);
    }
    if (Transform* parent = object.transform_->parent_) {
        // A parent that is being destroyed keeps its child list untouched, since it goes as well.
        if (!parent->gameObject()->destroyPending_)
            std::erase(parent->children_, object.transform_);
    } else {
        std::erase(object.scene_->roots_, &object);
    }
}

void Engine::ProcessDestroys() {
    const double now = Time::timeAsDouble();
    for (const DelayedDestroy& delayed : delayedDestroys_) {
        if (delayed.due <= now + 1e-9) destroyPending_.push_back(delayed.object);
    }
    // Also discards delayed entries whose object was destroyed earlier by other means.
    std::erase_if(delayedDestroys_,
                  [now](const DelayedDestroy& d) { return !d.object || d.due <= now + 1e-9; });

    // OnDestroy handlers may destroy more; those go in the same frame.
    for (int round = 0; round < MaxDestroyRounds; ++round) {
        if (destroyPending_.empty() && componentDestroyPending_.empty()) break;
        std::vector<Ref<Component>> components;
        // Both queues are swapped out, so requests made by handlers collect for the next round
        // instead of changing the lists being walked.
        components.swap(componentDestroyPending_);
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyPending_);
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.Get()) {
                DestroyComponentNow(*c);
                // The owner is read before the erase below, which frees the component.
                GameObject* owner = c->gameObject_;
                std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
            }
        }
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* o = ref.Get()) DestroyNow(*o);
        }
        // Objects are freed only after the round's handlers have run, so handlers can still reach
        // other objects dying in the same round.
        std::erase_if(objects_, [](const auto& o) { return o->destroyPending_; });
    }
}

void Engine::Compact() {
    if (!liveDirty_) return;
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
    liveDirty_ = false;
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
    // Holds back Awake and OnEnable until the references are remapped; otherwise a copy could wake
    // while still pointing into the original.
    BuildScope build;
    if (!templateFills_.empty()) FillTemplate(const_cast<GameObject&>(original));
    std::unordered_map<const Object*, Object*> mapping;
    std::vector<Component*> copies;
    std::function<GameObject*(const GameObject&, Transform*)> copyTree =
        [&](const GameObject& source, Transform* copyParent) {
            GameObject* copy = CreateObject(source.name(), copyParent);
            copy->tag_ = source.tag_;
            copy->layer_ = source.layer_;
            copy->activeSelf_ = source.activeSelf_;
            // Written directly without callbacks, since activation waits for the end of the build
            // and reads this flag then.
            copy->activeInHierarchy_ =
                source.activeSelf_ &&
                (copyParent ? copyParent->gameObject()->activeInHierarchy_ : true);
            copy->transform_->localPosition_ = source.transform_->localPosition_;
            copy->transform_->localRotation_ = source.transform_->localRotation_;
            copy->transform_->localScale_ = source.transform_->localScale_;
            copy->transform_->Touch();
            mapping[&source] = copy;
            mapping[source.transform_] = copy->transform_;
            for (const auto& component : source.components_) {
                if (component.get() == source.transform_) continue;
                std::unique_ptr<Component> clone = component->Clone();
                Component* raw = clone.get();
                mapping[component.get()] = raw;
                copies.push_back(raw);
                copy->Attach(std::move(clone));
            }
            for (const Transform* child : source.transform_->children_) {
                copyTree(*child->gameObject(), copy->transform_);
            }
            return copy;
        };
    GameObject* root = copyTree(original, parent);
    // A second pass is needed because a reference may point at something copied later: a component
    // on the root that refers to a child is cloned before that child's copy exists.
    RemapVisitor remap(mapping);
    for (Component* copy : copies) copy->Reflect(remap);
    return root;
}

// Moves the whole tree the object belongs to, since scenes hold roots only. Unloading destroys the
// active scene's roots, so this tree is passed over.
void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = object.transform_->root()->gameObject();
    if (root->scene_ == &survivors_) return;
    std::erase(root->scene_->roots_, root);
    survivors_.roots_.push_back(root);
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = &survivors_;
        for (Transform* child : o.transform_->children_) setScene(*child->gameObject());
    };
    setScene(*root);
}

void Engine::MarkAsTemplate(GameObject& root) {
    root.template_ = true;
}

// The fill is put off until the first Instantiate of this root, so templates that are not copied
// cost no building.
void Engine::MarkAsTemplate(GameObject& root, TemplateFill fill) {
    MarkAsTemplate(root);
    std::erase_if(templateFills_, [](const auto& entry) { return !entry.first; });
    templateFills_.emplace_back(&root, std::move(fill));
}

void Engine::FillTemplate(GameObject& root) {
    const auto waiting = std::find_if(templateFills_.begin(), templateFills_.end(),
                                      [&](const auto& entry) { return entry.first == &root; });
    if (waiting == templateFills_.end()) return;
    // Taken out first: a fill that copies other templates may grow the list.
    TemplateFill fill = std::move(waiting->second);
    templateFills_.erase(waiting);
    // Objects made by the fill also wait for their Awake until their fields are set.
    BuildScope build;
    fill(root);
}

bool Engine::TemplateWaits(const GameObject& root) const {
    return std::any_of(templateFills_.begin(), templateFills_.end(),
                       [&](const auto& entry) { return entry.first == &root; });
}

// Visits parents before children, inactive objects included, first in the active scene and then
// among the survivors. A false from the visitor ends the entire walk. Roots are walked from a copy
// but children are not, so the visitor must not change the child list being walked.
void Engine::ForEachObject(const std::function<bool(GameObject&)>& visit) {
    std::function<bool(GameObject&)> walk = [&](GameObject& object) {
        if (object.destroyPending_ || object.template_) return true;
        if (!visit(object)) return false;
        for (const Transform* child : object.transform_->children_) {
            if (!walk(*child->gameObject())) return false;
        }
        return true;
    };
    for (Scene* scene : {activeScene_.get(), &survivors_}) {
        for (GameObject* root : std::vector<GameObject*>(scene->roots_)) {
            if (!walk(*root)) return;
        }
    }
}

void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    for (RegisteredScene& scene : scenes_) {
        if (scene.name == name) {
            // Replaced in place, so an index already stored in pendingScene_ still means the same
            // name.
            scene = RegisteredScene{std::move(name), buildIndex, std::move(builder)};
            return;
        }
    }
    scenes_.push_back(RegisteredScene{std::move(name), buildIndex, std::move(builder)});
}

const Engine::RegisteredScene* Engine::FindScene(std::string_view name) const {
    for (const RegisteredScene& scene : scenes_) {
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (const RegisteredScene& scene : scenes_) names.push_back(scene.name);
    return names;
}

// Only notes the request for the end of the frame; a later successful call replaces it, and a
// failed one leaves it standing.
bool Engine::LoadScene(std::string_view name) {
    const RegisteredScene* scene = FindScene(name);
    if (!scene) {
        Log::Errorf("scene \"{}\" cannot be loaded: no such scene is registered", name);
        return false;
    }
    pendingScene_ = static_cast<int>(scene - scenes_.data());
    return true;
}

bool Engine::LoadScene(int buildIndex) {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        // Negative indices match nothing, so scenes registered with one can be loaded by name
        // only.
        if (scenes_[i].buildIndex == buildIndex && buildIndex >= 0) {
            pendingScene_ = static_cast<int>(i);
            return true;
        }
    }
    Log::Errorf("scene with build index {} cannot be loaded: no such scene is registered",
                buildIndex);
    return false;
}

// Swaps scenes before returning, so pointers to objects of the old scene are invalid afterwards. A
// request left by LoadScene stays pending.
void Engine::LoadSceneNow(std::string_view name) {
    const RegisteredScene* scene = FindScene(name);
    if (!scene) {
        Log::Errorf("scene \"{}\" cannot be loaded: no such scene is registered", name);
        return;
    }
    const RegisteredScene copy = *scene;
    UnloadActiveScene();
    BuildScene(copy);
}

void Engine::UnloadActiveScene() {
    // Systems are told while the objects are still intact, so they can let go of them.
    for (EngineSystem* system : systems_) system->OnSceneUnloading();
    for (GameObject* root : std::vector<GameObject*>(activeScene_->roots_)) DestroyNow(*root);
    ProcessDestroys();
    // Needed besides ProcessDestroys, which leaves its loop before sweeping when both queues are
    // empty, although the roots above have been marked.
    std::erase_if(objects_, [](const auto& o) { return o->destroyPending_; });
    std::erase_if(templateFills_, [](const auto& entry) { return !entry.first; });
    Compact();
}

void Engine::BuildScene(const RegisteredScene& scene) {
    activeScene_ = std::make_unique<Scene>(scene.name, scene.buildIndex);
    {
        // The inner block closes the build before the listeners run, so they find the scene's
        // active objects awake, though not yet started.
        BuildScope build;
        if (scene.builder) scene.builder(*activeScene_);
    }
    // A copy, so a listener may add or remove listeners, itself included.
    const auto listeners = sceneLoaded_;
    for (const auto& [id, listener] : listeners) listener(*activeScene_);
}

int Engine::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    const int id = nextListenerId_++;
    sceneLoaded_.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveSceneLoadedListener(int id) {
    std::erase_if(sceneLoaded_, [id](const auto& entry) { return entry.first == id; });
}

void Destroy(GameObject* object, float delay) {
    Engine::Get().Destroy(object, delay);
}
void Destroy(Component* component) {
    Engine::Get().Destroy(component);
}
GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Engine::Get().Instantiate(original, parent);
}
GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    // This outer scope keeps the copy asleep until it is placed, so Awake already sees the given
    // position and rotation.
    BuildScope build;
    GameObject* copy = Engine::Get().Instantiate(original, parent);
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
    return copy;
}

}  // namespace br
