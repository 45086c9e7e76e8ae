#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "base/error.h"
#include "core/containers/copy_to.h"

namespace tz {

// A list kept in ascending order, without duplicates.
template <class T>
class HashList {
 public:
  int Count() const { return static_cast<int>(elements_.size()); }
  bool IsReadOnly() const { return false; }

  const T& operator[](int index) const {
    if (index < 0 || index >= Count()) base::Throw("HashList: no element at index {}", index);
    return elements_[index];
  }

  void Add(T item) {
    const auto place = std::lower_bound(begin(), end(), item);
    if (place == end() || item < *place) elements_.insert(place, std::move(item));
  }

  // Appends without sorting: the items must be distinct, ascending and above all that is held.
  template <class Range>
  void AddRange(const Range& items) {
    elements_.insert(end(), std::begin(items), std::end(items));
  }

  bool Contains(const T& item) const { return std::binary_search(begin(), end(), item); }

  bool Remove(const T& item) {
    const auto found = std::find(begin(), end(), item);
    if (found == end()) return false;
    elements_.erase(found);
    return true;
  }

  void Clear() { elements_.clear(); }
  void CopyTo(std::span<T> array, int index) const { CopyCollectionTo(*this, array, index); }

  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::vector<T> elements_;
};

}  // namespace tz
