/*
 * Checks how pointer and key input finds its way to objects: what a point hits, which handlers run
 * and in what order, and how buttons and toggles answer. Probes implement the handler interfaces
 * and write each call to one log in the fixture, so the order across objects is visible too.
 * Probe() connects a probe to that log before input can reach it, and Take() empties it, so a
 * comparison covers what came since the last one. The raycast tests need no probes and compare the
 * name of the object under a point.
 */
#include <gmock/gmock.h>

#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/graphic_raycaster.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/mask.h"
#include "support/engine/canvas_test.h"

namespace engine {
namespace {

using test::MakeWidget;
using testing::ElementsAre;
using Log = std::vector<std::string>;
using Action = PointerInput::Action;

// Takes presses, drops and selection but no drags, so a drag that starts on it goes to a parent
// that handles drags. The log pointer must be set before the first event, since Note() uses it
// unchecked.
class PressProbe : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public DropHandler,
                   public SelectionHandler {
  ENGINE_OBJECT(PressProbe, Component)

 public:
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent& e) override {
    Note("click" + std::to_string(e.click_count));
  }
  void OnDrop(const PointerEvent&) override { Note("drop"); }
  void OnSelect(const PointerEvent*) override { Note("select"); }
  void OnDeselect(const PointerEvent* cause) override {
    // The cause is null when the change does not come from a pointer, so it is tested before its
    // hit object is named.
    Note(cause ? "deselect by " + cause->hit_object->name() : "deselect");
  }

  void Note(const std::string& what) {
    log->push_back(name() + " " + what);
    // Runs last because the action may destroy this probe. Most tests leave it unset, so calling
    // an empty action has to do nothing.
    then();
  }

  Log* log = nullptr;
  base::Action then;
};
ENGINE_TYPE(PressProbe, "Test.PressProbe") {}

// Kept apart from PressProbe so that a test can put the press and the drag on different objects.
class DragProbe : public PressProbe, public DragHandler {
  ENGINE_OBJECT(DragProbe, PressProbe)

