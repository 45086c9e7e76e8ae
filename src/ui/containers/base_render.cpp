/*
 * Makes item renderers from a script's type, ties each to an engine object as its root, and passes
 * data and lifetime on to the script's hooks. Create hands a plain renderer to Specialize;
 * RenderOwner::Adopt then copies the pattern and calls set_render, which runs InitUI. SetData runs
 * OnGUI while the root lives, and DestroyAll ends what was adopted.
 */
#include "ui/containers/base_render.h"

#include "engine/device/console.h"
#include "engine/scene/instantiate.h"
#include "script/type_info.h"
#include "ui/containers/tree_render.h"

namespace tz {

using engine::Handle;

std::shared_ptr<BaseRender> BaseRender::Specialize(std::shared_ptr<BaseRender> plain,
                                                   const script::Value& type) {
  if (type.is_nil()) return plain;
  if (!type.is_table()) return nullptr;

  std::shared_ptr<BaseRender> renderer = std::move(plain);
  const script::Class* const bound = script::ClassOfTable(type);
  if (!bound) {
    // The hooks go on the renderer passed in, so its C++ type stays. A class table replaces it
    // with a new object, which the cast in Create may refuse.
    renderer->extension_ = {type, renderer};
  } else if (bound == script::FindClass(script::kClassId<TreeRender>)) {
    renderer = std::make_shared<TreeRender>();
  } else if (bound == script::FindClass(script::kClassId<BaseRender>)) {
    renderer = std::make_shared<BaseRender>();
  } else {
    return nullptr;
  }
  renderer->type_ = type;
  return renderer;
}

void BaseRender::set_render(Handle<CBaseRender> render) {
  render_ = std::move(render);
  InitUI();
}

Handle<engine::RectTransform> BaseRender::self_transform() const {
  return render_ ? &render_->rect_transform() : nullptr;
}

void BaseRender::SetData(script::Value data) {
  data_ = data;
  if (render_) OnGUI(data);
}

void BaseRender::SetActive(bool active) const {
  if (render_) render_->game_object().SetActive(active);
}

void BaseRender::SetSelect(bool select) const {
  if (render_) render_->set_select(select);
}

void BaseRender::OnDestroy() {
  // The hook runs first, while data_ and render_ are still set, and extension_ is already empty,
  // so a nested OnDestroy does not run it again.
  engine::Guarded([this] { std::exchange(extension_, {}).Call("OnDestroy"); });
  type_ = nullptr;
  data_ = nullptr;
  render_ = nullptr;
}

void RenderOwner::Adopt(const std::shared_ptr<BaseRender>& renderer, const CBaseRender& pattern,
                        engine::RectTransform& parent, engine::Vector2 anchor,
                        PointerDelegate on_click) {
  renderers_.push_back(renderer);
  CBaseRender& root = engine::Instantiate(pattern, parent);
  engine::RectTransform& rect = root.rect_transform();
  rect.SetAnchors(anchor, anchor);
  rect.set_anchored_position_3d({});
  rect.set_local_scale({1, 1, 1});
  rect.set_local_rotation({});
  root.AddClick(std::move(on_click));
  renderer->set_render(root);
}

void RenderOwner::DestroyAll() {
  // The list is emptied before the loop, so a hook that reaches Adopt does not disturb the
  // iteration.
  for (const auto& renderer : std::exchange(renderers_, {})) renderer->OnDestroy();
}

Handle<CBaseRender> PressedItem(const engine::PointerEvent& event) {
  return event.pressed_object ? event.pressed_object->GetComponent<CBaseRender>() : nullptr;
}

}  // namespace tz
