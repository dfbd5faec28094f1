/*
 * Drives real engines frame by frame and checks the order in which components wake, start, update
 * and go, along with scene loads, frame time limits, events and per-engine instances. Probes,
 * scene builders and handlers append to the shared list `calls`, which a test clears before the
 * part it wants to compare. Tick is what moves things on: starts, updates, delayed destruction and
 * scene loads take effect inside it, while waking and DestroyImmediate act at once unless a hold
 * is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/static_instance.h"

using namespace platform;

namespace {

// Shared by the whole file and kept between tests, so each test that compares it clears it first.
std::vector<std::string> calls;

// Logs each lifecycle call as its label and the method name, as in "a.Start", so a whole run can
// be compared as one list of strings.
class Probe : public Component {
public:
    std::string label = "p";
    std::function<void(Probe*)> onUpdate;

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override {
        calls.push_back(label + ".Update");
        // The hook runs after the entry is logged, so whatever it creates or destroys shows up
        // later in the list. Calling an empty std::function would throw, hence the check.
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

// Makes a probe object when it starts, as a level manager builds its level.
class Builder : public Component {
protected:
    // The new probe wakes inside AddComponent, before its label is set, so it logs "p.Awake" and
    // "p.OnEnable" but later "made.Start".
    void Start() override { GetEngine().CreateObject("made")->AddComponent<Probe>()->label = "made"; }
};

Probe* AddProbe(SceneObject* o, const std::string& label) {
    // Outside a scene builder or a template copy the label is set after Awake, so Awake logs the default.
    auto* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
}

using Calls = std::vector<std::string>;

// One scenario: `act` gets a fresh engine, and `expected` is the full log it leaves behind,
// counted from its own last clear. The name becomes part of the test name, so it must be unique
// and hold only letters, digits and underscores.
struct LifecycleCase {
    const char* name;
    std::function<void(Engine&)> act;
    Calls expected;
};

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, CallsInOrder) {
    calls.clear();
    Engine engine;
    GetParam().act(engine);
    // Compared while the engine still lives, so the OnDestroy calls of its teardown belong in no
    // expected list.
    EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"CreateActive",
                      [](Engine& e) {
                          auto* o = e.CreateObject("a");
                          AddProbe(o, "a");
                          // Awake and OnEnable have already run inside AddComponent; clearing here
                          // leaves only the first frame, in which Start comes just before the
                          // first Update.
                          calls.clear();
                          e.Tick(1.0 / 60);
                      },
                      {"a.Start", "a.Update", "a.LateUpdate"}},
        LifecycleCase{"AwakeAndEnableAtCreation",
                      [](Engine& e) { e.CreateObject("a")->AddComponent<Probe>(); },
                      {"p.Awake", "p.OnEnable"}},
        LifecycleCase{"CreateHiddenThenShow",
                      [](Engine& e) {
                          auto* o = e.CreateObject("a");
                          // Hidden before the probe is added, so the probe does not wake. The
                          // frame that follows logs nothing, which is why "show" comes first.
                          o->SetActive(false);
                          o->AddComponent<Probe>();
                          e.Tick(1.0 / 60);
                          calls.push_back("show");
                          o->SetActive(true);
                          e.Tick(1.0 / 60);
                      },
                      {"show", "p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}},
        LifecycleCase{"DisableThenEnable",
                      [](Engine& e) {
                          auto* p = AddProbe(e.CreateObject("a"), "a");
                          // This frame uses up the probe's one Start, so enabling it again later
                          // brings OnEnable and Update but no second Start.
                          e.Tick(1.0 / 60);
                          calls.clear();
                          p->SetEnabled(false);
                          // A frame spent disabled adds no entry, so OnEnable follows OnDisable
                          // directly in the log.
                          e.Tick(1.0 / 60);
                          p->SetEnabled(true);
                          e.Tick(1.0 / 60);
                      },
                      {"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}},
        LifecycleCase{"DisabledNeverStarts",
                      [](Engine& e) {
                          auto* o = e.CreateObject("a");
                          o->SetActive(false);
                          auto* p = o->AddComponent<Probe>();
                          // Showing the object wakes even a disabled component, but OnEnable,
                          // Start and Update also need the component itself enabled. Awake is
                          // therefore all that is logged.
                          p->SetEnabled(false);
                          o->SetActive(true);
                          e.Tick(1.0 / 60);
                      },
                      {"p.Awake"}},
        LifecycleCase{"DestroyInUpdateTakesEffectAtEndOfFrame",
                      [](Engine& e) {
                          auto* a = AddProbe(e.CreateObject("a"), "a");
                          // The second probe shows that a frame runs in phases, with both updates
                          // before either late update, and that the destruction waits until both
                          // phases are over.
                          AddProbe(e.CreateObject("b"), "b");
                          e.Tick(1.0 / 60);
                          calls.clear();
                          // Destroy only marks the object: it still gets its LateUpdate in this
                          // frame, and OnDisable and OnDestroy follow at the end.
                          a->onUpdate = [](Probe* self) { self->Destroy(self->gameObject()); };
                          e.Tick(1.0 / 60);
                          e.Tick(1.0 / 60);
                      },
                      {"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy",
                       "b.Update", "b.LateUpdate"}},
        LifecycleCase{"DestroyParentTakesChildren",
                      [](Engine& e) {
                          auto* parent = e.CreateObject("parent");
                          AddProbe(parent, "parent");
                          AddProbe(e.CreateObject("child", parent), "child");
                          calls.clear();
                          // Takes effect without a Tick. The whole tree is disabled first and then
                          // destroyed, parent before child in both passes, so no OnDestroy runs
                          // while another part of the tree is still enabled.
                          e.DestroyImmediate(parent);
                      },
                      {"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}},
        LifecycleCase{"HideParentDisablesChildren",
                      [](Engine& e) {
                          auto* parent = e.CreateObject("parent");
                          AddProbe(e.CreateObject("child", parent), "child");
                          e.Tick(1.0 / 60);
                          calls.clear();
                          // The child's own active flag is not touched; it is disabled because an
                          // object counts as active only while its parents are.
                          parent->SetActive(false);
                          e.Tick(1.0 / 60);
                      },
                      {"child.OnDisable"}},
        LifecycleCase{"CreatedDuringUpdateStartsNextFrame",
                      [](Engine& e) {
                          auto* a = AddProbe(e.CreateObject("a"), "a");
                          e.Tick(1.0 / 60);
                          calls.clear();
                          a->onUpdate = [&e](Probe* self) {
                              self->onUpdate = nullptr;
                              AddProbe(e.CreateObject("n"), "n");
                          };
                          e.Tick(1.0 / 60);
                          // The mark splits the two frames: the new probe wakes at once in the
                          // first, but its Start and first Update fall in the second. There its
                          // Start comes before a.Update, as starts run ahead of the frame's
                          // updates.
                          calls.push_back("next");
                          e.Tick(1.0 / 60);
                      },
                      {"a.Update", "p.Awake", "p.OnEnable", "a.LateUpdate", "next", "n.Start", "a.Update",
                       "n.Update", "a.LateUpdate", "n.LateUpdate"}},
        LifecycleCase{"SceneBuilderWiresEverythingBeforeAnythingWakes",
                      [](Engine& e) {
                          // Nothing wakes while the builder runs, so labels set after AddComponent
                          // are already in place and the log reads "a.Awake", not "p.Awake".
                          e.scenes.AddScene("Menu", [](Engine& b) {
                              AddProbe(b.CreateObject("a"), "a");
                              auto* hidden = b.CreateObject("h");
                              AddProbe(hidden, "h");
                              // Still hidden when the builder returns, so this one is passed over
                              // when the others wake.
                              hidden->SetActive(false);
                              AddProbe(b.CreateObject("c"), "c");
                              calls.push_back("built");
                          });
                          SceneObject* listener = e.CreateObject("listener");
                          // A load destroys objects that are not kept, and a handler goes with its
                          // owner; unmarked, the listener could be gone before it logs "loaded".
                          e.DontDestroyOnLoad(listener);
                          e.scenes.sceneLoaded.AddListener(listener, [](SceneInfo) { calls.push_back("loaded"); });
                          e.scenes.LoadScene(0);
                          e.Tick(1.0 / 60);  // the load takes effect at the end of this frame
                          // The starts already ran at the end of the loading frame; this one
                          // brings the first updates.
                          e.Tick(1.0 / 60);
                          calls.push_back("show");
                          SceneObject* a = e.Find("a");
                          a->SetActive(false);  // a shown object is not woken twice
                          a->SetActive(true);
                          // Find skips hidden objects, so the hidden one has to be looked up in
                          // the full object list.
                          for (auto& o : e.Objects())
                              if (o->name == "h") o->SetActive(true);
                      },
                      {"built", "a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable", "loaded", "a.Start", "c.Start",
                       "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "show", "a.OnDisable", "a.OnEnable",
                       "h.Awake", "h.OnEnable"}},
        LifecycleCase{"TemplateCopyWakesAfterItsFieldsAreSet",
                      [](Engine& e) {
                          // A prefab is a function that builds its tree under the given parent and
                          // returns the root. Instantiate holds back waking until it returns, so
                          // both labels are set before either Awake runs.
                          Prefab prefab = [&e](SceneObject* parent) {
                              auto* root = e.CreateObject("t", parent);
                              AddProbe(root, "t");
                              AddProbe(e.CreateObject("u", root), "u");
                              return root;
                          };
                          e.Instantiate(prefab);
                          calls.push_back("second");
                          // The overload with a position and rotation must hold back waking just
                          // as the plain one does, so the second copy logs the same four calls.
                          e.Instantiate(prefab, Vec3{1, 0, 0}, Quat::Identity());
                      },
                      {"t.Awake", "t.OnEnable", "u.Awake", "u.OnEnable", "second", "t.Awake", "t.OnEnable",
                       "u.Awake", "u.OnEnable"}},
        LifecycleCase{"ShownAgainInsideAHoldStillWaitsForItsEnd",
                      [](Engine& e) {
                          {
                              // While this hold lives no object wakes; its end at the closing
                              // brace wakes them in the order of creation. The inner block is
                              // there so that this happens before "released" is logged.
                              Engine::WakeHold hold(e);
                              auto* a = e.CreateObject("a");
                              auto* pa = a->AddComponent<Probe>();
                              a->SetActive(false);
                              // Showing an object normally wakes it on the spot. Here it must not,
                              // or the probe would log "p.Awake" ahead of "wired".
                              a->SetActive(true);
                              auto* b = e.CreateObject("b");
                              // The other order: this object is hidden before its probe is added,
                              // so the probe meets both a hidden object and the hold.
                              b->SetActive(false);
                              auto* pb = b->AddComponent<Probe>();
                              b->SetActive(true);
                              pa->label = "a";
                              pb->label = "b";
                              calls.push_back("wired");
                          }
                          calls.push_back("released");
                      },
                      {"wired", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "released"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Objects, HandleReadsAbsentOnlyAfterTheFrameEnds) {
    Engine engine;
    auto* o = engine.CreateObject("a");
    auto* p = o->AddComponent<Probe>();
    Handle<Probe> handle(p);
    Handle<SceneObject> objectHandle(o);
    // Marks the object for the end of the frame. Until then the handles and Find still give it, so
    // code later in the same frame can go on using it.
    engine.Destroy(o);
    EXPECT_TRUE(handle);
    EXPECT_EQ(engine.Find("a"), o);
    // After this frame `o` and `p` no longer point at live objects and must not be followed; the
    // checks below use only the handles and Find.
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(engine.Find("a"), nullptr);
}

TEST(Objects, DestroyAfterDelayUsesGameTime) {
    Engine engine;
    Handle<SceneObject> o(engine.CreateObject("a"));
    engine.Destroy(o.Get(), 0.5f);
    // 29 frames of 1/60 s make about 0.483 s, short of the 0.5 s delay; the 30th frame reaches it.
    for (int i = 0; i < 29; ++i) engine.Tick(1.0 / 60);
    EXPECT_TRUE(o);
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(o);
}

struct Source : Component {};
// AddComponent reads `Requires` and first adds each listed type that the object does not have yet.
struct NeedsSource : Component {
    using Requires = std::tuple<Source>;
};

TEST(Objects, RequiredComponentIsAddedOnceFirst) {
    Engine engine;
    auto* o = engine.CreateObject("a");
    o->AddComponent<NeedsSource>();
    ASSERT_NE(o->GetComponent<Source>(), nullptr);
    auto* other = engine.CreateObject("b");
    auto* own = other->AddComponent<Source>();
    other->AddComponent<NeedsSource>();
    // The search includes the object itself, so a count of one means no second Source was added
    // beside its own.
    EXPECT_EQ(other->GetComponentsInChildren<Source>().size(), 1u);
    EXPECT_EQ(other->GetComponent<Source>(), own);
}

TEST(Objects, FindSkipsHiddenObjects) {
    Engine engine;
    auto* parent = engine.CreateObject("parent");
    auto* child = engine.CreateObject("child", parent);
    child->AddComponent<Source>();
    auto* second = engine.CreateObject("second")->AddComponent<Source>();
    // Only the parent is switched off, yet the child counts as hidden too, so searches by name and
    // by type both pass over it.
    parent->SetActive(false);
    EXPECT_EQ(engine.Find("child"), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Source>(), second);
    parent->SetActive(true);
    // With the parent shown again, the child's Source is found beside the second one without any
    // change to the child.
    EXPECT_EQ(engine.FindObjectsOfType<Source>().size(), 2u);
}

TEST(Objects, PrefabBuildsAFreshTreeEachTime) {
    Engine engine;
    Prefab prefab = [&engine](SceneObject* parent) {
        auto* root = engine.CreateObject("piece", parent);
        engine.CreateObject("shine", root);
        return root;
    };
    auto* a = engine.Instantiate(prefab, Vec3{1, 2, 3}, Quat::Identity());
    auto* b = engine.Instantiate(prefab);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->GetPosition(), (Vec3{1, 2, 3}));
    // Each call runs the prefab again, so the second root has one "shine" of its own and shares
    // nothing with the first tree.
    EXPECT_EQ(b->ChildCount(), 1);
}

TEST(Objects, ParentTransformMovesChildren) {
    Engine engine;
    auto* parent = engine.CreateObject("parent");
    auto* child = engine.CreateObject("child", parent);
    parent->transform()->localPosition = {10, 0, 0};
    parent->transform()->localScale = {2, 2, 2};
    child->transform()->localPosition = {1, 1, 0};
    // The parent's scale applies before its offset: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
    EXPECT_EQ(child->transform()->GetPosition(), (Vec3{12, 2, 0}));
    // Passing true keeps the world position, so the local one is rewritten from (1, 1, 0) to (12,
    // 2, 0), which without a parent is the same point.
    child->SetParent(nullptr, true);
    EXPECT_EQ(child->transform()->localPosition, (Vec3{12, 2, 0}));
}

// A component registering itself only when no live instance is registered.
struct Registry : Component {
    // One static slot for the whole program, but read through an engine, so each engine sees only
    // its own instance.
    static inline StaticInstance<Registry> Instance;
    bool registered = false;
    void Awake() override { registered = Instance.RegisterIfNoneLive(this); }
};

TEST(Scenes, LoadReplacesAllButPersistentAndNotifies) {
    Engine engine;
    int builds = 0;
    engine.scenes.AddScene("Menu", [&](Engine& e) {
        ++builds;
        e.CreateObject("menuThing");
        e.CreateObject("registry")->AddComponent<Registry>();
    });
    engine.scenes.AddScene("Game", [](Engine& e) { e.CreateObject("gameThing"); });
    std::vector<std::string> loaded;
    // Owns the handler in place of a scene object. It is declared after the engine and the list,
    // so it goes first and no handler outlives what it captures.
    Lifetime listening;
    engine.scenes.sceneLoaded.AddListener(&listening, [&](SceneInfo s) { loaded.push_back(s.name); });
    engine.scenes.LoadScene(0);
    // LoadScene only asks for the load; the scene is replaced at the end of this frame.
    engine.Tick(1.0 / 60);
    auto* keeper = engine.CreateObject("keeper");
    engine.DontDestroyOnLoad(keeper);
    Handle<Registry> first(Registry::Instance.Get(engine));
    ASSERT_TRUE(first);

    EXPECT_TRUE(engine.scenes.LoadScene("Game"));
    EXPECT_NE(engine.Find("menuThing"), nullptr);  // only at the end of the frame
    engine.Tick(1.0 / 60);
    EXPECT_EQ(engine.Find("menuThing"), nullptr);
    EXPECT_NE(engine.Find("gameThing"), nullptr);
    EXPECT_EQ(engine.Find("keeper"), keeper);
    EXPECT_EQ(engine.scenes.GetActiveScene().name, "Game");
    EXPECT_EQ(engine.scenes.GetActiveScene().buildIndex, 1);
    // The registry went with the menu scene. It never unregisters itself, yet the slot reads as
    // absent once its component is gone.
    EXPECT_FALSE(Registry::Instance.Get(engine));

    engine.scenes.LoadScene(0);
    engine.Tick(1.0 / 60);
    EXPECT_TRUE(Registry::Instance.Get(engine));
    // Going back to the menu builds a new registry, which can take the slot because the old holder
    // is no longer live.
    EXPECT_TRUE(Registry::Instance.Get(engine)->registered);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Game", "Menu"}));
    // An unknown name or an index past the two scenes is refused through the return value and
    // starts no load.
    EXPECT_FALSE(engine.scenes.LoadScene("Nowhere"));
    EXPECT_FALSE(engine.scenes.LoadScene(7));
}

TEST(Scenes, SecondCopyDoesNotTakeALiveInstance) {
    Engine engine;
    auto* a = engine.CreateObject("a")->AddComponent<Registry>();
    auto* b = engine.CreateObject("b")->AddComponent<Registry>();
    EXPECT_TRUE(a->registered);
    // The second copy goes unregistered but is not destroyed; removing it is what Keeper adds.
    EXPECT_FALSE(b->registered);
    EXPECT_EQ(Registry::Instance.Get(engine), a);
}

// Kept across loads; the first copy wins and a second destroys itself (the scene loader's rule).
struct Keeper : Component {
    static inline StaticInstance<Keeper> Instance;
    void Awake() override { Instance.KeepFirstDestroySecond(this); }
};

TEST(Scenes, TwoEnginesNeverSeeEachOthersInstances) {
    Engine first, second;
    auto* a = first.CreateObject("a")->AddComponent<Registry>();
    // With one instance shared by the whole program this copy would find the slot taken and stay
    // unregistered.
    auto* b = second.CreateObject("b")->AddComponent<Registry>();
    EXPECT_TRUE(a->registered);
    EXPECT_TRUE(b->registered);
    EXPECT_EQ(Registry::Instance.Get(first), a);
    EXPECT_EQ(Registry::Instance.Get(second), b);

    auto* keptFirst = first.CreateObject("keeper")->AddComponent<Keeper>();
    auto* keptSecond = second.CreateObject("keeper")->AddComponent<Keeper>();
    // Destroy takes effect at the end of a frame, so a keeper wrongly treated as a second copy
    // would vanish only here. The checks have to come after both ticks.
    first.Tick(1.0 / 60);
    second.Tick(1.0 / 60);
    EXPECT_EQ(Keeper::Instance.Get(first), keptFirst);
    EXPECT_EQ(Keeper::Instance.Get(second), keptSecond) << "the second engine's copy is not a second copy";
    EXPECT_NE(second.Find("keeper"), nullptr);
}

TEST(Scenes, AsyncLoadReportsProgressThenDone) {
    Engine engine;
    engine.scenes.AddScene("Menu", [](Engine&) {});
    engine.scenes.AddScene("Game", [](Engine& e) { e.CreateObject("gameThing"); });
    auto op = engine.scenes.LoadSceneAsync("Game");
    std::vector<float> seen;
    while (!op->isDone) {
        // Progress is read before each frame while the load is unfinished. Those values stay at
        // 0.9 or below, and 1 appears only together with `isDone`.
        seen.push_back(op->progress);
        engine.Tick(1.0 / 60);
        // Bounds the loop, so a load that never ends fails the test instead of hanging it.
        ASSERT_LT(seen.size(), 100u);
    }
    EXPECT_EQ(op->progress, 1.0f);
    for (float p : seen) EXPECT_LE(p, 0.9f);
    EXPECT_NE(engine.Find("gameThing"), nullptr);
}

// A scene whose code comes later keeps its place in the list; a load of it (plain or over frames)
// leaves the current scene up until it arrives, then builds it; a load abandoned because the code
// could not be fetched leaves the current scene as it was.
TEST(Scenes, LateSceneLoadWaitsUntilItArrives) {
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "plain");
        Engine engine;
        int starts = 0;
        engine.scenes.AddScene("Menu", [&](Engine& e) { e.CreateObject("menuThing"); });
        // Takes index 1 although it has no builder yet, so "Tic" gets index 2 and keeps it when
        // the builder arrives.
        engine.scenes.AddLateScene("Maze");
        engine.scenes.AddScene("Tic", [](Engine& e) { e.CreateObject("ticThing"); });
        EXPECT_EQ(engine.scenes.IndexOf("Tic"), 2);
        engine.scenes.LoadScene(0);
        engine.Tick(1.0 / 60);
        Lifetime listening;
        // Added after the menu has loaded, so `starts` counts only the late scene: 0 while
        // waiting, 1 once it is built.
        engine.scenes.sceneLoaded.AddListener(&listening, [&](SceneInfo) { ++starts; });

        // Stays null in the plain run, which is why `isDone` is checked only under a condition at
        // the end.
        std::shared_ptr<AsyncOperation> op;
        if (async) op = engine.scenes.LoadSceneAsync("Maze");
        else EXPECT_TRUE(engine.scenes.LoadScene("Maze"));
        for (int i = 0; i < 10; ++i) engine.Tick(1.0 / 60);
        EXPECT_TRUE(engine.scenes.IsWaitingForScene());
        EXPECT_NE(engine.Find("menuThing"), nullptr) << "the menu stays up while the scene is on its way";
        EXPECT_EQ(engine.scenes.GetActiveScene().name, "Menu");
        EXPECT_EQ(starts, 0);

        EXPECT_FALSE(engine.scenes.ProvideScene("Menu", [](Engine&) {})) << "only a late scene takes a builder";
        EXPECT_FALSE(engine.scenes.ProvideScene("Nowhere", [](Engine&) {}));
        EXPECT_TRUE(engine.scenes.ProvideScene("Maze", [](Engine& e) { e.CreateObject("mazeThing"); }));
        EXPECT_FALSE(engine.scenes.ProvideScene("Maze", [](Engine&) {})) << "a scene arrives once";
        // The waiting load needs no second request: one frame after the builder arrives, the scene
        // is up.
        engine.Tick(1.0 / 60);
        EXPECT_FALSE(engine.scenes.IsWaitingForScene());
        EXPECT_EQ(engine.scenes.GetActiveScene().name, "Maze");
        EXPECT_EQ(engine.scenes.GetActiveScene().buildIndex, 1);
        EXPECT_NE(engine.Find("mazeThing"), nullptr);
        EXPECT_EQ(engine.Find("menuThing"), nullptr);
        EXPECT_EQ(starts, 1);
        if (op) {
            EXPECT_TRUE(op->isDone);
        }
    }
}

TEST(Scenes, AbandonedWaitLeavesTheCurrentSceneAndLaterLoadsWork) {
    Engine engine;
    engine.scenes.AddScene("Menu", [](Engine& e) { e.CreateObject("menuThing"); });
    engine.scenes.AddLateScene("Maze");
    engine.scenes.AddScene("Tic", [](Engine& e) { e.CreateObject("ticThing"); });
    engine.scenes.LoadScene(0);
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(engine.scenes.AbandonWaitingLoad()) << "nothing waits";
    engine.scenes.LoadScene("Maze");
    // A frame passes first, so the load is dropped while it waits for its builder.
    engine.Tick(1.0 / 60);
    EXPECT_TRUE(engine.scenes.AbandonWaitingLoad());
    EXPECT_FALSE(engine.scenes.IsLoading());
    // One more frame shows that nothing of the dropped load is left to act on the menu scene.
    engine.Tick(1.0 / 60);
    EXPECT_EQ(engine.scenes.GetActiveScene().name, "Menu");
    EXPECT_NE(engine.Find("menuThing"), nullptr);
    // A later request for a scene that is there goes as usual, and so does one made while waiting.
    engine.scenes.LoadScene("Maze");
    engine.Tick(1.0 / 60);
    // The wait for "Maze" is still open here; the new request takes its place, so the engine ends
    // up in "Tic" with nothing waiting.
    engine.scenes.LoadScene("Tic");
    engine.Tick(1.0 / 60);
    EXPECT_EQ(engine.scenes.GetActiveScene().name, "Tic");
    EXPECT_FALSE(engine.scenes.IsWaitingForScene());
}

TEST(Scenes, LoadedNotificationComesBeforeStart) {
    calls.clear();
    Engine engine;
    engine.scenes.AddScene("Menu", [](Engine& e) { e.CreateObject("a")->AddComponent<Probe>(); });
    Lifetime listening;
    engine.scenes.sceneLoaded.AddListener(&listening, [](SceneInfo) { calls.push_back("loaded"); });
    engine.scenes.LoadScene(0);
    engine.Tick(1.0 / 60);
    // The load, its notification and Start belong to the first frame; this second one adds Update
    // and LateUpdate.
    engine.Tick(1.0 / 60);
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "loaded", "p.Start", "p.Update", "p.LateUpdate"}));
}

// A loaded scene is first drawn after its first-active steps, those of the objects they make too,
// and building it counts as no play time.
TEST(Scenes, ALoadedSceneIsDrawnOnlyOnceStarted) {
    calls.clear();
    Engine engine;
    engine.scenes.AddScene("Menu", [](Engine& e) {
        AddProbe(e.CreateObject("maker"), "maker");
        e.CreateObject("builder")->AddComponent<Builder>();
    });
    Lifetime drawing;
    engine.onDraw.AddListener(&drawing, [] { calls.push_back("draw"); });
    engine.scenes.LoadScene(0);
    engine.Tick(1.0 / 60);
    // The probe made in the builder's Start wakes and starts in the same pass, so "made.Start"
    // still comes before the first draw. No Update has run yet.
    EXPECT_EQ(calls, (Calls{"maker.Awake", "maker.OnEnable", "maker.Start", "p.Awake", "p.OnEnable", "made.Start", "draw"}));
    engine.Tick(2.0);  // a slow build
    // The first frame after a load has a limit of its own, so the time spent building is not
    // played; the next long frame falls under the usual limit.
    EXPECT_FLOAT_EQ(engine.clock.deltaTime, engine.maxFrameTimeAfterLoad);
    engine.Tick(2.0);
    EXPECT_FLOAT_EQ(engine.clock.deltaTime, engine.maxFrameTime);
}

TEST(Frame, OneFrameCountsAtMostAThirdOfASecond) {
    Engine engine;
    engine.Tick(5.0);  // a stall of five seconds
    EXPECT_FLOAT_EQ(engine.clock.deltaTime, engine.maxFrameTime);
    // The clock advances by the limited time, not by the five seconds that passed.
    EXPECT_NEAR(engine.clock.time, engine.maxFrameTime, 1e-6);
    engine.time.SetTimeScale(2);
    engine.Tick(1.0);
    EXPECT_FLOAT_EQ(engine.clock.unscaledDeltaTime, engine.maxFrameTime);
    // The limit applies to real time and the scale comes after it, so at scale 2 a frame may count
    // for twice the limit in game time.
    EXPECT_FLOAT_EQ(engine.time.deltaTime(), 2 * engine.maxFrameTime);
}

// A long frame runs at most the capped number of fixed steps and drops the time left over instead of
// owing it to the frames after.
TEST(Frame, ALongFrameRunsAtMostTheCappedNumberOfFixedSteps) {
    class StepCounter : public Component {
    public:
        int steps = 0;

    protected:
        void FixedUpdate() override { ++steps; }
    };
    Engine engine;
    auto* counter = engine.CreateObject("counter")->AddComponent<StepCounter>();
    // A frame of no length starts the counter without adding time that a later case would count.
    engine.Tick(0);  // started
    struct Case {
        int cap;
        double frame;
        int steps;
    };
    // With steps of 0.02 s, a frame of 0.1 s holds exactly 5. A frame of 0.2 s holds 10 and is cut
    // to 5, and one of 0.3 s holds 15 and is cut to 8.
    const Case cases[] = {{5, 0.02, 1}, {5, 0.1, 5}, {5, 0.2, 5}, {5, 1.0, 5}, {3, 0.1, 3}, {8, 0.3, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + " s, at most " + std::to_string(c.cap));
        engine.maxPhysicsStepsPerFrame = c.cap;
        counter->steps = 0;
        engine.Tick(c.frame);
        EXPECT_EQ(counter->steps, c.steps);
        counter->steps = 0;
        // Exactly one step long: if the time cut off above were still owed, more than one step
        // would run here.
        engine.Tick(0.02);
        EXPECT_EQ(counter->steps, 1) << "the next frame runs only its own step";
    }
}

TEST(Events, HandlersRunInOrderAndOneWhoseOwnerGoesInItsOwnCallRunsNoMore) {
    Event<int> event;
    std::vector<int> seen;
    Lifetime first, third;
    // Held by pointer so that its own handler can end it during the call.
    auto second = std::make_unique<Lifetime>();
    event.AddListener(&first, [&](int v) { seen.push_back(v); });
    event.AddListener(second.get(), [&](int v) {
        seen.push_back(v * 10);
        second.reset();
    });
    event.AddListener(&third, [&](int v) { seen.push_back(v * 100); });
    event.Invoke(1);
    event.Invoke(2);
    // The second handler finishes its first call and logs 10, and the third still runs after it.
    // The second raise gives 2 and 200 but no 20.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100, 2, 200}));
}

// A handler raises the event again once another listener's owner has gone: the inner call and then
// the rest of the outer one each run every live handler once, in order, and never the one whose owner
// went (the list is tidied only once the outermost call is over).
TEST(Events, ARaiseFromAHandlerAfterAnOwnerWentRunsEveryLiveHandlerOnce) {
    Event<int> event;
    std::vector<std::string> seen;
    Lifetime first, raising, last;
    auto going = std::make_unique<Lifetime>();
    event.AddListener(&first, [&](int v) {
        seen.push_back("first " + std::to_string(v));
        // The owner goes before its handler's turn, so "gone 1" is never logged. In the inner call
        // the pointer is already empty and reset does nothing.
        going.reset();
    });
    event.AddListener(going.get(), [&](int v) { seen.push_back("gone " + std::to_string(v)); });
    event.AddListener(&raising, [&](int v) {
        seen.push_back("raising " + std::to_string(v));
        // Only the value 1 raises again; without the condition the calls would nest without end.
        if (v == 1) event.Invoke(2);
    });
    event.AddListener(&last, [&](int v) { seen.push_back("last " + std::to_string(v)); });
    event.Invoke(1);
    // The inner call runs in full, from "first 2" to "last 2", before the outer one goes on with
    // "last 1". Tidying the list during the inner call would shift the places the outer one still
    // counts on.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "raising 1", "first 2", "raising 2", "last 2", "last 1"}));
    EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST(Events, HandlerAddedDuringACallWaitsForTheNextCall) {
    Event<> event;
    std::vector<std::string> seen;
    Lifetime listening;
    event.AddListener(&listening, [&] {
        seen.push_back("first");
        // The condition holds only in the first call, so just one handler is added. It joins the
        // list while that list is being walked and must not run before the next Invoke.
        if (seen.size() == 1) event.AddListener(&listening, [&] { seen.push_back("added"); });
    });
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "added"}));
}

// Writes into itself from a handler, as a button handler bound to its component does.
class Counter : public Component {
public:
    int count = 0;
};

TEST(Events, OwnedHandlerGoesWithItsOwner) {
    Engine engine;
    Event<> event;
    SceneObject* object = engine.CreateObject("counters");
    auto* kept = object->AddComponent<Counter>();
    // Both counters sit on one object, so the handler's life is shown to hang on the component and
    // not on the object.
    auto* dropped = object->AddComponent<Counter>();
    event.AddListener(kept, [kept] { ++kept->count; });
    event.AddListener(dropped, [dropped] { ++dropped->count; });
    event.Invoke();
    engine.Destroy(dropped);  // the component alone; its object lives on
    engine.Tick(1.0 / 60);
    event.Invoke();  // the dropped one's memory is gone: running its handler would be a use after free
    // One count from each Invoke: the handler of the remaining component runs on after its
    // neighbour has gone.
    EXPECT_EQ(kept->count, 2);
    EXPECT_EQ(event.ListenerCount(), 1u);
    engine.DestroyImmediate(object);
    event.Invoke();
    EXPECT_EQ(event.ListenerCount(), 0u);
}

// An extension: the engine makes it from a reference to itself on the first call of Extension and
// hands out that same one afterwards.
struct Service {
    explicit Service(Engine& e) : engine(&e) {}
    ~Service() { calls.push_back("Service gone"); }
    Engine* engine;
    int value = 0;
};

class ServiceUser : public Component {
protected:
    // Asks for the service during the engine's teardown. Reading 7 proves the original is still
    // there, since a newly made one would hold 0.
    void OnDestroy() override { calls.push_back("user sees " + std::to_string(GetEngine().Extension<Service>().value)); }
};

TEST(Objects, ExtensionIsOnePerEngineAndOutlivesEveryObject) {
    calls.clear();
    {
        Engine engine;
        engine.Extension<Service>().value = 7;
        EXPECT_EQ(&engine.Extension<Service>(), &engine.Extension<Service>());
        EXPECT_EQ(engine.Extension<Service>().engine, &engine);
        {
            // A second engine makes its own service with value 0. Its end logs "Service gone" too,
            // which the clear below removes again.
            Engine other;
            EXPECT_EQ(other.Extension<Service>().value, 0);
        }
        engine.CreateObject("user")->AddComponent<ServiceUser>();
        calls.clear();
    }
    // Compared after the block, when the engine is gone: it destroys its objects first and its
    // services after them.
    EXPECT_EQ(calls, (Calls{"user sees 7", "Service gone"}));
}

}  // namespace
