#pragma once

#include <vector>

#include "engine/ui/controls/selectable.h"

namespace engine {

class Toggle;

// Of the enabled toggles that name this group, at most one is on.
class ToggleGroup : public UiComponent {
  ENGINE_OBJECT(ToggleGroup, UiComponent)

 public:
  // Otherwise the only toggle that is on goes straight back on when it is switched off.
  bool allow_switch_off() const { return allow_switch_off_; }
  void set_allow_switch_off(bool allow) { allow_switch_off_ = allow; }

  bool AnyTogglesOn() const;
  void SetAllTogglesOff();  // allowed or not

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle* kept);

  bool allow_switch_off_ = false;
  int clearing_ = 0;
  std::vector<Handle<Toggle>> members_;
};

// A control that a click switches on and off. Its graphic, the check mark, shows while it is on.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
  ENGINE_OBJECT(Toggle, Selectable)

 public:
  bool is_on() const { return is_on_; }
  void set_is_on(bool on);

  const Handle<Graphic>& graphic() const { return graphic_; }
  void set_graphic(Handle<Graphic> graphic);
  const Handle<ToggleGroup>& group() const { return group_; }
  void set_group(Handle<ToggleGroup> group);

  // Raised at once by every switch, after those of the toggles that it switches off.
  base::Event<bool>& on_value_changed() { return on_value_changed_; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void JoinGroup();
  void LeaveGroup();
  void ShowMark();

  bool is_on_ = false;
  Handle<Graphic> graphic_;
  Handle<ToggleGroup> group_;
  base::Event<bool> on_value_changed_;
};

}  // namespace engine
