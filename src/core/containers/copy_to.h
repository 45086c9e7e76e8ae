#pragma once

#include <span>

#include "base/error.h"

namespace tz {

// Writes a collection's elements into `array` from `index` on; all of them or, with an error, none.
template <class Collection, class Element>
void CopyCollectionTo(const Collection& collection, std::span<Element> array, int index) {
  if (index < 0 || std::ssize(array) - index < collection.Count()) {
    base::Throw("CopyTo: {} elements do not fit at index {} of an array of {}", collection.Count(),
                index, array.size());
  }
  for (const auto& element : collection) array[index++] = element;
}

}  // namespace tz
