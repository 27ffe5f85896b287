/*
 * Tests the life of scene objects and the order in which a frame serves them, along with events,
 * transforms, asset loads and restarts. Most tests let callbacks append words to the fixture's
 * list, advance frames with Step, and compare the whole list. That way a missing, repeated or
 * misplaced call fails alike. Work that is queued on an object, such as a tween, a routine or a
 * load, is expected to end with that object.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Routine.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Canvas.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

/// Writes down every step that it gets.
struct Recorder : Component, PointerHandler {
  // Holds a reference, so several recorders can write into one list and show their order relative
  // to each other.
  explicit Recorder(Steps& steps) : steps(steps) {}
  void OnCreate() override { steps.push_back("create"); }
  void OnEnable() override { steps.push_back("enable"); }
  void OnStart() override { steps.push_back("start"); }
  void OnPhysicsStep() override { steps.push_back("physics"); }
  void OnUpdate() override { steps.push_back("update"); }
  void OnLateUpdate() override { steps.push_back("late"); }
  void OnDisable() override { steps.push_back("disable"); }
  void OnDestroy() override { steps.push_back("destroy"); }
  void OnPointerDown(const PointerEvent&) override { steps.push_back("touch"); }
  Steps& steps;
};

// The wait and the text are taken by value, because the coroutine keeps its own copies across the
// suspension. A reference to a temporary would dangle by the time it resumes. The list is a
// reference and must outlive the routine.
Routine Note(Steps& steps, Wait wait, std::string note) {
  co_await std::move(wait);
  steps.push_back(note);
}

// Destroying the owner does not cut the routine off at once: it runs on to its next wait, and the
// name can still be read there. It must not come back from that second wait.
Routine DestroyThenGoOn(GameObject& object, Steps& steps) {
  co_await Wait::NextFrame();
  object.Destroy();
  steps.push_back(object.Name());
  co_await Wait::NextFrame();
  steps.push_back("resumed after death");
}

struct SceneTest : EngineTest {
  Steps steps;
  // A separate list for a recorder that joins between frames, so that its steps do not mix with
  // those of the one already running.
  Steps latecomer;
};

// The build function runs to its end before any component in it is created, hence "wired" comes
// first. The hidden object records nothing until it is activated, and then gets both steps at
// once.
TEST_F(SceneTest, CreationWaitsForTheTemplateAndForTheFirstActivation) {
  GameObject& root = Scene::Root().Build("Game", [this](GameObject& object) {
    object.AddChild("Shown").Add<Recorder>(steps);
    object.AddChild("Hidden").Add<Recorder>(steps).Object().SetActive(false);
    steps.push_back("wired");
  });
  // The exchange empties the list as it is read, so the next expectation sees new steps alone.
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre("wired", "create", "enable"));

  root.Find("Hidden")->SetActive(true);
  EXPECT_THAT(std::exchange(steps, {}), ElementsAre("create", "enable"));
  root.Destroy();
  // The whole tree is disabled before the first component is destroyed, so the steps come in pairs
  // by kind and not by object.
  EXPECT_THAT(steps, ElementsAre("disable", "disable", "destroy", "destroy"));
}

// The two failed searches come first on purpose: a remembered miss must not hide the component
// added afterwards. A second recorder must not take the place of the first, whether the search is
// by the class or by its base.
TEST_F(SceneTest, AComponentSearchSeesWhatIsAddedLaterAndKeepsTheFirst) {
  GameObject& object = Scene::Root().AddChild("Searched");
  EXPECT_EQ(object.Get<Recorder>(), nullptr);
  EXPECT_EQ(object.Get<PointerHandler>(), nullptr);
  Recorder& first = object.Add<Recorder>(steps);
  // The handler is Recorder's second base, at another address.
  EXPECT_EQ(object.Get<PointerHandler>(), static_cast<PointerHandler*>(&first));
  EXPECT_EQ(object.Get<Recorder>(), &first);
  object.Add<Recorder>(steps);
  EXPECT_EQ(object.Get<Recorder>(), &first);
  EXPECT_EQ(object.Get<PointerHandler>(), static_cast<PointerHandler*>(&first));
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
  GameObject& object = ui::Node(ui::CanvasNode(Scene::Root()), "Area").Add<TouchArea>().Object();
  object.Add<Recorder>(steps);
  // This frame gets the first recorder through its start, which is why "start" is absent from its
  // list below. Clearing the list then drops these early steps.
  Step();
  object.AddChild("Late").Add<Recorder>(latecomer);
  steps.clear();

  // The callbacks are registered in another order than the one expected, so the result shows the
  // order of the frame and not that of registration.
  Routine::Start(object, Note(steps, Wait::EndOfFrame(), "end"));
  object.Add<Animator>().AddClip("Clip", 1).CallAt(0, [this] { steps.push_back("animator"); });
  object.Get<Animator>()->Play("Clip");
  Tween::DelayedCall(object, 0, [this] { steps.push_back("tween"); });
  Routine::Start(object, Note(steps, Wait::NextFrame(), "routine"));
  Down({500, 500});
  Step();

  EXPECT_THAT(steps, ElementsAre("touch", "physics", "update", "routine", "tween", "animator", "late", "end"));
  // The newcomer starts after the physics step of its first frame, so it records no "physics" but
  // does get both updates.
  EXPECT_THAT(latecomer, ElementsAre("create", "enable", "start", "update", "late"));
}

// Each way runs code that belongs to an object while that code destroys the object. Several would
// call it again: the event and the clip register it twice, and the value tween lasts beyond one
// frame. A single "Doomed" in the list shows that the repeats were dropped.
TEST_F(SceneTest, AnObjectMayDestroyItselfFromItsOwnCallbacks) {
  const Stats before = GetStats();
  Event<> event;
  const std::function<void(GameObject&, std::function<void()>)> ways[] = {
      [](GameObject& object, auto die) { Tween::DelayedCall(object, 0, die); },
      [](GameObject& object, auto die) { Tween::Value(object, 0, 1, 1, [die](float) { die(); }); },
      [&](GameObject& object, auto die) { event.Add(&object, die), event.Add(&object, die), event.Raise(); },
      [](GameObject& object, auto die) {
        object.Add<Animator>().AddClip("Clip", 1).CallAt(0, die).CallAt(0, die);
        object.Get<Animator>()->Play("Clip");
      },
      [this](GameObject& object, auto) { Routine::Start(object, DestroyThenGoOn(object, steps)); },
  };
  for (const auto& way : ways) {
    steps.clear();
    GameObject& object = Scene::Root().AddChild("Doomed");
    const Ref<GameObject> child = object.AddChild("Child");
    // The child dies with its parent, so this call must never come.
    Tween::DelayedCall(*child, 0.05f, [this] { steps.push_back("outlived its object"); });
    // After its destruction the object still takes a child and a tween within the same callback.
    // Neither may survive, which the comparison of the statistics checks. The routine ignores this
    // function and destroys the object itself.
    way(object, [&] {
      object.Destroy();
      Tween::Scale(object.AddChild("Stillborn"), 2, 1);
      steps.push_back(object.Name());
    });
    Step(10);
    EXPECT_THAT(steps, ElementsAre("Doomed"));
    EXPECT_FALSE(child);
    // The counts must return to their starting values after each way, so a leftover from one is
    // not blamed on the next.
    EXPECT_EQ(GetStats(), before);
  }
}

TEST_F(SceneTest, StartUpHooksRunByPhaseAroundTheBuildingOfTheScene) {
  ExpectLog(LogType::Exception, "broken hook");
  const auto note = [this](const char* step) { return [this, step] { steps.push_back(step); }; };
  ApplicationSetup setup;
  // The hooks are listed out of phase order. Phases decide first, and within a phase the order of
  // the list counts, as the two registrations show. The hook that throws stands before another of
  // its phase, which must still run.
  setup.hooks = {
      {StartPhase::AfterSceneLoad, note("scene loaded")},
      {StartPhase::BeforeSceneLoad, [] { throw std::runtime_error("broken hook"); }},
      {StartPhase::Registration, note("registration")},
      {StartPhase::BeforeSceneLoad, note("before the scene")},
      {StartPhase::BeforeSplashScreen, note("splash screen")},
      {StartPhase::AfterCodeLoaded, note("code loaded")},
      {StartPhase::Registration, note("registration, second")},
  };
  setup.buildScene = [this] { Scene::Root().AddChild("GameManager").Add<Recorder>(steps); };
  Boot(setup);
  EXPECT_THAT(steps, ElementsAre("registration", "registration, second", "code loaded", "splash screen",
                                 "before the scene", "create", "enable", "scene loaded"));
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
  ExpectLog(LogType::Exception, "destroyed");
  // The reference is empty from the start, so using it throws inside the first call. The second
  // call is due in the same frame and must still run.
  const Ref<GameObject> gone;
  Tween::DelayedCall(Scene::Root(), 0, [&] { gone->SetActive(true); });
  Tween::DelayedCall(Scene::Root(), 0, [this] { steps.push_back("next"); });
  Step();
  EXPECT_THAT(steps, ElementsAre("next"));
}

// The first raise serves the three listeners it began with: the removal still lets both Hear calls
// through, and the listener added meanwhile misses the 1. Remove takes away one of the two equal
// registrations, so the second raise brings the count from 2 to 3 and records "2".
TEST_F(SceneTest, AnEventCallsTheListenersThatItHadWhenItWasRaised) {
  struct Listener : Component {
    void Hear() { ++heard; }
    int heard = 0;
  };
  auto& listener = Scene::Root().AddChild("Listener").Add<Listener>();
  Event<int> event;
  event.AddOnce(&listener, [&] {
    event.Remove(&listener, &Listener::Hear);
    event.Add(&listener, [this](int value) { steps.push_back(std::to_string(value)); });
  });
  event.Add(&listener, &Listener::Hear);
  event.Add(&listener, &Listener::Hear);

  event.Raise(1);
  EXPECT_EQ(listener.heard, 2);
  event.Raise(2);
  EXPECT_EQ(listener.heard, 3);
  EXPECT_THAT(steps, ElementsAre("2"));
}

TEST_F(SceneTest, TransformsAreLeftHandedAndSurviveANewParent) {
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
  EXPECT_TRUE(near(FromEuler({90, 0, 0}) * kForward, -kUp));
  // This pins the order of the turns. Z comes first and takes up to the left, then Y takes left to
  // forward. With Y first, up would stay as it is and end on the left.
  EXPECT_TRUE(near(FromEuler({0, 90, 90}) * kUp, kForward));
  // Angles come back between 0 and 360: -20 becomes 340 and -70 becomes 290.
  EXPECT_TRUE(near(ToEuler(FromEuler({-20, 200, -70})), {340, 200, 290}));

  GameObject& parent = Scene::Root().AddChild("Parent", {1, 2, 3});
  parent.SetLocalEuler({0, 0, 90});
  parent.SetLocalScale(2);
  GameObject& child = Scene::Root().AddChild("Child", {1, 4, 3});
  child.SetParent(parent);
  // The child keeps its place in the world. Its offset from the parent is (0, 2, 0); turned back
  // by 90 degrees that is (2, 0, 0), and divided by the scale of 2 it is (1, 0, 0).
  EXPECT_TRUE(near(child.LocalPosition(), {1, 0, 0}));
  EXPECT_TRUE(near(child.WorldScale(), Vec3(1)));
  parent.SetLocalX(5);
  EXPECT_TRUE(near(child.Position(), {5, 4, 3}));

  // What was worked out for the child follows a change above it.
  EXPECT_TRUE(near(child.Rotation() * kRight, kRight));
  // The child holds a local turn of -90 and a local scale of 0.5. Under the new parent values
  // these give 180 - 90 = 90 degrees, which takes right to up, and 3 * 0.5 = 1.5.
  parent.SetLocalEuler({0, 0, 180});
  parent.SetLocalScale(3);
  EXPECT_TRUE(near(child.Rotation() * kRight, kUp));
  EXPECT_TRUE(near(child.WorldScale(), Vec3(1.5f)));
}

TEST_F(SceneTest, ALoadCompletesInTheNextFrameUnlessItsOwnerIsGone) {
  Assets::Register("answer", 42);
  GameObject& impatient = Scene::Root().AddChild("Impatient");
  const auto note = [this](const int* asset) { steps.push_back(asset ? std::to_string(*asset) : "failed"); };
  Assets::Load<int>(impatient, "answer", note);
  Assets::Load<int>(Scene::Root(), "answer", note);
  Assets::Load<int>(Scene::Root(), "missing", note);
  // The owner goes after its load was requested but before the frame that would deliver it. Had
  // the load survived, "42" would appear twice. A missing asset still calls back, with null.
  impatient.Destroy();
  EXPECT_TRUE(steps.empty());
  Step();
  EXPECT_THAT(steps, ElementsAre("42", "failed"));
}

TEST_F(SceneTest, ALoadOfAnAssetThatIsPreparedWaitsForItsPreparation) {
  std::function<void()> ready;
  // The preparation hands over its completion function, which the test keeps to decide when the
  // asset becomes ready.
  Assets::Register("answer", 42, [&ready](std::function<void()> done) { ready = std::move(done); });
  Assets::Load<int>(Scene::Root(), "answer", [this](const int* asset) { steps.push_back(std::to_string(*asset)); });
  Step(3);
  ASSERT_TRUE(ready);
  EXPECT_TRUE(steps.empty());
  ready();
  EXPECT_TRUE(steps.empty()) << "the asset comes at the start of a frame";
  Step();
  EXPECT_THAT(steps, ElementsAre("42"));

  Assets::Register("answer", 43);
  // Emptied so that a second run of the old preparation would show by filling it again.
  ready = nullptr;
  Assets::Load<int>(Scene::Root(), "answer", [this](const int* asset) { steps.push_back(std::to_string(*asset)); });
  Step();
  EXPECT_FALSE(ready) << "registering again dropped the preparation";
  EXPECT_THAT(steps, ElementsAre("42", "43"));
}

TEST_F(SceneTest, ABootStartsAfreshAndTheSeedDecidesTheNumbers) {
  // Being static, the counter itself outlives the restart, while its value must return to zero.
  static AppLocal<int> counter;
  ++*counter;
  const uint64_t first = Random::Rules().Bits();
  Restart();
  EXPECT_EQ(*counter, 0);
  // A draw from the effects stream must not shift the rules stream, which still repeats its first
  // number under the same seed.
  Random::Effects().Bits();
  EXPECT_EQ(Random::Rules().Bits(), first);
  // The new seed takes effect with the restart that follows.
  options.seed = 2;
  Restart();
  EXPECT_NE(Random::Rules().Bits(), first);
}

}  // namespace
}  // namespace zv
