#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/error.h"
#include "core/containers/copy_to.h"

namespace tz {

// A hash map that remembers the order in which its keys were first added.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedDictionary {
 public:
  using Pair = std::pair<Key, Value>;

  // Walks the entries in order. Adding or removing a key meanwhile is an error.
  class Iterator {
   public:
    Iterator(const OrderedDictionary& owner, int index)
        : owner_(&owner), index_(index), revision_(owner.revision_) {}

    std::pair<const Key&, const Value&> operator*() const {
      return {owner_->GetKeyByIndex(index_), owner_->GetValueByIndex(index_)};
    }

    Iterator& operator++() {
      if (revision_ != owner_->revision_) base::Throw("OrderedDictionary: changed during a walk");
      ++index_;
      return *this;
    }

    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const OrderedDictionary* owner_;
    int index_;
    size_t revision_;
  };

  explicit OrderedDictionary(size_t capacity = 0, Equal equal = {})
      : entries_(capacity, Hash(), std::move(equal)) {
    keys_.reserve(capacity);
  }

  explicit OrderedDictionary(Equal equal) : OrderedDictionary(0, std::move(equal)) {}

  template <class Dictionary>
  requires requires(const Dictionary& dictionary) { dictionary.begin(); }
  OrderedDictionary(const Dictionary& dictionary, Equal equal)
      : OrderedDictionary(std::move(equal)) {
    for (const auto& [key, value] : dictionary) Add(key, value);
  }

  int Count() const { return static_cast<int>(keys_.size()); }
  bool IsReadOnly() const { return false; }

  const Key& GetKeyByIndex(int index) const {
    if (index < 0 || index >= Count()) base::Throw("OrderedDictionary: no key at index {}", index);
    return keys_[index];
  }

  const Value& GetValueByIndex(int index) const { return (*this)[GetKeyByIndex(index)]; }

  const Value& operator[](const Key& key) const {
    const Value* const value = TryGetValue(key);
    if (!value) base::Throw("OrderedDictionary: the key is not present");
    return *value;
  }

  // Null for an absent key.
  const Value* TryGetValue(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
  }

  bool ContainsKey(const Key& key) const { return entries_.contains(key); }

  bool Contains(const Pair& pair) const {
    const Value* const value = TryGetValue(pair.first);
    return value && *value == pair.second;
  }

  // A key that is present keeps its place.
  void Set(const Key& key, Value value) {
    if (!entries_.insert_or_assign(key, std::move(value)).second) return;
    keys_.push_back(key);
    ++revision_;
  }

  void Add(const Key& key, Value value) {
    if (ContainsKey(key)) base::Throw("OrderedDictionary: the key is already present");
    Set(key, std::move(value));
  }

  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  bool Remove(const Key& key) {
    if (entries_.erase(key) == 0) return false;
    const Equal equal = entries_.key_eq();
    keys_.erase(std::ranges::find_if(keys_, [&](const Key& held) { return equal(held, key); }));
    ++revision_;
    return true;
  }

  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

  void Clear() {
    entries_.clear();
    keys_.clear();
    ++revision_;
  }

  const std::vector<Key>& Keys() const { return keys_; }

  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(keys_.size());
    for (const Key& key : keys_) values.push_back((*this)[key]);
    return values;
  }

  void CopyTo(std::span<Pair> array, int index) const { CopyCollectionTo(*this, array, index); }

  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, Count()}; }

 private:
  std::unordered_map<Key, Value, Hash, Equal> entries_;
  std::vector<Key> keys_;  // exactly the keys of entries_
  size_t revision_ = 0;
};

}  // namespace tz
