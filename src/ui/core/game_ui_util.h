#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace tz {

class CButtonEffect;
class CPanel;

// Utilities of the interface, for the widgets and the scripts.
class GameUIUtil {
 public:
  // An empty rectangle on the interface layer, placed as AddChild does.
  static engine::RectTransform& CreateSceneObject(engine::GameObject& parent, std::string name);

  // Makes the rectangle fill its parent.
  static void AutoSize(engine::RectTransform& trans);

  // At the parent's origin, neither turned nor scaled.
  static void AddChild(engine::GameObject& child, engine::GameObject& parent);
  static void SwapChildIndex(engine::GameObject& child_a, engine::GameObject& child_b);

  // Of the object and all its descendants.
  static void SetLayer(engine::GameObject& object, int layer);

  // These three add a canvas group where there is none. Setting the alpha ends an earlier fade.
  static void EnableEvent(engine::GameObject& object, bool enable, bool interactable);
  static void SetGroupAlpha(engine::GameObject& object, float alpha);
  static void SetGroupAlphaInTime(engine::GameObject& object, float alpha, float seconds,
                                  engine::Ease ease, base::Action on_complete);

  // The product of the canvas groups' alphas from the object upward, active or not.
  static float GetGroupAlpha(const engine::GameObject& object);

  // The children include inactive ones.
  static void SetGray(engine::GameObject& object, bool gray, bool include_children);
  static void SetShader(engine::GameObject& object, std::string_view shader, bool include_children);

  static CButtonEffect& AddButtonEffect(engine::GameObject& object);

  // Gives the object a drawing order of its own. A tree under no canvas moves under the UIRoot.
  static engine::Canvas& AddCanvas(engine::GameObject& object, int sorting_order,
                                   int sorting_layer);

  // Of the object or its nearest ancestor that has one. Without a panel the order is 0.
  static engine::Handle<CPanel> GetCPanel(const engine::GameObject& object);
  static int GetCPanelOrder(const engine::GameObject& object);

  static void SetSelectedSceneObject(const engine::Handle<engine::GameObject>& object);

  // Clicks everything active on the object and below it that answers clicks.
  static void ApplayClickEvent(const engine::Handle<engine::GameObject>& object);
};

}  // namespace tz
