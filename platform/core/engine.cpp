/*
 * Runs the frame and the lives of scene objects and their components. CreateObject and
 * RegisterComponent fill two lists: `objects`, which owns, and `order`, which ForEachLive walks to
 * call components in creation order. Destroy merely queues a request; Tick carries out the due
 * ones after LateUpdate and before drawing, then applies scene loads. DestroyTree calls the
 * farewell handlers and clears the slots in `order`, and SweepDestroyed frees the memory. Life
 * tokens tell whether a raw pointer kept in a queue still points to something.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

namespace {
constexpr double fixedEpsilon = 1e-7;
}  // namespace

Engine::Engine() = default;

Engine::~Engine() {
    // Objects go first, since their OnDisable and OnDestroy may still use extensions. These are
    // then popped by hand because a vector's destructor promises no order.
    Clear();
    while (!extensions.empty()) extensions.pop_back();
}

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent, std::unique_ptr<Transform> transform) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject* raw = object.get();
    objectsChanged = true;
    raw->sceneIndex = scenes.GetActiveScene().buildIndex;
    // This list owns children as well as roots; the links between parent and child are plain
    // pointers.
    objects.push_back(std::move(object));
    if (parent) {
        raw->parent = parent;
        parent->children.push_back(raw);
    }
    // Attached once the object is listed and linked to its parent; a plain Transform stands in
    // when the caller gives none.
    raw->Attach(transform ? std::move(transform) : std::make_unique<Transform>());
    return raw;
}

void Engine::RegisterComponent(Component* component) {
    // The index is the component's slot in `order`, so destruction can clear it without a search.
    component->orderIndex = order.size();
    order.push_back(component);
}

void Engine::ReleaseWake() {
    if (--wakeHolds > 0) return;
    // Awake or OnEnable may create more; those wake at once, as outside a hold.
    std::vector<PendingWake> due;
    // Taken out first: an Awake that opens and ends a hold of its own fills and empties
    // pendingWake while this loop walks its own list.
    due.swap(pendingWake);
    for (auto& p : due) {
        if (p.token.expired()) continue;
        Component* c = p.component;
        c->wakePending = false;
        if (c->destroying || !c->owner->activeInHierarchy()) continue;  // wakes when its object is first shown
        if (!c->awoken) CallAwake(c);
        // Tested afresh, as the Awake just called may have disabled the component or hidden its
        // object, or OnEnable may have run already.
        if (c->isEnabled && !c->enableCalled && !c->destroying && c->owner->activeInHierarchy()) CallOnEnable(c);
    }
}

void Engine::CallAwake(Component* c) {
    c->awoken = true;
    c->Awake();
}

void Engine::CallOnEnable(Component* c) {
    c->enableCalled = true;
    c->OnEnable();
}

void Engine::CallOnDisable(Component* c) {
    // Cleared before the call, so a destruction begun inside OnDisable does not call it again.
    c->enableCalled = false;
    c->OnDisable();
}

void Engine::Destroy(SceneObject* object, float delay) {
    if (!object) return;
    // Due in game time: at time 5 a delay of 2 gives 7, and a paused clock holds it back. The
    // token lets ApplyDestructions drop the entry if the object has gone by then.
    pendingDestroys.push_back({object->Token(), object, nullptr, clock.time + delay});
}

void Engine::Destroy(Component* component) {
    if (!component) return;
    pendingDestroys.push_back({component->Token(), nullptr, component, clock.time});
}

void Engine::DestroyImmediate(SceneObject* object) { DestroyTree(object); }

void Engine::DontDestroyOnLoad(SceneObject* object) {
    // The root carries the mark because DestroySceneObjects looks at roots alone; the whole tree
    // is kept with it.
    if (object) object->Root()->persistent = true;
}

SceneObject* Engine::Instantiate(const Prefab& prefab, SceneObject* parent) {
    if (!prefab) return nullptr;
    WakeHold hold(*this);
    return prefab(parent);
}

SceneObject* Engine::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, SceneObject* parent) {
    if (!prefab) return nullptr;
    // Lasts past the placing below, so an Awake that was held back sees the final position and
    // rotation.
    WakeHold hold(*this);
    SceneObject* object = prefab(parent);
    if (object) {
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(rotation);
    }
    return object;
}

// Among several objects of that name the earliest made wins; hidden ones are passed over.
SceneObject* Engine::Find(const std::string& name) const {
    for (auto& object : objects)
        if (!object->destroying && object->name == name && object->activeInHierarchy()) return object.get();
    return nullptr;
}

// Works in passes over the whole tree: mark, OnDisable, OnDestroy, then cut off tweens, routines
// and slots. A handler can thus still reach the other objects of the tree, whose memory lasts
// until the sweep. With sweep false the caller must call SweepDestroyed itself.
void Engine::DestroyTree(SceneObject* root, bool sweep) {
    if (!root || root->destroying) return;
    std::vector<SceneObject*> tree;
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        // Pushed in reverse so that the first child is popped first: parents come before children,
        // and siblings in their order.
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(*it);
    }
    // Marked before any handler runs, so a handler that destroys a member of this tree again
    // returns at once.
    for (SceneObject* o : tree) o->destroying = true;
    objectsChanged = true;
    for (SceneObject* o : tree)
        for (size_t i = 0; i < o->components.size(); ++i)
            if (o->components[i]->enableCalled) CallOnDisable(o->components[i].get());
    for (SceneObject* o : tree)
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            c->destroying = true;
            if (c->awoken) c->OnDestroy();
        }
    // After the handlers, so tweens and routines they started on these components end too.
    for (SceneObject* o : tree) {
        tweens.KillTarget(o->Token());
        for (auto& c : o->components) {
            tweens.KillTarget(c->Token());
            routines.StopAll(c.get());
            // Emptied rather than erased: ForEachLive may be walking the list, and erasing would
            // shift the other components' indices.
            order[c->orderIndex] = nullptr;
            ++destroyedSinceCompact;
        }
    }
    if (root->parent) std::erase(root->parent->children, root);
    root->parent = nullptr;
    if (sweep) SweepDestroyed();
}

void Engine::SweepDestroyed() {
    std::erase_if(objects, [](const std::unique_ptr<SceneObject>& o) { return o->destroying; });
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroying) return;
    SceneObject* o = c->owner;
    if (c->enableCalled) CallOnDisable(c);
    c->destroying = true;
    if (c->awoken) c->OnDestroy();
    // What writes into this component alone (its tweens and routines) ends with it, though its object lives on.
    tweens.KillTarget(c->Token());
    routines.StopAll(c);
    order[c->orderIndex] = nullptr;
    ++destroyedSinceCompact;
    objectsChanged = true;
    // Frees the component, so nothing may use `c` after this.
    std::erase_if(o->components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Engine::ApplyDestructions() {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : pendingDestroys) (p.at <= clock.time + fixedEpsilon ? due : later).push_back(p);
    // Put back before anything is destroyed: a Destroy called from a handler joins this queue and
    // waits for the next frame, leaving the list walked below unchanged.
    pendingDestroys = std::move(later);
    bool destroyed = false;
    for (auto& p : due) {
        if (p.token.expired()) continue;
        if (p.object) {
            // The sweep waits until the loop ends. An object queued twice, or a component of a
            // tree already destroyed, is then still in memory and is turned away by its destroying
            // flag.
            DestroyTree(p.object, false);
            destroyed = true;
        } else if (p.component != p.component->owner->transformComponent) {
            DestroyComponentNow(p.component);
        }
    }
    if (destroyed) SweepDestroyed();
}

void Engine::DestroySceneObjects() {
    std::vector<SceneObject*> roots;
    for (auto& o : objects)
        if (!o->parent && !o->persistent) roots.push_back(o.get());
    for (SceneObject* r : roots) DestroyTree(r, false);
    SweepDestroyed();
    // Follows the sweep, since tokens expire when the objects are freed; delayed requests for
    // persistent objects stay queued.
    std::erase_if(pendingDestroys, [](const PendingDestroy& p) { return p.token.expired(); });
}

void Engine::Clear() {
    std::vector<SceneObject*> roots;
    for (auto& o : objects)
        if (!o->parent) roots.push_back(o.get());
    for (SceneObject* r : roots) DestroyTree(r, false);
    SweepDestroyed();
    pendingDestroys.clear();
    pendingWake.clear();
    routines.Clear();
    tweens.Clear();
    order.clear();
    destroyedSinceCompact = 0;
}

// A handler may destroy either object at once, so both are checked before every call.
template <typename F>
static void CallEachComponent(SceneObject* object, SceneObject* other, F&& call) {
    std::weak_ptr<LifeToken> self = object->Token(), peer = other->Token();
    auto alive = [](const std::weak_ptr<LifeToken>& t) { return !t.expired(); };
    // Goes by index and reads the size anew each round, as a handler may add or remove components.
    for (size_t i = 0; alive(self) && alive(peer) && i < object->Components().size(); ++i) {
        Component* c = object->Components()[i].get();
        if (c->isActiveAndEnabled()) call(c);
    }
}

void Engine::CallTriggerEnter(SceneObject* object, SceneObject* other) {
    CallEachComponent(object, other, [other](Component* c) { c->OnTriggerEnter(other); });
}

void Engine::CallTriggerExit(SceneObject* object, SceneObject* other) {
    CallEachComponent(object, other, [other](Component* c) { c->OnTriggerExit(other); });
}

bool Engine::IsDestroyDue(const SceneObject* object) const {
    for (const SceneObject* o = object; o; o = o->parent) {
        if (o->destroying) return true;
        // Uses the same due test as ApplyDestructions. The token matters even when the pointers
        // match, since a new object may have the address of a freed one.
        for (const auto& p : pendingDestroys)
            if (p.object == o && p.at <= clock.time + fixedEpsilon)
                if (!p.token.expired()) return true;
    }
    return false;
}

template <typename F>
void Engine::ForEachLive(F&& f) {
    // The count is fixed at the start, so components made during a pass wait for the next one.
    // Indexing stays valid when the list grows meanwhile.
    size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = order[i];
        if (c && !c->destroying && c->isEnabled && c->owner->activeInHierarchy()) f(c);
    }
}

void Engine::Tick(double frameSeconds) {
    // A stall is cut short: with the default limit, a frame of 2 seconds counts as a third of a
    // second.
    float real = static_cast<float>(std::clamp(frameSeconds, 0.0, static_cast<double>(maxFrameTime)));
    if (loadedLastFrame) real = std::min(real, maxFrameTimeAfterLoad);
    clock.unscaledDeltaTime = real;
    clock.deltaTime = real * clock.timeScale;
    clock.unscaledTime += real;
    clock.time += clock.deltaTime;
    clock.frameCount += 1;

    onReadInput.Invoke();

    fixedAccumulator += clock.deltaTime;
    int steps = 0;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The epsilon
    // lets a sum that rounding left just short of a step still count as one.
    while (fixedAccumulator + fixedEpsilon >= clock.fixedDeltaTime && steps < maxPhysicsStepsPerFrame) {
        fixedAccumulator -= clock.fixedDeltaTime;
        clock.fixedTime += clock.fixedDeltaTime;
        clock.inFixedStep = true;
        ForEachLive([](Component* c) {
            if (c->started) c->FixedUpdate();
        });
        onPhysicsStep.Invoke();
        clock.inFixedStep = false;
        ++steps;
    }
    // A long stall drops the time it could not catch up instead of snowballing.
    if (steps == maxPhysicsStepsPerFrame) fixedAccumulator = std::min(fixedAccumulator, 0.0);

    // A pass of its own, so components see Update after the others present have started. One
    // created by a Start here begins in the next frame, or in StartLoadedScene after a load.
    ForEachLive([](Component* c) {
        if (!c->started) {
            c->started = true;
            c->Start();
        }
    });
    ForEachLive([](Component* c) {
        if (c->started) c->Update();
    });
    // Routines and tweens move things after Update, so LateUpdate sees where they ended up this
    // frame.
    routines.Step();
    tweens.Step(clock.deltaTime, clock.unscaledDeltaTime);
    ForEachLive([](Component* c) {
        if (c->started) c->LateUpdate();
    });

    ApplyDestructions();
    // Read before the load advances, so the frame in which it completes still counts as changed.
    bool loading = scenes.IsLoading();
    scenes.AdvanceAsync();
    loadedLastFrame = scenes.ApplyPendingLoad();
    if (loadedLastFrame) StartLoadedScene();
    objectsChanged = objectsChanged || loading;

    onDraw.Invoke();
    onEndOfFrame.Invoke();
    NoteActivity();
    if (settings.IsDirty()) settings.SaveWhenDue(clock.unscaledTime);

    // Closes the gaps once the destroyed outnumber half the slots: 51 of 100 will do, 50 will not.
    // No pass is walking the list here, so slots can be renumbered, in the same order.
    if (destroyedSinceCompact > order.size() / 2) {
        destroyedSinceCompact = 0;
        std::erase(order, nullptr);
        for (size_t i = 0; i < order.size(); ++i) order[i]->orderIndex = i;
    }
}

// A loaded scene takes its first-active steps before it is first drawn, so nothing that a Start hides,
// builds or colours ever shows in its unstarted state; objects those steps make start as well (a few
// rounds at most, as a Start that keeps making objects would otherwise never end).
void Engine::StartLoadedScene() {
    for (int round = 0; round < 8; ++round) {
        bool started = false;
        // Components made by a Start lie beyond the count this pass took, hence another round for
        // them.
        ForEachLive([&started](Component* c) {
            if (!c->started) {
                c->started = true;
                c->Start();
                started = true;
            }
        });
        if (!started) return;
    }
}

void Engine::NoteActivity() {
    activity = {};
    activity.worldChanged = frameRequested || objectsChanged || routines.ResumedInLastStep() > 0 || scenes.IsLoading();
    activity.animating = tweens.MovingCount() > 0;
    activity.nextTimed = routines.SecondsToNextDue();
    for (const auto& p : pendingDestroys) {
        // At time scale 0 game time stands still, so no pending destruction sets a wake-up time.
        if (clock.timeScale <= 0) break;
        // Turns game seconds into real ones: 1 second left at half speed is 2 seconds of waiting.
        double seconds = std::max(0.0, (p.at - clock.time) / clock.timeScale);
        if (!activity.nextTimed || seconds < *activity.nextTimed) activity.nextTimed = seconds;
    }
    // Reset at the end, so requests made from here on count towards the next frame.
    frameRequested = false;
    objectsChanged = false;
}

}  // namespace platform
