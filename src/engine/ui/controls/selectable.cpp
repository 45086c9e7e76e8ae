/*
 * Keeps the flags that decide a control's look, and derives one tint from them. Setters, pointer
 * events, enabling and canvas group changes update a field and then call ShowState, which works
 * the colour out afresh. A derived control that overrides OnPointerDown, OnEnable or OnDisable has
 * to call the version here, or the flags go stale.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/object/type_builder.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"

namespace engine {

void StateColors::Describe(FieldList<StateColors>& fields) {
  fields.Field<&StateColors::normal>("normal");
  fields.Field<&StateColors::highlighted>("highlighted");
  fields.Field<&StateColors::pressed>("pressed");
  fields.Field<&StateColors::disabled>("disabled");
}

ENGINE_TYPE(Selectable, "Engine.Selectable") {
  type.Field<&Self::interactable_, &Self::set_interactable>("interactable");
  type.Field<&Self::transition_, &Self::set_transition>("transition");
  type.Field<&Self::colors_, &Self::set_colors>("colors");
  type.Field<&Self::target_graphic_, &Self::set_target_graphic>("targetGraphic");
}

void Selectable::set_interactable(bool interactable) {
  interactable_ = interactable;
  ShowState();
  // A control that can no longer be used must not go on receiving keys and text as the selected
  // object.
  if (!interactable && EventSystem::selected() == &game_object()) EventSystem::SetSelected(nullptr);
}

void Selectable::set_transition(Transition transition) {
  // The tint has to be cleared under the old transition, since ShowState does nothing once it is
  // no longer ColorTint.
  if (transition_ == Transition::ColorTint && target_graphic_) target_graphic_->set_tint(kWhite);
  transition_ = transition;
  ShowState();
}

void Selectable::set_colors(StateColors colors) {
  colors_ = colors;
  ShowState();
}

void Selectable::set_target_graphic(Handle<Graphic> graphic) {
  // The outgoing graphic is reset first; after the move nothing here refers to it, and it would
  // keep its last state colour.
  if (transition_ == Transition::ColorTint && target_graphic_) target_graphic_->set_tint(kWhite);
  target_graphic_ = std::move(graphic);
  ShowState();
}

bool Selectable::Accepts(const PointerEvent& event) const {
  return event.button == PointerButton::Left && usable();
}

void Selectable::Select() { EventSystem::SetSelected(game_object()); }

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  ShowState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (!Accepts(event)) return;
  held_ = true;
  ShowState();
  EventSystem::SetSelected(game_object(), &event);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  // Tests the button but not usable(), so a control that was made non-interactable while pressed
  // still drops its held state.
  if (event.button != PointerButton::Left) return;
  held_ = false;
  ShowState();
}

void Selectable::Awake() {
  UiComponent::Awake();
  if (!target_graphic_) target_graphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { OnCanvasGroupChanged(); }

void Selectable::OnDisable() {
  hovered_ = held_ = false;
  ShowState();
}

void Selectable::OnCanvasGroupChanged() {
  // The result is cached, so IsInteractable() is right only as long as enabling, a new parent and
  // group changes all come through here.
  groups_allow_ = CanvasGroup::EffectAt(transform()).interactable;
  ShowState();
}

Color Selectable::StateColor() const {
  if (!active_and_enabled()) return kWhite;
  if (!IsInteractable()) return colors_.disabled;
  // A held control shows the normal colour while the pointer is off it, and the pressed one again
  // when the pointer returns.
  if (!hovered_) return colors_.normal;
  return held_ ? colors_.pressed : colors_.highlighted;
}

void Selectable::ShowState() {
  if (transition_ != Transition::ColorTint || !target_graphic_) return;
  target_graphic_->set_tint(StateColor());
}

}  // namespace engine
