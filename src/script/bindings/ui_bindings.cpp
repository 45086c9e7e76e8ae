/*
 * Opens the UI system to scripts in four groups: rectangles and layout, canvases, graphics, and
 * pointer events. Values that are worked out, or whose setters do more than store, go through
 * accessor properties, while plain settings of the components just receive help text by field
 * name. Meshes and pointer events are bound as value classes with constructors, so a script can
 * make its own and pass them to the methods that take one. Meshes and layout are normally brought
 * up to date late in the frame, so two calls here, UpdateAll and RebuildNow, exist for scripts
 * that need the results sooner.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/canvas/graphic_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/mesh_effect.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/shadow.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_geometry.h"
#include "engine/ui/text/text.h"
#include "script/binding.h"

namespace engine {

using script::Doc;

SCRIPT_BINDINGS(UiRectangles) {
  bind.Enum<Axis>("Engine.Axis");
  bind.Enum<Alignment>("Engine.Alignment");
  bind.Enum<FitMode>("Engine.FitMode");

  // Offsets, anchoredPosition and sizeDelta are views of one rectangle, so setting one moves the
  // others. In a parent 200 wide, anchors at 0.25 and 0.75 stand at 50 and 150. With the pivot at
  // 0.5, anchoredPosition.x 0 and sizeDelta.x -20, the rectangle is 80 wide, from 60 to 140, which
  // makes offsetMin.x 10 and offsetMax.x -10. Setting offsetMin.x to 0 keeps the right edge at
  // 140: the width becomes 90, sizeDelta.x -10 and anchoredPosition.x -5.
  bind.Class<RectTransform>()
      .Property("rect", &RectTransform::rect, Doc("The rectangle in local units, about the pivot"))
      .Property("offsetMin", &RectTransform::offset_min, &RectTransform::set_offset_min,
                Doc("The bottom left corner's offset from its anchor; set keeps the other corner"))
      .Property("offsetMax", &RectTransform::offset_max, &RectTransform::set_offset_max,
                Doc("The top right corner's offset from its anchor; set keeps the other corner"))
      .Property("anchoredPosition3D", &RectTransform::anchored_position_3d,
                &RectTransform::set_anchored_position_3d, Doc("anchoredPosition with the local z"))
      .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors,
              Doc("axis, size", "Sets the width or height in local units, about the pivot"))
      .Method("GetWorldCorners", &RectTransform::GetWorldCorners,
              Doc("The corners in the world: bottom left, top left, top right, bottom right"))
      .FieldDoc("anchorMin", Doc("The parent's point of the bottom left anchor, (0, 0) to (1, 1)"))
      .FieldDoc("anchorMax", Doc("The parent's point of the top right anchor, (0, 0) to (1, 1)"))
      .FieldDoc("pivot", Doc("Its own point that is the local origin, (0, 0) to (1, 1)"))
      .FieldDoc("anchoredPosition",
                Doc("The pivot's offset from the like point between the anchors"))
      .FieldDoc("sizeDelta", Doc("The size beyond the span of the anchors"));

  // Reading this property can change the object, because a plain transform gains its rectangle at
  // that moment.
  bind.Class<UiComponent>().Property("rectTransform", &UiComponent::rect_transform,
                                     Doc("The object's, added when it has a plain transform"));

  // These are free functions gathered under one script name, with no object behind them. The two
  // ScreenPointTo calls follow the same line of sight and differ in the space of the answer; a
  // line parallel to the plane never meets it, so callers have to check for nil before using the
  // point. WorldToScreenPoint goes the other way.
  bind.Statics("Engine.RectGeometry")
      .Static(
          "ScreenPointToLocal", &ScreenPointToLocal,
          Doc("plane, screenPoint, camera",
              "Where the line of sight meets the plane, in its local units; nil when it misses"))
      .Static("ScreenPointToWorld", &ScreenPointToWorld,
              Doc("plane, screenPoint, camera",
                  "Where the line of sight meets the plane, in the world; nil when it misses"))
      .Static(
          "WorldToScreenPoint", &WorldToScreenPoint,
          Doc("worldPoint, camera", "In pixels from the bottom left; camera nil for an overlay"))
      .Static("ContainsScreenPoint", &ContainsScreenPoint,
              Doc("rect, screenPoint, camera", "Whether the pixel lies in the rectangle"));

  // Sizes read straight after a change can still be the old ones, as layout is otherwise done late
  // in the frame. Call this between the change and the read.
  bind.Statics("Engine.Layout")
      .Static("RebuildNow", &Layout::RebuildNow,
              Doc("rect", "Lays out the rectangle and the controllers below it at once"));

  // The two directions are set apart from each other, so a box can keep its width while its height
  // follows its content.
  bind.Class<ContentSizeFitter>()
      .FieldDoc("horizontalFit",
                Doc("Which asked-for size the width takes; Unconstrained leaves it alone"))
      .FieldDoc("verticalFit",
                Doc("Which asked-for size the height takes; Unconstrained leaves it alone"));

  // Any negative number means "not set", whereas 0 is a real request for no size. Flexible sizes
  // are weights: when 80 units are left over, children with 1 and 3 get 20 and 60.
  bind.Class<LayoutElement>()
      .FieldDoc("ignoreLayout", Doc("Whether a layout group leaves the object alone"))
      .FieldDoc("minWidth", Doc("In local units; negative leaves it to the other components"))
      .FieldDoc("minHeight", Doc("In local units; negative leaves it to the other components"))
      .FieldDoc("preferredWidth", Doc("In local units; negative leaves it to the other components"))
      .FieldDoc("preferredHeight",
                Doc("In local units; negative leaves it to the other components"))
      .FieldDoc("flexibleWidth",
                Doc("Its share of the room left over; negative leaves it to the others"))
      .FieldDoc("flexibleHeight",
                Doc("Its share of the room left over; negative leaves it to the others"));

  // One class serves rows and columns, so the width settings act along the run of children in a
  // row but across it in a column. Mind the order of the padding, which starts at the left and
  // goes by way of the bottom. A row 200 wide with 10 of padding at each side and a spacing of 5
  // leaves three children 200 - 20 - 10 = 170 units, since three children have two gaps.
  bind.Class<LayoutGroup>()
      .FieldDoc("axis", Doc("Whether the children go in a row or a column"))
      .FieldDoc("padding", Doc("The margins inside: left, bottom, right, top"))
      .FieldDoc("spacing", Doc("The room between children, in local units"))
      .FieldDoc("childAlignment", Doc("Where the children sit when they leave room"))
      .FieldDoc("childControlWidth", Doc("Whether it sets the widths; else children keep theirs"))
      .FieldDoc("childControlHeight", Doc("Whether it sets the heights; else children keep theirs"))
      .FieldDoc("childForceExpandWidth", Doc("Whether every child is flexible in width"))
      .FieldDoc("childForceExpandHeight", Doc("Whether every child is flexible in height"));
}

SCRIPT_BINDINGS(UiCanvases) {
  bind.Enum<RenderMode>("Engine.RenderMode");
  bind.Enum<ScaleMode>("Engine.ScaleMode");

  // The layer outranks the order: a canvas on layer 0 with order 100 is drawn before one on layer
  // 1 with order 0, and so lies beneath it. The layer's number and name are two ways to the same
  // setting. On a nested canvas renderMode and worldCamera report the root's values, so what is
  // read may not be what was set there. UpdateAll needs a lambda because Update is a member of the
  // one canvas system, while a static has no receiver.
  bind.Class<Canvas>()
      .Property(
          "renderMode", &Canvas::render_mode, &Canvas::set_render_mode,
          Doc("Over the screen, through a camera or in the world; a nested one takes its root's"))
      .Property("worldCamera", &Canvas::world_camera, &Canvas::set_world_camera,
                Doc("The camera that draws it; the root's for a nested one"))
      .Property("sortingOrder", &Canvas::sorting_order, &Canvas::set_sorting_order,
                Doc("Within a layer, a higher order is drawn later"))
      .Property("sortingLayerID", &Canvas::sorting_layer_id, &Canvas::set_sorting_layer_id,
                Doc("Canvases are drawn by layer first: 0 \"Default\", 1 \"Top\""))
      .Property("sortingLayerName", &Canvas::sorting_layer_name, &Canvas::set_sorting_layer_name,
                Doc("\"Default\" for layer 0, \"Top\" for 1; others have no name"))
      .Property("scaleFactor", &Canvas::scale_factor,
                Doc("Screen pixels to a unit of the root canvas"))
      .Property("isRootCanvas", &Canvas::is_root_canvas, Doc("Whether no canvas is above it"))
      .Property("rootCanvas", &Canvas::root_canvas, Doc("The topmost canvas above it, or itself"))
      .Static(
          "UpdateAll", [] { CanvasSystem::Get().Update(); },
          Doc("Fits the canvases and builds their meshes now, not late in the frame"))
      .FieldDoc("planeDistance", Doc("How far before its camera a camera canvas stands"))
      .FieldDoc("overrideSorting", Doc("Whether a nested one is drawn by its own order"));

  // Nested groups multiply: a group at 0.5 inside another at 0.5 shows its graphics at 0.25. With
  // ignoreParentGroups set on the inner one, they show at 0.5.
  bind.Class<CanvasGroup>()
      .FieldDoc("alpha", Doc("Multiplies the opacity of everything below, 0 to 1"))
      .FieldDoc("interactable", Doc("Whether the controls below take input"))
      .FieldDoc("blocksRaycasts", Doc("Whether the graphics below catch the pointer"))
      .FieldDoc("ignoreParentGroups", Doc("Whether the groups above it count for nothing below"));

  // The scaleFactor here is a setting for one mode, while the canvas's own property of that name
  // is the result in use. For a reference of 800 by 600 on a screen of 1600 by 900, a match of 0
  // gives a scale of 2 and a canvas of 800 by 450 units; a match of 1 gives 1.5 and about 1067 by
  // 600.
  bind.Class<CanvasScaler>()
      .FieldDoc("scaleMode", Doc("A fixed scaleFactor, or a scale that fits the reference"))
      .FieldDoc("scaleFactor", Doc("Screen pixels a unit, for ConstantPixelSize"))
      .FieldDoc("referenceResolution", Doc("The size the layout is made for, in units"))
      .FieldDoc("matchWidthOrHeight", Doc("0 keeps the reference width, 1 the reference height"));

  // This matters for graphics turned away from the camera, such as the back of a card on a canvas
  // in the world.
  bind.Class<GraphicRaycaster>().FieldDoc(
      "ignoreReversedGraphics", Doc("Whether a graphic seen from behind lets the pointer through"));
}

SCRIPT_BINDINGS(UiGraphics) {
  bind.Enum<ImageType>("Engine.ImageType");
  bind.Enum<FillMethod>("Engine.FillMethod");
  bind.Enum<FontStyle>("Engine.FontStyle");
  bind.Enum<HorizontalWrapMode>("Engine.HorizontalWrapMode");
  bind.Enum<VerticalWrapMode>("Engine.VerticalWrapMode");

  // The count comes from std::ssize, which is signed, so scripts get an ordinary integer and can
  // subtract from it without wrapping round. A mesh fresh from the constructor has 0.
  bind.ValueClass<UiMesh>("Engine.UiMesh")
      .Constructor<>(Doc("An empty mesh"))
      .Property(
          "vertexCount", [](const UiMesh& mesh) { return std::ssize(mesh.vertices()); },
          Doc("How many vertices it has"));

  // The mesh lags behind the settings: after a change of colour or size it is still the old one
  // until the next rebuild. SetAllDirty merely asks for that rebuild, so a script that wants the
  // new mesh at once calls Canvas.UpdateAll after it and then reads the property.
  bind.Class<Graphic>()
      .Property("canvas", &Graphic::canvas,
                Doc("The nearest enabled canvas on the object or above; nil when none"))
      .Property("mainTexture", &Graphic::main_texture, Doc("What it draws; nil for plain white"))
      .Property("mesh", &Graphic::mesh, Doc("What the last rebuild made"))
      .Method("SetNativeSize", &Graphic::SetNativeSize,
              Doc("Gives the rectangle the picture's size, when there is one"))
      .Method("SetAllDirty", &Graphic::SetAllDirty,
              Doc("Has the mesh, material and layout made again late in the frame"))
      .Method("GetModifiedMaterial", &Graphic::GetModifiedMaterial,
              Doc("baseMaterial", "What it draws with, given that material"))
      .Method(
          "IsRaycastLocationValid", &Graphic::IsRaycastLocationValid,
          Doc("screenPoint, eventCamera",
              "Whether the pointer hits it there, inside the rectangle; camera nil for an overlay"))
      .FieldDoc("color", Doc("The colour it draws in, which tints a picture"))
      .FieldDoc("material", Doc("What it draws with; nil for the default look"))
      .FieldDoc("raycastTarget", Doc("Whether it catches the pointer"));

  // The imageType decides which of the other fields count: preserveAspect for simple and filled
  // images, fillCenter for sliced and tiled ones, and the fill settings for filled ones. A filled
  // image 200 wide that grows sideways from origin 0 shows its left 50 units at a fillAmount of
  // 0.25. The meaning of fillOrigin hangs on fillMethod, so look at it again when the method
  // changes.
  bind.Class<Image>()
      .FieldDoc("sprite", Doc("What it shows; nil for a plain rectangle"))
      .FieldDoc("imageType", Doc("Stretched, sliced, tiled or filled"))
      .FieldDoc("preserveAspect", Doc("Whether a simple or filled image keeps the sprite's shape"))
      .FieldDoc("fillCenter", Doc("Whether a sliced or tiled image draws its middle"))
      .FieldDoc("fillAmount", Doc("How much a filled image shows, 0 to 1"))
      .FieldDoc("fillMethod", Doc("How a filled image grows"))
      .FieldDoc("fillClockwise", Doc("Whether a radial fill grows clockwise"))
      .FieldDoc("fillOrigin",
                Doc("Where the fill starts, by fillMethod; 0 the left, bottom or bottom left"));

  // Takes a texture directly instead of a sprite. A uvRect half as wide and half as high as the
  // texture shows a quarter of it, enlarged to fill the rectangle.
  bind.Class<RawImage>()
      .FieldDoc("texture", Doc("What it shows, stretched over the rectangle"))
      .FieldDoc("uvRect", Doc("The part of the texture shown, in texture coordinates"));

  // This governs the look of the masking graphic itself; what lies under it is masked either way.
  bind.Class<Mask>().FieldDoc("showMaskGraphic",
                              Doc("Whether the graphic that masks is drawn too"));

  // The mesh passed in is the one that gets changed, so a script can try an effect on a UiMesh of
  // its own without touching a graphic.
  bind.Class<MeshEffect>().Method("ModifyMesh", &MeshEffect::ModifyMesh,
                                  Doc("mesh", "Alters the graphic's mesh as it is built"));

  // With useGraphicAlpha off, the copy keeps the opacity of effectColor, so a graphic that fades
  // out leaves its shadow standing.
  bind.Class<Shadow>()
      .FieldDoc("effectColor", Doc("The colour of the copy"))
      .FieldDoc("effectDistance", Doc("How far the copy is shifted, in local units"))
      .FieldDoc("useGraphicAlpha", Doc("Whether the copy fades with the graphic's colour"));

  // The two preferred sizes differ in what they depend on. The width ignores the rectangle, but
  // the height is measured with lines wrapped to the current width, so set the width first and
  // read preferredHeight afterwards. Sizes outside the drawn range are held to its ends: a
  // fontSize of 600 is drawn as 500, and 0 as 1.
  bind.Class<Text>()
      .Property("preferredWidth", &Text::preferred_width,
                Doc("The width the text takes on one line, unwrapped, in local units"))
      .Property("preferredHeight", &Text::preferred_height,
                Doc("The height the text takes at the current width, in local units"))
      .FieldDoc("text", Doc("What it shows; with tags when it supports rich text"))
      .FieldDoc("fontSize", Doc("In local units; drawn as 1 to 500"))
      .FieldDoc("fontStyle", Doc("Normal, bold, italic or both"))
      .FieldDoc("alignment", Doc("Where the lines sit in the rectangle"))
      .FieldDoc("lineSpacing", Doc("Line height, in the font's lines; up to 100"))
      .FieldDoc("supportRichText", Doc("Whether colour, size, bold and italic tags count"))
      .FieldDoc("horizontalOverflow", Doc("Whether long lines wrap or run on"))
      .FieldDoc("verticalOverflow", Doc("Whether lines below the rectangle are cut or shown"));
}

SCRIPT_BINDINGS(UiEvents) {
  bind.Enum<PointerButton>("Engine.PointerButton");

  // The hit fields follow the pointer as it moves, while the press fields keep what was true when
  // it went down; comparing them tells whether a release is still over the object that was
  // pressed. The pressed and the dragged object are kept apart because different objects may
  // answer, as when a button lies within a scroll view. With the usual distance, a press at (100,
  // 100) moved to (104, 103) has gone 5 pixels and is no drag yet; at (112, 109) it has gone 15
  // and is one.
  bind.ValueClass<PointerEvent>("Engine.PointerEvent")
      .Constructor<>(Doc("A mouse event with nothing set"))
      .Field("pointerId", &PointerEvent::pointer_id, Doc("-1 for the mouse, from 0 for a touch"))
      .Field("button", &PointerEvent::button, Doc("The mouse button"))
      .Field("position", &PointerEvent::position, Doc("In screen pixels from the bottom left"))
      .Field("delta", &PointerEvent::delta, Doc("The latest move, in screen pixels"))
      .Field("scrollDelta", &PointerEvent::scroll_delta,
             Doc("The wheel's turn in notches, positive to the right and away"))
      .Field("hitObject", &PointerEvent::hit_object,
             Doc("Whose graphic is under the pointer now; nil when none"))
      .Field("hitCamera", &PointerEvent::hit_camera, Doc("Its camera; nil on an overlay canvas"))
      .Field("pressPosition", &PointerEvent::press_position,
             Doc("Where it was pressed, in screen pixels"))
      .Field("pressCamera", &PointerEvent::press_camera,
             Doc("The camera at the press; nil on an overlay canvas"))
      .Field("pressedObject", &PointerEvent::pressed_object,
             Doc("The one that answered the press; nil when none"))
      .Field("draggedObject", &PointerEvent::dragged_object,
             Doc("The one that answers drags, from the press on; nil when none"))
      .Field("dragging", &PointerEvent::dragging,
             Doc("Whether a drag has begun, as a rule 10 pixels from the press"))
      .Field("clickCount", &PointerEvent::click_count, Doc("Clicks in quick succession, from 1"))
      .Method("ToString", &PointerEvent::ToString, Doc("Its values, for a log"));

  // Setting the property goes through SetSelected instead of storing a handle. Raycast passes on
  // just the object from the engine's fuller result; its object is empty when nothing was hit,
  // which is why it is read without a test.
  bind.Statics("Engine.EventSystem")
      .StaticProperty(
          "selected", &EventSystem::selected,
          [](const Handle<GameObject>& object) { EventSystem::SetSelected(object); },
          Doc("The selected object; nil when none"))
      .Static(
          "Raycast", [](Vector2 point) { return EventSystem::Raycast(point).object; },
          Doc("screenPoint",
              "The object of the topmost graphic that takes the pointer; nil when none"));
}

}  // namespace engine
