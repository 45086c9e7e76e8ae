/*
 * Creates on demand the scene roots that other code parents its objects to, with each accessor
 * filling its own handle through Plain.
 */
#include "assets/scene/layer_manager.h"

#include "base/error.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "ui/core/interface_root.h"

namespace tz {

using engine::GameObject;

GameObject& LayerManager::Plain(Root& root, const char* name) {
  if (!root) root = GameObject::Create(name);
  return *root;
}

// The handle is tested here, before Plain fills it, since a listener added on every call would
// pile up on the same object.
GameObject& LayerManager::AudioRoot() {
  if (!audio_root_) Plain(audio_root_, "AudioRoot").AddComponent<engine::AudioListener>();
  return *audio_root_;
}

GameObject& LayerManager::UIModelRoot() {
  if (ui_model_root_) return *ui_model_root_;
  // Throwing before Plain runs leaves ui_model_root_ empty, so a later call can still build the
  // complete canvas instead of returning a bare object.
  if (!InterfaceRoot::object()) base::Throw("UIModelRoot: there is no interface root yet");
  const GameObject& interface = *InterfaceRoot::object();

  GameObject& root = Plain(ui_model_root_, "UIModel");
  root.set_layer(interface.layer());
  auto& rect = root.AddComponent<engine::RectTransform>();

  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.set_render_mode(engine::RenderMode::WorldSpace);
  canvas.set_world_camera(engine::Camera::main());
  canvas.set_sorting_order(2);

  rect.set_local_position({-20, 0, 0});
  rect.set_local_scale(interface.transform().local_scale());
  if (const auto model = interface.GetComponent<engine::RectTransform>()) {
    rect.set_size_delta(model->rect().size());
  }
  root.AddComponent<engine::GraphicRaycaster>().set_ignore_reversed_graphics(false);
  return root;
}

}  // namespace tz
