/*
 * Gives a component its rectangle: the object's own RectTransform if it has one, otherwise one
 * added on demand.
 */
#include "engine/ui/ui_component.h"

#include "engine/object/type_builder.h"

namespace engine {

ENGINE_TYPE(UiComponent, "Engine.UiComponent") {}

RectTransform& UiComponent::rect_transform() const {
  RectTransform* const own = RectTransform::Of(&transform());
  return own ? *own : game_object().AddComponent<RectTransform>();
}

}  // namespace engine
