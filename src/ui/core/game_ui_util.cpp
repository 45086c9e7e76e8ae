/*
 * Builds, places, fades, recolours and clicks interface objects through static calls that keep no
 * state of their own. Components that an operation needs are added on demand, with
 * EnabledComponent serving the button effect and the canvas, and StillGroup the two alpha setters.
 * New objects and trees moved by AddCanvas both go through AddChild, which resets their placement.
 * Reading the alpha or the panel order walks up the parents, while layer, gray and shader changes
 * can reach down to the children.
 */
#include "ui/core/game_ui_util.h"

#include "core/utils/layer_and_tag_constant.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/graphic_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "ui/controls/c_button_effect.h"
#include "ui/controls/c_panel.h"
#include "ui/core/ui_root.h"
#include "ui/core/widget_graphic.h"

namespace tz {
namespace {

using engine::CanvasGroup;
using engine::Component;
using engine::GameObject;
using engine::Handle;

template <class T>
std::vector<Handle<T>> ComponentsOf(const GameObject& object, bool include_children) {
  return include_children ? object.GetComponentsInChildren<T>(true) : object.GetComponents<T>();
}

template <class T>
T& EnabledComponent(GameObject& object) {
  T& component = object.GetOrAddComponent<T>();
  // A component that was already there may have been switched off, so it is enabled in either
  // case.
  component.set_enabled(true);
  return component;
}

CanvasGroup& StillGroup(GameObject& object) {
  CanvasGroup& group = object.GetOrAddComponent<CanvasGroup>();
  // A fade still running would go on writing the alpha and undo the value that the caller is about
  // to set.
  engine::Tween::KillAllOf(group);
  return group;
}

// Starts at the parent, so a canvas on the object itself does not count. An object already below
// the UIRoot stays where it is; otherwise its whole tree moves, from the topmost ancestor down,
// which keeps the object's place within that tree. Throws when no canvas is found above and no
// UIRoot is registered.
void BringUnderCanvas(GameObject& object) {
  engine::Transform& transform = object.transform();
  const Handle<engine::Transform> parent = transform.parent();
  if (parent && parent->game_object().GetComponentInParent<engine::Canvas>()) return;
  GameObject& root = UIRoot::Registered().game_object();
  if (!transform.IsChildOf(root.transform())) {
    GameUIUtil::AddChild(transform.root().game_object(), root);
  }
}

}  // namespace

engine::RectTransform& GameUIUtil::CreateSceneObject(GameObject& parent, std::string name) {
  GameObject& object = GameObject::Create(std::move(name));
  object.set_layer(LayerAndTagConstant::Layer_UI);
  engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
  AddChild(object, parent);
  return rect;
}

void GameUIUtil::AutoSize(engine::RectTransform& trans) {
  trans.set_pivot({0.5f, 0.5f});
  trans.SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners, zero offsets put the edges exactly on the parent's
  // edges, and the rectangle follows when the parent is resized.
  trans.SetOffsets({0, 0}, {0, 0});
}

void GameUIUtil::AddChild(GameObject& child, GameObject& parent) {
  child.transform().SetParent(parent.transform(), false);
  engine::Transform& transform = child.transform();
  transform.set_local_rotation({});
  transform.set_local_position({});
  transform.set_local_scale({1, 1, 1});
}

void GameUIUtil::SwapChildIndex(GameObject& child_a, GameObject& child_b) {
  // Both indices are read before anything moves, because the first move shifts the siblings
  // between. With A at 1 and B at 3 in w A x B, moving B to 1 gives w B A x, and moving A to 3
  // gives w B x A.
  const int index_a = child_a.transform().sibling_index();
  const int index_b = child_b.transform().sibling_index();
  child_b.transform().SetSiblingIndex(index_a);
  child_a.transform().SetSiblingIndex(index_b);
}

void GameUIUtil::SetLayer(GameObject& object, int layer) {
  object.set_layer(layer);
  for (const engine::Transform* child : object.transform().children()) {
    SetLayer(child->game_object(), layer);
  }
}

void GameUIUtil::EnableEvent(GameObject& object, bool enable, bool interactable) {
  CanvasGroup& group = object.GetOrAddComponent<CanvasGroup>();
  group.set_blocks_raycasts(enable);
  group.set_interactable(interactable);
}

void GameUIUtil::SetGroupAlpha(GameObject& object, float alpha) {
  StillGroup(object).set_alpha(alpha);
}

void GameUIUtil::SetGroupAlphaInTime(GameObject& object, float alpha, float seconds,
                                     engine::Ease ease, base::Action on_complete) {
  // StillGroup ends the earlier fade first, so the new one starts from the alpha reached so far
  // and no two fades compete for the group.
  engine::Tween::To(StillGroup(object), &CanvasGroup::alpha, &CanvasGroup::set_alpha, alpha,
                    seconds)
      .SetEase(ease)
      .OnComplete(std::move(on_complete));
}

float GameUIUtil::GetGroupAlpha(const GameObject& object) {
  float alpha = 1;
  for (const engine::Transform* at = &object.transform(); at; at = at->parent().get()) {
    const Handle<CanvasGroup> group = at->GetComponent<CanvasGroup>();
    if (!group) continue;
    alpha *= group->alpha();
    // This group's own alpha is already counted; only those above it are left out. Groups of 0.5
    // and 0.8 give 0.4, but just 0.5 if the lower one, with 0.5, ignores its parents.
    if (group->ignore_parent_groups()) break;
  }
  return alpha;
}

void GameUIUtil::SetGray(GameObject& object, bool gray, bool include_children) {
  for (const Handle<Component>& component : ComponentsOf<Component>(object, include_children)) {
    if (auto* const widget = dynamic_cast<IGray*>(component.get())) widget->set_gray(gray);
  }
}

void GameUIUtil::SetShader(GameObject& object, std::string_view shader, bool include_children) {
  for (const auto& graphic : ComponentsOf<engine::Graphic>(object, include_children)) {
    // Each graphic gets a material of its own, so a later change to one does not show on the
    // others.
    graphic->set_material(NewLooseMaterial(shader));
  }
}

CButtonEffect& GameUIUtil::AddButtonEffect(GameObject& object) {
  return EnabledComponent<CButtonEffect>(object);
}

engine::Canvas& GameUIUtil::AddCanvas(GameObject& object, int sorting_order, int sorting_layer) {
  // Done before the canvas is added, so that it is nested in the interface when it overrides the
  // sorting.
  BringUnderCanvas(object);
  engine::Canvas& canvas = EnabledComponent<engine::Canvas>(object);
  canvas.set_override_sorting(true);
  canvas.set_sorting_order(sorting_order);
  canvas.set_sorting_layer_id(sorting_layer);
  EnabledComponent<engine::GraphicRaycaster>(object);
  return canvas;
}

Handle<CPanel> GameUIUtil::GetCPanel(const GameObject& object) {
  return object.GetComponentInParent<CPanel>();
}

int GameUIUtil::GetCPanelOrder(const GameObject& object) {
  const Handle<CPanel> panel = GetCPanel(object);
  return panel ? panel->sorting_order() : 0;
}

void GameUIUtil::SetSelectedSceneObject(const Handle<GameObject>& object) {
  engine::EventSystem::SetSelected(object);
}

void GameUIUtil::ApplayClickEvent(const Handle<GameObject>& object) {
  if (!object) return;
  for (const Handle<Component>& component : object->GetComponentsInChildren<Component>()) {
    auto* const handler = dynamic_cast<engine::PointerClickHandler*>(component.get());
    // Whether the object is active is asked right before each click, so one that an earlier
    // handler has hidden is passed over.
    if (handler && component->game_object().active_in_hierarchy()) handler->OnPointerClick({});
  }
}

}  // namespace tz
