#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace base {

template <class Signature>
class Callback;

// A function that is safe to hold for scripts. Unlike std::function it is copied without
// allocating, stays alive through a call that replaces or destroys it, and can be compared.
// Calling an empty one does nothing and answers R().
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  // Callbacks made with the same `identity` are equal; without one, only copies are.
  template <class F>
  requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
      Callback(F function, const void* identity = nullptr)
      : target_(std::make_shared<Holder<F>>(std::move(function))) {
    target_->identity = identity ? identity : target_.get();
  }

  R operator()(Args... args) const {
    const std::shared_ptr<Target> running = target_;
    return running ? running->Call(std::forward<Args>(args)...) : R();
  }

  explicit operator bool() const { return target_ != nullptr; }
  const void* identity() const { return target_ ? target_->identity : nullptr; }
  bool operator==(const Callback& other) const { return identity() == other.identity(); }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual R Call(Args... args) = 0;
    const void* identity = nullptr;
  };

  template <class F>
  struct Holder final : Target {
    explicit Holder(F&& f) : function(std::move(f)) {}
    R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
    F function;
  };

  std::shared_ptr<Target> target_;
};

using Action = Callback<void()>;

}  // namespace base