 public:
  void OnInitializePotentialDrag(const PointerEvent&) override { Note("init"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
};
ENGINE_TYPE(DragProbe, "Test.DragProbe") {}

// Hovering has its own probe so that enter and exit entries do not turn up in the logs of the
// other tests.
class HoverProbe : public PressProbe, public PointerEnterHandler, public PointerExitHandler {
  ENGINE_OBJECT(HoverProbe, PressProbe)

 public:
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};
ENGINE_TYPE(HoverProbe, "Test.HoverProbe") {}

class Events : public test::CanvasTest {
 protected:
  template <class T = PressProbe>
  T& Probe(const Component& parent, std::string name, Rect area) {
    T& probe = MakeHittable<T>(parent, std::move(name), area);
    probe.log = &log_;
    return probe;
  }

  // Leaves an empty log behind, so no entry is compared twice.
  Log Take() { return std::exchange(log_, {}); }

  static std::string HitAt(float x, float y) {
    const Handle<GameObject> hit = EventSystem::Raycast({x, y}).object;
    return hit ? hit->name() : "";
  }

 private:
  Log log_;
};

TEST_F(Events, ClicksBubbleUpAndAreCountedWhileTheyComeQuickly) {
  auto& button = Probe(canvas, "a", {0, 0, 100, 100});
  auto& icon = MakeWidget<Image>(button, "icon", {10, 10, 20, 20});
  // The icon handles nothing itself, so its click goes up to the parent. The next click hits the
  // parent directly and still counts as the second, because both were received by the same object.
  driver.Click(icon);
  driver.Click(button);
  // Long enough for the count to start again at 1.
  RunSeconds(0.35f);
  driver.Click(button);
  EXPECT_THAT(Take(), ElementsAre("a down", "a up", "a click1", "a down", "a up", "a click2",
                                  "a down", "a up", "a click1"));

  // Released away from the object that was pressed, so it gets its up but no click.
  driver.Drag(button, {500, 500});
  EXPECT_THAT(Take(), ElementsAre("a down", "a up"));
}

TEST_F(Events, ADragTakenByAnotherObjectCancelsTheClickOnceItPassesTheThreshold) {
  auto& list = Probe<DragProbe>(canvas, "list", {0, 0, 300, 300});
  auto& item = Probe(list, "item", {0, 0, 100, 100});
  // From the centre at 50 to 59 is 9, one short of the threshold of 10, so the list is told of a
  // possible drag but the click still goes to the item.
  driver.Drag(item, {59, 50});
  EXPECT_THAT(Take(), ElementsAre("item down", "list init", "item up", "item click1"));

  // At exactly 10 the drag begins. The item gets its up at once, which ends the press without a
  // click, and later the drop, because it lies under the pointer on release. The single step keeps
  // it to one drag entry.
  driver.Drag(item, {60, 50}, 1);
  EXPECT_THAT(Take(), ElementsAre("item down", "list init", "list begin", "item up", "list drag",
                                  "item drop", "list end"));
}

TEST_F(Events, TouchesAreIndependentAndACancelledOneDoesNotClick) {
  Probe<DragProbe>(canvas, "stick", {0, 0, 100, 100});
  Probe(canvas, "fire", {200, 0, 100, 100});
  // All five inputs arrive in one frame and must be handled in this order. The last field tells
  // the pointers apart, so the second touch clicks while the first is still dragging.
  Input::Push(PointerInput{Action::kPress, {50, 50}, 0});
  Input::Push(PointerInput{Action::kMove, {70, 50}, 0});
  Input::Push(PointerInput{Action::kPress, {250, 50}, 1});
  Input::Push(PointerInput{Action::kRelease, {250, 50}, 1});
  // Ends the first touch without a release: the stick gets its up and the end of the drag, but no
  // click and no drop.
  Input::Push(PointerInput{Action::kLeave, {}, 0});
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("stick down", "stick init", "stick begin", "stick drag",
                                  "fire down", "fire up", "fire click1", "stick up", "stick end"));
}

TEST_F(Events, EnterAndExitFollowThePointerAndTheScreen) {
  auto& outer = Probe<HoverProbe>(canvas, "outer", {0, 0, 300, 300});
  auto& inner = Probe<HoverProbe>(outer, "inner", {0, 0, 100, 100});
  driver.MoveTo(inner);
  driver.MoveTo({200, 200});
  // The inner object enters before its parent. Moving on to a spot that only the parent covers
  // ends the inner hover and must not report the parent again.
  EXPECT_THAT(Take(), ElementsAre("inner enter", "outer enter", "inner exit"));

  // The object moves away under a resting pointer, so the exit has to come from a fresh look at
  // the screen, and just once over two frames.
  outer.transform().set_position({900, 150, 0});
  RunFrames(2);
  EXPECT_THAT(Take(), ElementsAre("outer exit"));
}

TEST_F(Events, APressElsewhereClearsTheSelectionFirst) {
  auto& box = Probe(canvas, "box", {0, 0, 100, 100});
  auto& inside = MakeWidget<Image>(box, "inside", {0, 0, 10, 10});
  auto& button = MakeHittable<Button>(canvas, "button", {200, 0, 100, 100});
  EventSystem::SetSelected(box.game_object());
  // The press lands on a child of the selected box, which therefore stays selected and reports no
  // change.
  driver.Click(inside);
  driver.Click(button);
  // The deselection already names the button as its cause.
  EXPECT_THAT(Take(), ElementsAre("box select", "box down", "box up", "box click1",
                                  "box deselect by button"));
  EXPECT_EQ(EventSystem::selected(), &button.game_object());
}

// In round n the n-th call destroys the canvas with the probe and then throws. A log of exactly n
// entries shows that no handler of the destroyed probe ran afterwards, and the logged message that
// the exception was caught.
TEST_F(Events, AHandlerMayDestroyTheWholeScreenOrThrowAtAnyStep) {
  for (int step = 1; step <= 7; ++step) {
    Canvas& screen = test::MakeCanvas();
    auto& probe = Probe<DragProbe>(screen, "probe", {0, 0, 100, 100});
    // Mutable because the action keeps its own countdown. After the destruction it uses none of
    // its captures, as the probe that holds it is gone by then.
    probe.then = [&screen, left = step]() mutable {
      if (--left > 0) return;
      DestroyImmediate(screen.game_object());
      throw std::runtime_error("gone");
    };
    driver.Drag({10, 10}, {90, 90}, 1);
    EXPECT_EQ(Take().size(), static_cast<size_t>(step));
    ExpectLogged("gone");
  }
}

TEST_F(Events, RaycastsHonourSortingMasksAndGroups) {
  auto& back = MakeWidget<Image>(canvas, "back", {0, 0, 400, 400});
  auto& mask = MakeWidget<RectMask>(canvas, "mask", {0, 0, 100, 100});
  auto& item = MakeWidget<Image>(mask, "item", {0, 0, 200, 200});
  EXPECT_EQ(HitAt(50, 50), "item");
  // The item reaches this point, but the mask ends at 100 and cuts hits off as it does drawing.
  EXPECT_EQ(HitAt(150, 150), "back");

  // A depth scale of zero makes the matrix impossible to invert, yet the flat item must still be
  // hit.
  item.transform().set_local_scale({1, 1, 0});
  EXPECT_EQ(HitAt(50, 50), "item");
  mask.game_object().AddComponent<CanvasGroup>().set_blocks_raycasts(false);
  EXPECT_EQ(HitAt(50, 50), "back");
  // Leaves the influence of the mask's group, so the item blocks again although its parent does
  // not.
  item.game_object().AddComponent<CanvasGroup>().set_ignore_parent_groups(true);
  EXPECT_EQ(HitAt(50, 50), "item");
  back.transform().SetAsLastSibling();
  EXPECT_EQ(HitAt(50, 50), "back");

  // With a canvas of its own the item is sorted above "back" and is no longer cut by the mask, so
  // the point at 150 now hits it. It also needs its own raycaster.
  item.game_object().AddComponent<Canvas>().set_override_sorting(true);
  auto& raycaster = item.game_object().AddComponent<GraphicRaycaster>();
  EXPECT_EQ(HitAt(150, 150), "item");
  // Turned round, the item still covers the point but shows its back, which the raycaster ignores
  // until told otherwise.
  item.transform().set_local_euler_angles({0, 180, 0});
  EXPECT_EQ(HitAt(150, 150), "back");
  raycaster.set_ignore_reversed_graphics(false);
  EXPECT_EQ(HitAt(150, 150), "item");
}

TEST_F(Events, ACameraCanvasIsHitWhereItIsSeen) {
  auto& camera = GameObject::Create().AddComponent<Camera>();
  // An arbitrary position and tilt, so that a mix-up of world and screen coordinates cannot cancel
  // out.
  camera.transform().set_position({5, 20, -3});
  camera.transform().set_euler_angles({40, 10, 0});
  canvas.set_render_mode(RenderMode::ScreenSpaceCamera);
  canvas.set_world_camera(camera);
  MakeWidget<Image>(canvas, "corner", {1200, 600, 100, 100});
  for (const bool orthographic : {false, true}) {
    camera.set_orthographic(orthographic);
    // One unit inside the left edge at 1200 and the top edge at 700; the next point is one unit
    // outside the left edge.
    EXPECT_EQ(HitAt(1201, 699), "corner");
    EXPECT_EQ(HitAt(1199, 699), "");
  }
}

TEST_F(Events, AWorldCanvasIsHitThroughTheMainCameraAndUnderOverlays) {
  GameObject& eye = GameObject::Create();
  eye.set_tag("MainCamera");
  const auto& camera = eye.AddComponent<Camera>();
  Canvas& sign = test::MakeCanvas();
  sign.set_render_mode(RenderMode::WorldSpace);
  // Higher than the overlay's order, to show further down that an overlay is hit first regardless.
  sign.set_sorting_order(2);
  MakeWidget<Image>(sign, "sign", {0, 0, 100, 100});
  // Shrinks the image from 100 units to 1, so from 5 away it covers the middle of the screen but
  // not a point 100 to the right.
  sign.transform().set_local_scale(Vector3(0.01f));
  sign.transform().set_position({0, 0, 5});
  EXPECT_TRUE(sign.IsDrawnBy(camera));
  EXPECT_EQ(HitAt(667, 375), "sign");
  EXPECT_EQ(HitAt(767, 375), "");

  const auto& cover = MakeWidget<Image>(canvas, "cover", {600, 300, 100, 100});
  EXPECT_EQ(HitAt(667, 375), "cover");
  DestroyImmediate(cover.game_object());
  // Behind the camera the sign still lies on the line through the middle of the screen and must
  // not count. The cover is removed first, so an empty result concerns the sign alone.
  sign.transform().set_position({0, 0, -5});
  EXPECT_EQ(HitAt(667, 375), "");
}

TEST_F(Events, TapPressesOnlyWhatIsShowingAndUncovered) {
  auto& ok = Probe(canvas, "ok", {0, 0, 100, 100});
  // Made later and thus in front, which is enough for the tap to be refused.
  auto& cover = MakeWidget<Image>(canvas, "cover", {0, 0, 400, 400});
  EXPECT_FALSE(EventSystem::Tap("ok"));
  cover.game_object().SetActive(false);
  EXPECT_TRUE(EventSystem::Tap("ok"));
  // The accepted tap is seen by the handlers once frames have run.
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("ok down", "ok up", "ok click1"));
  ok.game_object().SetActive(false);
  EXPECT_FALSE(EventSystem::Tap("ok"));
}

TEST_F(Events, AButtonAnswersLeftClicksAndEnterWhileInteractable) {
  auto& button = MakeHittable<Button>(canvas, "button", {0, 0, 100, 100});
  int clicks = 0;
  button.on_click().Add([&] { ++clicks; });
  driver.Press(button);
  EXPECT_EQ(button.target_graphic()->tint(), StateColors().pressed);
  driver.Release();
  // Enter goes to the selected object, which the press before has made this button; it is the
  // second of the two clicks counted.
  driver.PressKey(Key::kEnter);
  driver.Click(button, PointerButton::Right);
  canvas.game_object().AddComponent<CanvasGroup>().set_interactable(false);
  driver.Click(button);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button.target_graphic()->tint(), StateColors().disabled);
}

TEST_F(Events, AToggleGroupKeepsExactlyOneOn) {
  auto& group = canvas.game_object().AddComponent<ToggleGroup>();
  Log log;
  const auto make = [&](std::string name, float x) -> Toggle& {
    auto& toggle = MakeHittable<Toggle>(canvas, name, {x, 0, 100, 100});
    toggle.set_group(group);
    toggle.on_value_changed().Add(
        [&log, name](bool on) { log.push_back(name + (on ? "+" : "-")); });
    return toggle;
  };
  Toggle& a = make("a", 0);
  Toggle& b = make("b", 100);
  driver.Click(a);
  driver.Click(b);
  // The group does not let its last toggle go off by a click. This click and the assignment after
  // it add just one more "b+" between them.
  driver.Click(b);
  b.set_is_on(true);
  // Unlike a click, this may leave the group with none on.
  group.SetAllTogglesOff();
  EXPECT_THAT(log, ElementsAre("a+", "a-", "b+", "b+", "b-"));
}

}  // namespace
}  // namespace engine
