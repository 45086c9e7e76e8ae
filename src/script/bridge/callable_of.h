/*
 * Each CallableOf overload reduces what it is given to a small function object and hands that to
 * CallableAs, which joins its bytes to the signature, thunk and quick call picked by its type.
 * Where there is an object, it is the first parameter, as Self&.
 */
#pragma once

#include "base/event.h"
#include "script/bridge/converter_of.h"
#include "script/bridge/quick_call.h"

// Makes a Callable of whatever a binding line names. `Self` is the class being bound. Members that
// have the same type share one thunk.
namespace script::bridge {

Callable MakeCallable(const Signature& signature, Thunk thunk, QuickCall quick, const void* target,
                      size_t bytes);

template <class R, class... Args, class Function>
Callable CallableAs(Function function) {
  // `function` is a local, so its bytes have to be copied into the Callable; hence it must be
  // trivially copyable and fit `target`.
  static_assert(std::is_trivially_copyable_v<Function> &&
                sizeof(Function) <= sizeof(Callable::target));
  return MakeCallable(kSignature<R, Args...>, kThunk<Function, R, Args...>,
                      QuickCallOf<Function, R, Args...>(), &function, sizeof(Function));
}

// Carries the member pointer as data, so methods of one type differ only in these bytes.
template <class Pointer>
struct MethodCall {
  template <class Self, class... Args>
  [[gnu::always_inline]] decltype(auto) operator()(Self& self, Args&&... arguments) const {
    return (self.*method)(static_cast<Args&&>(arguments)...);
  }

  Pointer method;
};

template <class Self, class R, class... Args>
Callable CallableOf(R (*function)(Args...)) {
  return CallableAs<R, Args...>(function);
}

// The object parameter is Self, not Owner: int (Base::*)(float) bound for Derived gets the
// signature int(Derived&, float), though Base declares the method.
template <class Self, class R, class Owner, class... Args>
Callable CallableOf(R (Owner::*method)(Args...)) {
  return CallableAs<R, Self&, Args...>(MethodCall<decltype(method)>{method});
}

template <class Self, class R, class Owner, class... Args>
Callable CallableOf(R (Owner::*method)(Args...) const) {
  return CallableAs<R, Self&, Args...>(MethodCall<decltype(method)>{method});
}

template <class Self, class Lambda>
requires std::is_class_v<Lambda> Callable CallableOf(Lambda lambda) {
  // The plus turns the lambda into a function pointer, so one with captures does not compile.
  return CallableOf<Self>(+lambda);
}

// A data member, as its getter.
template <class Self, class T, class Owner>
requires std::is_object_v<T> Callable CallableOf(T Owner::*member) {
  return CallableAs<const T&, Self&>([member](Self& self) -> const T& { return self.*member; });
}

// Takes the object, then the new value, which is the order AddProperty counts on.
template <class Self, class T, class Owner>
Callable SetterOf(T Owner::*member) {
  return CallableAs<void, Self&, const T&>(
      [member](Self& self, const T& value) { self.*member = value; });
}

// Add, Remove and Clear of the event that `find` answers, given the object when there is one.
template <class... Self, class Find>
std::array<Callable, 3> EventCallables(Find find) {
  using Handler = typename std::remove_reference_t<std::invoke_result_t<Find, Self&...>>::Handler;
  // `find` is copied into each of the three lambdas, so it has to be small and trivially copyable
  // too. With an empty Self it is called without arguments.
  const auto add = [find](Self&... self, const Handler& handler) {
    std::invoke(find, self...).Add(handler);
  };
  const auto remove = [find](Self&... self, const Handler& handler) {
    std::invoke(find, self...).Remove(handler);
  };
  const auto clear = [find](Self&... self) { std::invoke(find, self...).Clear(); };
  return {CallableAs<void, Self&..., const Handler&>(add),
          CallableAs<void, Self&..., const Handler&>(remove), CallableAs<void, Self&...>(clear)};
}

}  // namespace script::bridge
