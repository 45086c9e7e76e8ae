#pragma once

#include "engine/ui/events/pointer_event.h"
#include "script/binding.h"

// Members that several widgets have alike, for the bindings files. Each answers the binder.
namespace tz {

template <class T>
script::ClassBinder<T> WithSize(script::ClassBinder<T> widget) {
  return widget.Property("Width", &T::width, &T::set_width)
      .Property("Height", &T::height, &T::set_height)
      .Property("Size", &T::size, &T::set_size);
}

template <class T>
script::ClassBinder<T> WithSizeAndAlpha(script::ClassBinder<T> widget) {
  return WithSize(widget).Property("Alpha", &T::alpha, &T::set_alpha);
}

template <class T>
script::ClassBinder<T> WithMouseHandlers(script::ClassBinder<T> widget) {
  return widget.Method("AddClick", &T::AddClick)
      .Method("RemoveClick", &T::RemoveClick)
      .Method("AddMouseDown", &T::AddMouseDown)
      .Method("RemoveMouseDown", &T::RemoveMouseDown)
      .Method("AddMouseUp", &T::AddMouseUp)
      .Method("RemoveMouseUp", &T::RemoveMouseUp);
}

// A script may leave out the press that changed the selection.
template <class T>
script::ClassBinder<T> WithSelectHandler(script::ClassBinder<T> widget) {
  using Cause = std::optional<engine::PointerEvent>;
  return widget.Method("AddSelect", &T::AddSelect)
      .Method("RemoveSelect", &T::RemoveSelect)
      .Method(
          "OnSelect", [](T& self, Cause cause) { self.OnSelect(cause ? &*cause : nullptr); },
          script::Defaults(nullptr))
      .Method(
          "OnDeselect", [](T& self, Cause cause) { self.OnDeselect(cause ? &*cause : nullptr); },
          script::Defaults(nullptr));
}

}  // namespace tz
