/*
 * Turns mouse, wheel, text and key actions into engine input events, and builds canvases and
 * rectangles to aim them at. Every event goes through Step, which pushes it and then runs one
 * frame, so the frame that handles it is over when the call returns. The pointer's last position
 * and button are kept between calls: Release and DragTo work from them, so a Press normally comes
 * first.
 */
#include "support/engine/ui_driver.h"

#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/canvas/graphic_raycaster.h"
#include "engine/ui/rect_geometry.h"

namespace test {

using namespace engine;
using Action = PointerInput::Action;

Spot::Spot(const GameObject& object) {
  CanvasSystem::Get().Update();
  // An object without a RectTransform is aimed at by its origin, the local point (0, 0).
  const RectTransform* const area = RectTransform::Of(&object.transform());
  point = In(object, area ? area->rect().center() : Vector2()).point;
}

Spot Spot::In(const GameObject& object, Vector2 local) {
  CanvasSystem::Get().Update();
  const Canvas* const canvas = Canvas::Nearest(&object.transform());
  return WorldToScreenPoint(object.transform().TransformPoint({local, 0}),
                            canvas ? canvas->event_camera() : nullptr);
}

void UiDriver::Step(Input::Event event) {
  Input::Push(std::move(event));
  app_.RunFrames();
}

void UiDriver::MoveTo(Spot spot) {
  position_ = spot.point;
  Step(PointerInput{Action::kMove, position_});
}

void UiDriver::Press(Spot spot, PointerButton button) {
  position_ = spot.point;
  button_ = button;
  Step(PointerInput{Action::kPress, position_, PointerInput::kMouse, button_});
}

void UiDriver::Release() {
  Step(PointerInput{Action::kRelease, position_, PointerInput::kMouse, button_});
}

void UiDriver::Click(Spot spot, PointerButton button) {
  Press(spot, button);
  Release();
}

void UiDriver::DragTo(Spot spot, int steps) {
  // Copied first, because each MoveTo changes position_. From x = 0 to x = 100 in 5 steps, the
  // moves go to 20, 40, 60, 80 and 100.
  const Vector2 from = position_;
  for (int step = 1; step <= steps; ++step) {
    MoveTo(Lerp(from, spot.point, static_cast<float>(step) / static_cast<float>(steps)));
  }
}

void UiDriver::Drag(Spot from, Spot to, int steps) {
  Press(from);
  DragTo(to, steps);
  Release();
}

void UiDriver::Wheel(Spot spot, Vector2 notches) {
  position_ = spot.point;
  Step(WheelInput{position_, notches});
}

void UiDriver::Type(std::string_view text) { Step(TextInput{std::string(text)}); }
void UiDriver::Compose(std::string_view text) { Step(CompositionInput{std::string(text)}); }
void UiDriver::PressKey(Key key, bool shift) { Step(KeyInput{key, shift}); }

Canvas& MakeCanvas(std::string name) {
  GameObject& object = GameObject::Create(std::move(name));
  object.AddComponent<GraphicRaycaster>();
  return object.AddComponent<Canvas>();
}

GameObject& MakeRect(const Component& parent, std::string name, Rect area) {
  GameObject& object = GameObject::Create(std::move(name));
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetParent(parent.transform(), false);
  // With both anchors at the parent's bottom left, the offsets are plain distances from that
  // corner, and the size doesn't follow the parent's.
  rect.SetAnchors({}, {});
  rect.SetOffsets(area.min(), area.max());
  return object;
}

}  // namespace test
