#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

template <class Owner>
class FieldList;

enum class Transition { None, ColorTint };
ENUM_NAMES(Transition, None, ColorTint);

// The tints of a control's target graphic.
struct StateColors {
  static void Describe(FieldList<StateColors>& fields);

  Color normal = kWhite;
  Color highlighted{0.96f, 0.96f, 0.96f};
  Color pressed{0.78f, 0.78f, 0.78f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// The base of the controls: takes the selection when pressed, and shows its state by tinting a
// graphic, which is the one on its own object unless another is set.
class Selectable : public UiComponent,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectionHandler {
  ENGINE_OBJECT(Selectable, UiComponent)

 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable);
  void set_transition(Transition transition);
  void set_colors(StateColors colors);
  const Handle<Graphic>& target_graphic() const { return target_graphic_; }
  void set_target_graphic(Handle<Graphic> graphic);

  // By its own flag and by the canvas groups over it.
  bool IsInteractable() const { return interactable_ && groups_allow_; }

  // Whether it is enabled and interactable, and the event is the left button's.
  bool Accepts(const PointerEvent& event) const;

  void Select();

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnSelect(const PointerEvent* /*cause*/) override {}
  void OnDeselect(const PointerEvent* /*cause*/) override {}

 protected:
  bool usable() const { return active_and_enabled() && IsInteractable(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { OnCanvasGroupChanged(); }
  void OnCanvasGroupChanged() override;

 private:
  Color StateColor() const;
  void ShowState();

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  StateColors colors_;
  Handle<Graphic> target_graphic_;

  bool groups_allow_ = true;
  bool hovered_ = false;
  bool held_ = false;
};

}  // namespace engine
