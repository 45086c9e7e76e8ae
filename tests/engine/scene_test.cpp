/*
 * Drives the scene graph through whole frames and compares what came of it with an exact record. A
 * Probe writes its callbacks into a process-wide trace and then hands control to the running
 * test's reaction, which may throw, destroy or copy objects in the middle of the callback. Tests
 * build small trees, run frames and take the trace, which empties it for the next expectation.
 * Other tests leave the trace aside and look at poses, searches, scenes, routines, fixed steps and
 * stored preferences, some across a restart of the engine.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <random>

#include "base/error.h"
#include "engine/device/player_prefs.h"
#include "engine/device/time.h"
#include "engine/object/object_registry.h"
#include "engine/object/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using test::Near;
using testing::ElementsAre;

struct Link {
  static void Describe(FieldList<Link>& fields) { fields.Field<&Link::to>("to"); }
  Handle<GameObject> to;
};

// What the probes have been through, and what they are to do at each callback.
struct Script {
  std::string trace;
  // Runs after the entry is written. Probes call it without a check, so an empty one has to do
  // nothing.
  base::Callback<void(Component&, std::string_view)> react;
};
Script& TheScript() { return base::ProcessState<Script>::Get(); }

class Probe : public Component {
  ENGINE_OBJECT(Probe, Component)

 public:
  int number = 0;
  std::vector<Link> links;

 protected:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }
  // Writes first and reacts second, so a reaction that throws or destroys the probe still leaves
  // its entry. Probe "a" waking adds "a.awake ".
  void Note(const std::string& what) {
    TheScript().trace += name() + "." + what + " ";
    TheScript().react(*this, what);
  }
};

ENGINE_TYPE(Probe, "Test.Probe") {
  type.Field<&Probe::number>("number");
  type.Field<&Probe::links>("links");
  type.Message<&Probe::Note>("Note");
}

class Stepper : public Component {
  ENGINE_OBJECT(Stepper, Component)

 public:
  int fixed_steps = 0;

 protected:
  void FixedUpdate() override { ++fixed_steps; }
};

ENGINE_TYPE(Stepper, "Test.Stepper") {}

class MoveListener : public Component {
  ENGINE_OBJECT(MoveListener, Component)

 public:
  int moves = 0;

 protected:
  void OnTransformMoved() override { ++moves; }
};

ENGINE_TYPE(MoveListener, "Test.MoveListener") {}

class SceneTest : public test::EngineTest {
 protected:
  // The object joins its parent before it gets its probe, so the probe wakes with its place in the
  // tree settled. A child of a template is made a template too, and its probe stays silent.
  static GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject& object = parent && parent->is_template() ? GameObject::CreateTemplate(name)
                                                         : GameObject::Create(name);
    if (parent) object.transform().SetParent(parent->transform());
    object.AddComponent<Probe>();
    return object;
  }
  static std::string Trace() { return std::exchange(TheScript().trace, {}); }
};

TEST_F(SceneTest, CallbacksComeInOrder) {
  GameObject& a = Make("a");
  const Handle<GameObject> b = Make("b", &a);
  RunFrames();
  // Waking and enabling happen within AddComponent, before any frame. Both starts then precede the
  // first update, and both updates the first late update.
  EXPECT_EQ(Trace(),
            "a.awake a.enable b.awake b.enable a.start b.start a.update b.update a.late b.late ");

  // Switching off the parent leaves b's own flag set but disables it too and hides it from Find.
  // Switching it on again enables both without a second start.
  a.SetActive(false);
  RunFrames();
  EXPECT_TRUE(b->active_self());
  EXPECT_FALSE(b->active_in_hierarchy());
  EXPECT_FALSE(GameObject::Find("b"));
  a.SetActive(true);
  EXPECT_EQ(GameObject::Find("a/b"), b);
  EXPECT_EQ(Trace(), "a.disable b.disable a.enable b.enable ");

  // Destroy waits for the end of the frame: both objects still update, then both are disabled
  // before the first is destroyed.
  Destroy(a);
  RunFrames();
  EXPECT_EQ(Trace(), "a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(b);
  EXPECT_THROW(b->name(), base::Error);
}

TEST_F(SceneTest, FailingOrSelfDestroyingCallbackLeavesTheOthersRunning) {
  Make("a"), Make("b"), Make("c");
  TheScript().react = [](Component& probe, std::string_view what) {
    if (what != "update") return;
    if (probe.name() == "a") base::Throw("broken");
    if (probe.name() == "b") DestroyImmediate(probe.game_object());
    // For b this runs after its own destruction, so the component has to stay readable until its
    // callback returns.
    EXPECT_FALSE(probe.name().empty());
  };
  RunFrames();
  EXPECT_THAT(Trace(),
              testing::EndsWith("a.update b.update b.disable b.destroy c.update a.late c.late "));
  ExpectLogged("broken");
}

// Callbacks destroy, move, copy and switch whatever they like, even in each other's midst.
TEST_F(SceneTest, CallbacksStayPairedUnderRandomAbuse) {
  std::mt19937 random(7);
  std::map<int64_t, std::string> last_seen;
  int depth = 0;
  const auto abuse = [&] {
    const auto all = AllObjects(Probe::StaticType());
    // Refills the scene, so the remainders below have something to choose from and do not divide
    // by zero.
    if (all.size() < 8) return void(Make("x"));
    Probe& probe = *all[random() % all.size()].As<Probe>();
    GameObject& other = all[random() % all.size()].As<Probe>()->game_object();
    try {
      switch (random() % 8) {
        case 0:
          return DestroyImmediate(probe.game_object());
        case 1:
          return DestroyImmediate(probe);
        case 2:
          return Destroy(other);
        case 3:
          return other.SetActive(random() % 3 != 0);
        case 4:
          return probe.set_enabled(!probe.enabled());
        case 5:
          // A copy takes the whole subtree and may land inside the original. The limit is checked
          // beforehand, so 39 probes in one tree may still become 78.
          return all.size() < 40 ? void(Instantiate(other, probe.transform())) : void();
        case 6:
          return void(other.AddComponent<Probe>());
        default:
          return probe.transform().SetParent(other.transform());
      }
    } catch (const base::Error&) {  // a cycle, or an object on its way out
    }
  };
  TheScript().react = [&](Component& probe, std::string_view what) {
    if (what == "awake" || what == "enable" || what == "disable" || what == "destroy") {
      // An id met for the first time yields an empty string, so the checks below read: awake comes
      // first and once, enable is followed by disable and by nothing else, and nothing follows
      // destroy. After "enable" a "destroy" fails; after "awake" it passes, since an object may
      // die without having been enabled.
      const std::string before = std::exchange(last_seen[probe.id()], std::string(what));
      EXPECT_EQ(before == "enable", what == "disable") << before << " then " << what;
      EXPECT_EQ(before.empty(), what == "awake");
      EXPECT_NE(before, "destroy");
    }
    // Callbacks up to three deep act again one time in four; a fourth one just records. abuse()
    // swallows base::Error, so the decrement is reached.
    if (++depth < 4 && random() % 4 == 0) abuse();
    --depth;
  };
  for (int frame = 0; frame < 1500; ++frame) {
    abuse();
    RunFrames();
  }
  // Puts the count past the limit, so the shutdown is recorded without further abuse. It happens
  // here, while the locals that the reaction refers to still exist.
  depth = 4;
  Stop();
  for (const auto& [id, what] : last_seen) EXPECT_EQ(what, "destroy") << id;
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesBadTrees) {
  Transform& parent = GameObject::Create("parent").transform();
  parent.set_position({1, 2, 3});
  parent.set_euler_angles({0, 90, 0});
  parent.set_local_scale({2, 2, 2});
  Transform& child = GameObject::Create("child").transform();
  // The offset from the parent is (4, 0, 0). Undoing the turn of 90 degrees makes it (0, 0, 4),
  // and undoing the scale of 2 makes it (0, 0, 2).
  child.set_position({5, 2, 3});

  child.SetParent(parent);
  EXPECT_TRUE(Near(child.local_position(), {0, 0, 2}));
  EXPECT_TRUE(Near(child.local_scale(), {0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(Near(child.forward(), kForward));
  parent.set_position({});
  EXPECT_TRUE(Near(child.position(), {4, 0, 0}));

  EXPECT_THROW(parent.SetParent(child), base::Error);
  EXPECT_THROW(Destroy(child), base::Error);
  Transform* deepest = &child;
  const auto deepen = [&] {
    Transform& next = GameObject::Create().transform();
    next.SetParent(deepest);
    deepest = &next;
  };
  // The chain already has two links, parent and child, so this fills it to exactly kMaxDepth and
  // the next one is refused.
  for (int depth = 2; depth < Transform::kMaxDepth; ++depth) deepen();
  EXPECT_THROW(deepen(), base::Error);
}

// Typed searches go depth first, take derived types, and pass over what is switched off.
TEST_F(SceneTest, TypedSearchesFindTheirTypeInTreeOrder) {
  GameObject& root = GameObject::Create("root");
  root.AddComponent<Stepper>();
  root.AddComponent<Probe>();
  GameObject& on = GameObject::Create("on");
  GameObject& off = GameObject::Create("off");
  GameObject& below = GameObject::Create("below");
  on.transform().SetParent(root.transform());
  off.transform().SetParent(root.transform());
  below.transform().SetParent(on.transform());
  for (GameObject* object : {&on, &off, &below}) object->AddComponent<Probe>();
  off.SetActive(false);

  const auto names = [](const auto& found) {
    std::vector<std::string> owners;
    for (const auto& component : found) owners.push_back(component->game_object().name());
    return owners;
  };
  EXPECT_THAT(names(root.GetComponents<Probe>()), ElementsAre("root"));
  EXPECT_THAT(names(root.GetComponentsInChildren<Probe>()), ElementsAre("root", "on", "below"));
  // With true, inactive objects count as well. "below" precedes "off" because a branch is followed
  // to its end before the next sibling.
  EXPECT_THAT(names(root.GetComponentsInChildren<Probe>(true)),
              ElementsAre("root", "on", "below", "off"));
  EXPECT_EQ(root.GetComponents<Component>().size(), 3u);
  EXPECT_TRUE(off.GetComponentsInChildren<Stepper>(true).empty());
}

// Objects without a listener are not walked for one, so the count of listeners must stay right.
TEST_F(SceneTest, AMoveIsToldToTheListenersOfTheObjectAndItsDescendants) {
  GameObject& parent = Make("parent");
  GameObject& child = Make("child", &parent);
  const Handle<MoveListener> first = &parent.AddComponent<MoveListener>();
  child.AddComponent<MoveListener>();
  // How often the listener of `told` hears of a move of `moved` after its pose was read.
  const auto moves = [](GameObject& moved, GameObject& told) {
    MoveListener& listener = *told.GetComponent<MoveListener>();
    const int before = listener.moves;
    const Vector3 place = moved.transform().position();
    // Reading both poses arms the notice again; of the two moves that follow, just the first is
    // told.
    told.transform().position();
    moved.transform().set_position(place + kUp);
    moved.transform().set_position(place + kUp + kUp);
    return listener.moves - before;
  };
  EXPECT_EQ(moves(parent, parent), 1) << "once until the pose is read";
  EXPECT_EQ(moves(parent, child), 1);

  // Removing a listener, adding one, copying the tree and replacing the transform each have to
  // keep the count right; one too low would silence the moves below.
  DestroyImmediate(first);
  parent.AddComponent<MoveListener>();
  EXPECT_EQ(moves(parent, parent), 1);
  GameObject& copy = Instantiate(parent);
  EXPECT_EQ(moves(copy, copy), 1);
  EXPECT_EQ(moves(copy, copy.transform().GetChild(0).game_object()), 1);
  copy.AddComponent<RectTransform>();
  EXPECT_EQ(moves(copy, copy), 1) << "the transform that took over";
}

TEST_F(SceneTest, CopyRemapsInnerReferencesBeforeItWakes) {
  GameObject& outside = GameObject::Create("outside");
  GameObject& original = GameObject::CreateTemplate("root");
  GameObject& part = Make("part", &original);
  part.GetComponent<Probe>()->number = 5;
  // One reference into the tree to be copied and one out of it: the first must become the copy's
  // root, the second must stay.
  part.GetComponent<Probe>()->links = {{original}, {outside}};
  EXPECT_EQ(Trace(), "");

  std::vector<std::string> seen;
  TheScript().react = [&](Component& probe, std::string_view what) {
    if (what != "awake") return;
    for (const Link& link : static_cast<Probe&>(probe).links) seen.push_back(link.to->name());
  };
  GameObject& copy = Instantiate(original, outside.transform());
  EXPECT_THAT(seen, ElementsAre("root(Clone)", "outside"));
  EXPECT_EQ(copy.transform().Find("part")->GetComponent<Probe>()->number, 5);
  TheScript().react = nullptr;
}

TEST_F(SceneTest, ScenesComeAndGoAroundKeptObjects) {
  GameObject& content = GameObject::CreateTemplate("scene");
  Make("tree", &content);
  const Handle<GameObject> kept = GameObject::Create("kept");
  const Handle<GameObject> plain = GameObject::Create("plain");
  SceneManager::DontDestroyOnLoad(*kept);
  // Counted with the template already in place, so an additive load and its unload must give back
  // everything they created.
  const size_t live = ObjectRegistry::Get().live_count();

  SceneManager::Load("7", content, LoadSceneMode::Additive);
  EXPECT_TRUE(GameObject::Find("/tree"));
  EXPECT_TRUE(SceneManager::Unload("7"));
  EXPECT_EQ(ObjectRegistry::Get().live_count(), live);

  SceneManager::Load("8", content, LoadSceneMode::Single);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
  EXPECT_FALSE(SceneManager::Unload("8"));
}

Routine Inner(std::string* log, bool fail) {
  *log += "inner ";
  co_await Seconds(0.05f);
  if (fail) base::Throw("inner failed");
}

Routine Outer(std::string* log, bool fail) {
  co_await NextFrame();
  co_await Inner(log, fail);
  *log += fmt::format("frame {} ", Time::frame_count());
  co_await Until([log] { return log->empty(); });
  *log += "end";
}

TEST_F(SceneTest, RoutinesWaitNestFailAndStop) {
  Component& owner = GameObject::Create().AddComponent<Stepper>();
  std::string whole, failed, stopped;
  owner.StartRoutine(Outer(&whole, false));
  owner.StartRoutine(Outer(&failed, true));
  owner.set_enabled(false);
  RunFrames(6);
  // One frame passes before Inner starts and 0.05 s is three more at 60 frames a second, hence
  // frame 4. Taking the text also releases the Until in Outer, which waits for an empty log.
  EXPECT_EQ(std::exchange(whole, {}), "inner frame 4 ");
  EXPECT_EQ(failed, "inner ");
  ExpectLogged("inner failed");

  owner.StartRoutine(Outer(&stopped, false));
  // This frame brings whole to its end and stopped into Inner. Deactivating the object then ends
  // stopped for good, whereas disabling the component above stopped nothing.
  RunFrames();
  owner.game_object().SetActive(false);
  owner.game_object().SetActive(true);
  RunFrames(6);
  EXPECT_EQ(whole, "end");
  EXPECT_EQ(stopped, "inner ");
}

TEST_F(SceneTest, DelayedCallReachesAnInactiveObjectButAMessageDoesNot) {
  GameObject& object = Make("a");
  EXPECT_TRUE(object.SendMessage("Note", "hello"));
  object.GetComponent<Probe>()->Invoke("Note", 0.5f);
  object.SetActive(false);
  EXPECT_FALSE(object.SendMessage("Note", "lost"));
  // 0.5 s is 30 frames, so the call is still due after 29. It then arrives although the object is
  // off, without an argument, as "a. ".
  RunFrames(29);
  EXPECT_EQ(Trace(), "a.awake a.enable a.hello a.disable ");
  RunFrames(5);
  EXPECT_EQ(Trace(), "a. ");
}

TEST_F(SceneTest, FixedStepsKeepTheirRateAtAnyFrameRate) {
  Stepper& stepper = GameObject::Create().AddComponent<Stepper>();
  for (const int rate : {10, 45, 144}) {
    Application::set_target_frame_rate(rate);
    RunFrames(rate);
    // Each pass runs one second of frames: at 10 a second a frame has to make five steps, at 144
    // most frames make none.
    EXPECT_EQ(std::exchange(stepper.fixed_steps, 0), 50) << rate;
  }
  EXPECT_FLOAT_EQ(Time::realtime_since_startup(), 3);
}

TEST_F(SceneTest, QuitAndSignalsFinishTheFrame) {
  for (const bool by_signal : {false, true}) {
    Restart();
    Make("a");
    TheScript().react = [=](Component&, std::string_view what) {
      if (what == "update") by_signal ? void(std::raise(SIGTERM)) : Application::Quit(3);
    };
    EXPECT_EQ(app().Run(100), by_signal ? 0 : 3);
    // Whichever way the end is asked for, the late update of that frame still runs and no second
    // update follows.
    EXPECT_EQ(Trace(), "a.awake a.enable a.start a.update a.late a.quit ");
  }
}

// The next start would have set aside all of them.
TEST_F(SceneTest, PreferencesTooLargeToBeReadBackAreNotSaved) {
  PlayerPrefs::SetInt("kept", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetString("large", std::string(16 << 20, 'x'));
  PlayerPrefs::SetInt("kept", 2);
  EXPECT_THROW(PlayerPrefs::Save(), base::Error);
  Restart();  // which tries once more
  ExpectLogged("at most 16777216 are kept");
  // The failed saves left the file of the first one in place, so the value is 1 and not 2.
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("large"));
}

TEST_F(SceneTest, PreferencesSurviveARestartAndADamagedFile) {
  PlayerPrefs::SetFloat("volume", 1);
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  PlayerPrefs::SetString("bytes", std::string("\xff\0a", 3));
  Restart();
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 1);
  // Stored as a float, the value is not converted: asking for an int gives the default.
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("bytes"), std::string("\xff\0a", 3));

  // Lists of one list each, as deep as 4 KB and 100 KB make them; a setting that holds more than
  // one value; the library's own writing of a list.
  std::string maps;
  for (int level = 0; level < 100'000; ++level) maps += "\xa1\x61k";
  const std::pair<std::string, const char*> damaged[] = {
      {"junk", "parse error at byte 5"},
      {std::string(4095, '\x81') + '\xf6', "it holds no map"},
      {std::string(100'000, '\x81') + '\xf6', "it holds no map"},
      {maps + '\xf6', "a setting holds a map"},
      {"\xa2\x61k\x01\x61l\x81\x01", "a setting holds a list"},
      {"\xa1\x61k\x01\x01",
       "parse error at byte 5: syntax error while parsing CBOR value: expected end"},
  };
  for (const auto& [bytes, reason] : damaged) {
    SCOPED_TRACE(reason);
    dir().Write("data/preferences.cbor", bytes);
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    ExpectLogged(std::string("preferences.cbor is damaged and was set aside: ") + reason);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print up to 300,001 bytes. Each
    // round replaces the file set aside by the one before.
    EXPECT_TRUE(dir().Read("data/preferences.cbor.damaged") == bytes);
    EXPECT_FALSE(std::filesystem::exists(dir() / "data/preferences.cbor"));
  }
}

}  // namespace
}  // namespace engine
