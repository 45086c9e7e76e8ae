#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Object;
class Type;

namespace detail {

// Shared by an object and its handles; freed by the last of them.
struct Lifeline {
  Object* object;              // null once destroyed
  const Type* type = nullptr;  // what it was, from then on
  uint32_t holders = 1;
};

void FreeLifeline(Lifeline* lifeline);
[[noreturn]] void ThrowNoObject(const Lifeline* lifeline);

}  // namespace detail

// A reference to an engine object that may be kept: false once the object is destroyed, and
// throwing when followed then. A plain pointer or reference is good only until the frame's end.
// For the main thread only.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : Handle(object ? object->lifeline() : nullptr) {}
  Handle(T& object) : Handle(object.lifeline()) {}
  Handle(const Handle& other) : Handle(other.lifeline_) {}
  Handle(Handle&& other) noexcept : lifeline_(std::exchange(other.lifeline_, nullptr)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other)
      : Handle(other.lifeline_) {}

  Handle& operator=(Handle other) noexcept {
    std::swap(lifeline_, other.lifeline_);
    return *this;
  }

  ~Handle() {
    if (lifeline_ && --lifeline_->holders == 0) detail::FreeLifeline(lifeline_);
  }

  explicit operator bool() const { return lifeline_ && lifeline_->object; }
  T* get() const { return lifeline_ ? static_cast<T*>(lifeline_->object) : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) detail::ThrowNoObject(lifeline_);
    return *static_cast<T*>(lifeline_->object);
  }

  // Empty unless the object is a U.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(get());
  }

  // Tells objects apart even after they are destroyed, as do == between handles and std::hash.
  const void* identity() const { return lifeline_; }
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return identity() == other.identity();
  }
  bool operator==(const T* object) const { return get() == object; }

 private:
  template <class>
  friend class Handle;

  explicit Handle(detail::Lifeline* lifeline) : lifeline_(lifeline) {
    if (lifeline_) ++lifeline_->holders;
  }

  detail::Lifeline* lifeline_ = nullptr;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  size_t operator()(const engine::Handle<T>& handle) const {
    return std::hash<const void*>()(handle.identity());
  }
};
