#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mesh_effect.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_geometry.h"
#include "engine/ui/text/text.h"
#include "script/binding.h"

namespace engine {

SCRIPT_BINDINGS(UiRectangles) {
  bind.Enum<Axis>("Engine.Axis");
  bind.Enum<Alignment>("Engine.Alignment");
  bind.Enum<FitMode>("Engine.FitMode");

  bind.Class<RectTransform>()
      .Property("rect", &RectTransform::rect)
      .Property("offsetMin", &RectTransform::offset_min, &RectTransform::set_offset_min)
      .Property("offsetMax", &RectTransform::offset_max, &RectTransform::set_offset_max)
      .Property("anchoredPosition3D", &RectTransform::anchored_position_3d,
                &RectTransform::set_anchored_position_3d)
      .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
      .Method("GetWorldCorners", &RectTransform::GetWorldCorners);

  bind.Class<UiComponent>().Property("rectTransform", &UiComponent::rect_transform);

  bind.Statics("Engine.RectGeometry")
      .Static("ScreenPointToLocal", &ScreenPointToLocal)
      .Static("ScreenPointToWorld", &ScreenPointToWorld)
      .Static("WorldToScreenPoint", &WorldToScreenPoint)
      .Static("ContainsScreenPoint", &ContainsScreenPoint);

  bind.Statics("Engine.Layout").Static("RebuildNow", &Layout::RebuildNow);
}

SCRIPT_BINDINGS(UiCanvases) {
  bind.Enum<RenderMode>("Engine.RenderMode");
  bind.Enum<ScaleMode>("Engine.ScaleMode");

  bind.Class<Canvas>()
      .Property("renderMode", &Canvas::render_mode, &Canvas::set_render_mode)
      .Property("worldCamera", &Canvas::world_camera, &Canvas::set_world_camera)
      .Property("sortingOrder", &Canvas::sorting_order, &Canvas::set_sorting_order)
      .Property("sortingLayerID", &Canvas::sorting_layer_id, &Canvas::set_sorting_layer_id)
      .Property("sortingLayerName", &Canvas::sorting_layer_name, &Canvas::set_sorting_layer_name)
      .Property("scaleFactor", &Canvas::scale_factor)
      .Property("isRootCanvas", &Canvas::is_root_canvas)
      .Property("rootCanvas", &Canvas::root_canvas)
      .Static("UpdateAll", [] { CanvasSystem::Get().Update(); });
}

SCRIPT_BINDINGS(UiGraphics) {
  bind.Enum<ImageType>("Engine.ImageType");
  bind.Enum<FillMethod>("Engine.FillMethod");
  bind.Enum<FontStyle>("Engine.FontStyle");
  bind.Enum<HorizontalWrapMode>("Engine.HorizontalWrapMode");
  bind.Enum<VerticalWrapMode>("Engine.VerticalWrapMode");

  bind.ValueClass<UiMesh>("Engine.UiMesh")
      .Constructor<>()
      .Property("vertexCount", [](const UiMesh& mesh) { return std::ssize(mesh.vertices()); });

  bind.Class<Graphic>()
      .Property("canvas", &Graphic::canvas)
      .Property("mainTexture", &Graphic::main_texture)
      .Property("mesh", &Graphic::mesh)
      .Method("SetNativeSize", &Graphic::SetNativeSize)
      .Method("SetAllDirty", &Graphic::SetAllDirty)
      .Method("GetModifiedMaterial", &Graphic::GetModifiedMaterial)
      .Method("IsRaycastLocationValid", &Graphic::IsRaycastLocationValid);

  bind.Class<MeshEffect>().Method("ModifyMesh", &MeshEffect::ModifyMesh);

  bind.Class<Text>()
      .Property("preferredWidth", &Text::preferred_width)
      .Property("preferredHeight", &Text::preferred_height);
}

SCRIPT_BINDINGS(UiEvents) {
  bind.Enum<PointerButton>("Engine.PointerButton");

  bind.ValueClass<PointerEvent>("Engine.PointerEvent")
      .Constructor<>()
      .Field("pointerId", &PointerEvent::pointer_id)
      .Field("button", &PointerEvent::button)
      .Field("position", &PointerEvent::position)
      .Field("delta", &PointerEvent::delta)
      .Field("scrollDelta", &PointerEvent::scroll_delta)
      .Field("hitObject", &PointerEvent::hit_object)
      .Field("hitCamera", &PointerEvent::hit_camera)
      .Field("pressPosition", &PointerEvent::press_position)
      .Field("pressCamera", &PointerEvent::press_camera)
      .Field("pressedObject", &PointerEvent::pressed_object)
      .Field("draggedObject", &PointerEvent::dragged_object)
      .Field("dragging", &PointerEvent::dragging)
      .Field("clickCount", &PointerEvent::click_count)
      .Method("ToString", &PointerEvent::ToString);

  bind.Statics("Engine.EventSystem")
      .StaticProperty("selected", &EventSystem::selected,
                      [](const Handle<GameObject>& object) { EventSystem::SetSelected(object); })
      .Static("Raycast", [](Vector2 point) { return EventSystem::Raycast(point).object; });
}

}  // namespace engine
