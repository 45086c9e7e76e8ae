/*
 * Combines fade, interactability and pointer blocking from a transform up through its ancestors,
 * on demand and without a cache. The setters for alpha, interactable and the parent cut-off notify
 * the awake UiComponents below when the value really changes. Pointer blocking sends no notice, as
 * the raycaster asks EffectAt during its hit test.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/device/console.h"
#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(CanvasGroup, "Engine.CanvasGroup") {
  type.Field<&Self::alpha_, &Self::set_alpha>("alpha");
  type.Field<&Self::interactable_, &Self::set_interactable>("interactable");
  type.Field<&Self::blocks_raycasts_>("blocksRaycasts");
  type.Field<&Self::ignore_parent_groups_, &Self::set_ignore_parent_groups>("ignoreParentGroups");
}

CanvasGroup::Effect CanvasGroup::EffectAt(const Transform& transform) {
  Effect effect;
  for (const Transform* at = &transform; at; at = at->parent().get()) {
    const Handle<CanvasGroup> group = at->GetComponent<CanvasGroup>();
    // A group that is skipped here cannot stop the climb with ignore_parent_groups_ either.
    if (!group || !group->enabled() || group->destroying()) continue;
    effect.alpha *= group->alpha_;
    effect.interactable &= group->interactable_;
    effect.blocks_raycasts &= group->blocks_raycasts_;
    // Its own values are already in: alpha 0.5 here under another 0.5 gives 0.5, not 0.25.
    if (group->ignore_parent_groups_) break;
  }
  return effect;
}

void CanvasGroup::set_alpha(float alpha) {
  alpha = Fraction(alpha);
  if (std::exchange(alpha_, alpha) != alpha) TellTree();
}

void CanvasGroup::set_interactable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) TellTree();
}

void CanvasGroup::set_ignore_parent_groups(bool ignore) {
  if (std::exchange(ignore_parent_groups_, ignore) != ignore) TellTree();
}

// Components on inactive objects catch up when they are enabled.
void CanvasGroup::TellTree() {
  if (!game_object().active_in_hierarchy()) return;
  for (const Handle<UiComponent>& component :
       game_object().GetComponentsInChildren<UiComponent>()) {
    // An earlier callback may have destroyed a component in this list, so each handle is tested
    // first.
    if (component && component->awake()) Guarded([&] { component->OnCanvasGroupChanged(); });
  }
}

}  // namespace engine
