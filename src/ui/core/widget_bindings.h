#pragma once

#include "engine/ui/events/pointer_event.h"
#include "script/binding.h"

// Members that several widgets have alike, for the bindings files. Each answers the binder. Where
// a member means something else in each widget, the helper takes its Doc.
namespace tz {

template <class T>
script::ClassBinder<T> WithSize(script::ClassBinder<T> widget) {
  using script::Doc;
  return widget
      .Property("Width", &T::width, &T::set_width,
                Doc("Width of its rectangle; setting another keeps the anchors"))
      .Property("Height", &T::height, &T::set_height,
                Doc("Height of its rectangle; setting another keeps the anchors"))
      .Property("Size", &T::size, &T::set_size,
                Doc("Size of its rectangle; setting another keeps the anchors, width first"));
}

template <class T>
script::ClassBinder<T> WithSizeAndAlpha(script::ClassBinder<T> widget) {
  return WithSize(widget).Property(
      "Alpha", &T::alpha, &T::set_alpha,
      script::Doc("Opacity of its colour, 0 to 1; only another value changes the colour"));
}

// `click` says what the click handler is told, and when.
template <class T>
script::ClassBinder<T> WithMouseHandlers(script::ClassBinder<T> widget, const script::Doc& click) {
  using script::Doc;
  return widget.Method("AddClick", &T::AddClick, click)
      .Method("RemoveClick", &T::RemoveClick, Doc("Clears the click handler"))
      .Method("AddMouseDown", &T::AddMouseDown,
              Doc("handler", "Handler told the pointer event at each press"))
      .Method("RemoveMouseDown", &T::RemoveMouseDown, Doc("Clears the press handler"))
      .Method("AddMouseUp", &T::AddMouseUp,
              Doc("handler", "Handler told the pointer event at each release"))
      .Method("RemoveMouseUp", &T::RemoveMouseUp, Doc("Clears the release handler"));
}

// A script may leave out the press that changed the selection. `add`, `select` and `deselect`
// say what the handler is told and what the two entry points do; every caller gives them, and the
// member list's test names one that does not.
template <class T>
script::ClassBinder<T> WithSelectHandler(script::ClassBinder<T> widget,
                                         const script::Doc& add = script::Doc(""),
                                         const script::Doc& select = script::Doc(""),
                                         const script::Doc& deselect = script::Doc("")) {
  using Cause = std::optional<engine::PointerEvent>;
  return widget.Method("AddSelect", &T::AddSelect, add)
      .Method("RemoveSelect", &T::RemoveSelect, script::Doc("Clears the select handler"))
      .Method(
          "OnSelect", [](T& self, Cause cause) { self.OnSelect(cause ? &*cause : nullptr); },
          script::Defaults(nullptr), select)
      .Method(
          "OnDeselect", [](T& self, Cause cause) { self.OnDeselect(cause ? &*cause : nullptr); },
          script::Defaults(nullptr), deselect);
}

}  // namespace tz
