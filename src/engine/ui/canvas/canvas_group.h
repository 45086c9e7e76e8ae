#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

// Fades its object and everything below, locks the controls there, or lets the pointer through.
class CanvasGroup : public Component {
  ENGINE_OBJECT(CanvasGroup, Component)

 public:
  // What all the enabled groups at a transform and above it come to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;
  };
  static Effect EffectAt(const Transform& transform);

  float alpha() const { return alpha_; }
  void set_alpha(float alpha);
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable);
  bool blocks_raycasts() const { return blocks_raycasts_; }
  void set_blocks_raycasts(bool blocks) { blocks_raycasts_ = blocks; }
  bool ignore_parent_groups() const { return ignore_parent_groups_; }
  void set_ignore_parent_groups(bool ignore);

  void OnFieldsLoaded() override { alpha_ = Fraction(alpha_); }

 protected:
  void OnEnable() override { TellTree(); }
  void OnDisable() override { TellTree(); }

 private:
  void TellTree();

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine
