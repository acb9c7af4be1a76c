/*
 * Pins down when the engine calls components and when objects, handles, routines and scenes come
 * to an end. Most tests give probes a shared journal, run some frames and compare the lines taken
 * from it, so both the calls and their order count. The rest check transforms, templates,
 * animation callbacks and fixed steps. The journal is emptied by each reading, and the engine must
 * go before whatever its components still write to.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

using namespace eng;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Writes one line per callback into a journal it does not own, which therefore has to outlive the
// probe. The label tells several probes apart.
struct Probe : Component {
    explicit Probe(Journal& to, std::string prefix = {}) : journal(to), label(std::move(prefix)) {}
    void Note(const char* what) { journal.push_back(label + what); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    Journal& journal;
    std::string label;
};

struct EveryFrame : Component {
    explicit EveryFrame(std::function<void()> action) : act(std::move(action)) {}
    void Update() override { act(); }
    std::function<void()> act;
};

/// Does something in one of its last callbacks.
struct LastWords : Component {
    void OnDisable() override {
        // Calling an empty std::function throws, so a test may set just one of the two.
        if (disabled) disabled();
    }
    void OnDestroy() override {
        if (destroyed) destroyed();
    }
    std::function<void()> disabled, destroyed;
};

struct Lifecycle : EngineTest {
    // This body runs before the members are destroyed, so probes that die with the engine can
    // still write to the journal.
    ~Lifecycle() override { engine.reset(); }
    // Hands over the lines and leaves the journal empty, so each check sees only what came since
    // the last one.
    Journal Taken() { return std::exchange(journal, {}); }
    Journal journal;
};

TEST_F(Lifecycle, CallbacksRunInOrderAndStartOnlyOnce) {
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Probe>(journal);
    EXPECT_THAT(Taken(), ElementsAre("Awake", "OnEnable"));
    Step();
    EXPECT_THAT(Taken(), ElementsAre("Start", "Update", "LateUpdate"));

    object.SetActive(false);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("OnDisable"));
    object.SetActive(true);
    Destroy(&object);
    // The second call must not bring a second OnDestroy. Destruction waits for the frame's end, so
    // the object still gets its updates, and Start does not come again after the reactivation.
    Destroy(&object);
    Step(2);
    EXPECT_THAT(Taken(), ElementsAre("OnEnable", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
}

TEST_F(Lifecycle, AComponentMadeDuringAFrameWaitsForTheNext) {
    GameObject& host = GameObject::Create("host");
    host.AddComponent<EveryFrame>([&] {
        // The test for an existing probe keeps this to one; otherwise every frame would add
        // another.
        if (!host.GetComponent<Probe>()) host.AddComponent<Probe>(journal);
    });
    Step();
    EXPECT_THAT(Taken(), ElementsAre("Awake", "OnEnable"));
    Step();
    EXPECT_THAT(Taken(), ElementsAre("Start", "Update", "LateUpdate"));
}

TEST_F(Lifecycle, UnderAnInactiveParentNothingWakesAndUpdatesKeepCreationOrder) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    GameObject::Create("first", &parent).AddComponent<Probe>(journal, "1");
    Step();
    EXPECT_THAT(Taken(), IsEmpty());

    // This one wakes at once, the older one only when its parent is activated. The order expected
    // below can thus come only from creation, not from waking.
    GameObject::Create("second").AddComponent<Probe>(journal, "2");
    parent.SetActive(true);
    Step();
    // Throws away the lines of waking and starting, leaving a plain frame to compare.
    Taken();
    Step();
    EXPECT_THAT(Taken(), ElementsAre("1Update", "2Update", "1LateUpdate", "2LateUpdate"));
}

TEST_F(Lifecycle, AReactivatedSubscriberGoesToTheEndOfTheHandlerList) {
    struct Subscriber : Component {
        Subscriber(Event<>& e, Journal& j) : event(e), journal(j) {}
        void OnEnable() override {
            token = event.Add([this] { journal.push_back(gameObject().name); });
        }
        void OnDisable() override { event.Remove(token); }
        Event<>& event;
        Journal& journal;
        Token token = 0;
    };
    Event<> event;
    for (const char* name : {"a", "b"}) GameObject::Create(name).AddComponent<Subscriber>(event, journal);
    // The list goes from a, b to b alone, then to b, a, as OnDisable removes the handler and
    // OnEnable adds a new one.
    Named("a").SetActive(false);
    Named("a").SetActive(true);
    event.Invoke();
    EXPECT_THAT(Taken(), ElementsAre("b", "a"));
    // The event is a local, and the subscribers remove themselves from it when disabled, so the
    // engine has to go first.
    engine.reset();
}

TEST_F(Lifecycle, HandlesReadEmptyOnceTheFrameOfTheDestroyEnds) {
    GameObject& parent = GameObject::Create("parent");
    const Ref<Probe> probe = &GameObject::Create("child", &parent).AddComponent<Probe>(journal);
    const Ref<Transform> transform = &parent.transform();
    Destroy(&parent, 1);
    // At 60 frames a second the delay of one second runs out in frame 60, so after 59 the handle
    // still holds.
    Step(59);
    EXPECT_TRUE(probe);
    Step();
    // A new probe may be given the freed memory; the old handle must not take it for its own.
    GameObject::Create("reuses the memory").AddComponent<Probe>(journal);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(transform);
    EXPECT_THROW(probe->Note(""), std::logic_error);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    Transform& child = GameObject::Create("child").transform();
    child.SetPosition({5, 2, 3});
    child.SetLocalEulerAngles({20, 30, 40});

    child.SetParent(&parent);
    // The child is 4 to the right of the parent in the world. The parent's quarter turn makes that
    // its forward axis, and its scale of 2 halves it, which gives (0, 0, 2).
    EXPECT_THAT(child.localPosition(), IsNear(Vec3(0, 0, 2), 1e-4));
    EXPECT_THAT(child.eulerAngles(), IsNear(Vec3(20, 30, 40), 1e-2));
    EXPECT_THAT(child.lossyScale(), IsNear(Vec3(1), 1e-4));
    parent.SetPosition({0, 0, 0});
    EXPECT_THAT(child.position(), IsNear(Vec3(4, 0, 0), 1e-4));
}

TEST_F(Lifecycle, AWorldRotationFollowsEveryTurnAbove) {
    Transform& root = GameObject::Create("root").transform();
    Transform& arm = GameObject::Create("arm", &root.gameObject()).transform();
    Transform& hand = GameObject::Create("hand", &arm.gameObject()).transform();
    hand.SetLocalEulerAngles({0, 0, 30});
    // A roll about the forward axis leaves that axis where it was.
    EXPECT_THAT(hand.forward(), IsNear(kForward, 1e-5));
    root.SetLocalEulerAngles({0, 90, 0});
    EXPECT_THAT(hand.forward(), IsNear(kRight, 1e-5));
    arm.SetLocalEulerAngles({-90, 0, 0});
    // The arm's pitch points the hand up, and the root's turn about the vertical does not change
    // that.
    EXPECT_THAT(hand.forward(), IsNear(kUp, 1e-5));
    // Sets the world rotation to identity, so the hand's local rotation has to undo both turns
    // above it.
    hand.SetRotation(Quat(1, 0, 0, 0));
    EXPECT_THAT(hand.forward(), IsNear(kForward, 1e-5));
    EXPECT_THAT(hand.up(), IsNear(kUp, 1e-5));
}

TEST_F(Lifecycle, ATemplateIsFinishedAndPlacedBeforeItWakes) {
    struct Reader : Component {
        void Awake() override { seen = transform().position() + Vec3(wired); }
        float wired = 0;
        Vec3 seen{0};
    };
    SceneManager::RegisterTemplate("thing", [](GameObject& root) { root.AddComponent<Reader>().wired = 1; });
    // Position (1, 2, 3) plus the wired 1 gives (2, 3, 4). Waking before the wiring would give (1,
    // 2, 3), and before the placing (1, 1, 1).
    EXPECT_EQ(Instantiate("thing", {1, 2, 3}).GetComponent<Reader>()->seen, Vec3(2, 3, 4));
    EXPECT_THROW(Instantiate("nothing"), std::invalid_argument);
}

TEST_F(Lifecycle, ASceneChangeWaitsForTheEndOfTheFrameAndSparesKeptObjects) {
    SceneManager::RegisterScene("first", [] {
        GameObject::Create("dropped");
        DontDestroyOnLoad(GameObject::Create("kept"));
    });
    SceneManager::RegisterScene("second", [] { GameObject::Create("new"); });
    engine->LoadScene("first");
    // Scenes are numbered from 0 in the order of registration, so 1 is "second". Unlike the
    // engine's own LoadScene above, this one is carried out at the end of the frame.
    SceneManager::LoadScene(1);
    EXPECT_TRUE(GameObject::Find("dropped"));
    Step();
    EXPECT_FALSE(GameObject::Find("dropped"));
    EXPECT_TRUE(GameObject::Find("kept") && GameObject::Find("new"));

    const auto loading = SceneManager::LoadSceneAsync("first");
    Step();
    // The asynchronous load takes two frames here, and isDone must not be set early.
    EXPECT_FALSE(loading->isDone);
    Step();
    EXPECT_TRUE(loading->isDone);
    EXPECT_EQ(SceneManager::activeScene(), "first");
}

TEST_F(Lifecycle, NothingThatTheLastCallbacksWakeOrMakeOutlivesTheScene) {
    // Canvases and colliders are also known outside the object list, so a leftover would show in
    // Canvas::All or in a raycast.
    const auto populate = [](GameObject& object) {
        object.AddComponent<Canvas>();
        object.AddComponent<Collider>(Shape::Box(Vec3(1)));
    };
    SceneManager::RegisterScene("empty", [] {});
    GameObject& sleeper = GameObject::Create("sleeper");
    populate(sleeper);
    sleeper.SetActive(false);
    auto& last = GameObject::Create("last").AddComponent<LastWords>();
    // The sleeper wakes while the scene is already being torn down, and the object made in
    // OnDestroy comes later still. Both must go with the scene.
    last.disabled = [&] { sleeper.SetActive(true); };
    last.destroyed = [&] { populate(GameObject::Create("made")); };

    engine->LoadScene("empty");
    EXPECT_THAT(World::Get().objects(), IsEmpty());
    EXPECT_THAT(Canvas::All(), IsEmpty());
    // The ray passes through the origin, where the boxes would be.
    EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, kForward}, 10));
}

TEST_F(Lifecycle, ReparentingInOnDestroyLeavesNoLinkBetweenTheDeadAndTheLiving) {
    Transform& survivor = GameObject::Create("survivor").transform();
    GameObject& doomed = GameObject::Create("doomed");
    const Ref<Transform> child = &GameObject::Create("child", &doomed).transform();
    const Ref<Probe> adopted = &GameObject::Create("adopted").AddComponent<Probe>(journal);
    // Links are changed both ways in the middle of the destruction: a dying child moves to a
    // living parent, and a living object moves under the dying one. Both are expected to die, and
    // the survivor to keep no child.
    doomed.AddComponent<LastWords>().destroyed = [&] {
        child->SetParent(&survivor);
        adopted->transform().SetParent(&doomed.transform());
    };
    Destroy(&doomed);
    Step();
    EXPECT_THAT(survivor.children(), IsEmpty());
    EXPECT_FALSE(child || adopted);
    EXPECT_EQ(journal.back(), "OnDestroy");
}

TEST_F(Lifecycle, ARoutinesLocalsGoBeforeItsOwner) {
    const auto guarded = [](Probe& owner) -> Routine {
        // The deleter only writes a line and frees nothing. It calls the probe, so the routine's
        // locals must be destroyed while the owner still exists.
        const std::shared_ptr<Probe> guard(&owner, [](Probe* probe) { probe->Note("local"); });
        co_await WaitForSeconds(100);
    };
    auto& owner = GameObject::Create("owner").AddComponent<Probe>(journal);
    owner.StartCoroutine(guarded(owner));
    Step();
    Destroy(&owner.gameObject());
    // Drops the lines of the first frame, Start among them.
    Taken();
    Step();
    EXPECT_THAT(Taken(), ElementsAre("Update", "LateUpdate", "OnDisable", "local", "OnDestroy"));
}

TEST_F(Lifecycle, ComponentsMayBeAddedDuringInverseKinematics) {
    struct Grower : Component {
        void OnAnimatorIK() override {
            // Adding this many makes the component list grow while the callbacks are being run
            // over it.
            for (int i = 0; i < 20; ++i) gameObject().AddComponent<Component>();
        }
    };
    GameObject& figure = GameObject::Create("figure");
    figure.AddComponent<Animator>();
    figure.AddComponent<Grower>();
    figure.AddComponent<Grower>();
    Step();
    // One Animator, two Growers and 2 * 20 added components make 43.
    EXPECT_EQ(figure.components().size(), 43);
}

TEST_F(Lifecycle, FixedStepsFollowGameTimeAndLongFramesAreCapped) {
    struct Counter : Component {
        void FixedUpdate() override { ++steps; }
        int steps = 0;
    };
    auto& counter = GameObject::Create("counter").AddComponent<Counter>();
    Wait(1);
    // One second of game time holds 50 fixed steps of 0.02 s.
    EXPECT_EQ(counter.steps, 50);
    Time::SetTimeScale(0);
    // Waiting still ends at a time scale of 0, but no game time passes and so no fixed step is
    // made.
    Wait(1);
    EXPECT_EQ(counter.steps, 50);

    Time::SetTimeScale(1);
    clock.step = 5;
    Step();
    // A frame of 5 s counts as a third of a second in game time, while the unscaled time keeps its
    // full length.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 3);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5);
}

}  // namespace
