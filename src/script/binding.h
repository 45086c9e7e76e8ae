#pragma once

#include "script/bridge/callable_of.h"
#include "script/bridge/class_draft.h"

// Offers C++ classes to scripts; docs/scripting.md has the examples. Include this only from a
// folder's bindings file:
//
//   SCRIPT_BINDINGS(Lighting) {
//     bind.Class<TzLight, Entity>("Vek.TZ.TzLight")
//         .Factory(&TzLight::Create)
//         .Property("power", &TzLight::power, &TzLight::set_power)
//         .Method("Fade", &TzLight::Fade, script::Defaults(1.0f));
//   }
#define SCRIPT_BINDINGS(Name)                                              \
  static void Bind##Name(::script::Binder& bind);                          \
  static const ::script::BindingSet k##Name##Bindings(#Name, &Bind##Name); \
  static void Bind##Name(::script::Binder& bind)

namespace script {

enum class Op { kAdd, kSubtract, kMultiply, kDivide, kNegate, kEqual, kLess, kLessOrEqual };
std::string_view MetamethodOf(Op op);

// Picks one of several functions of a name:  Pick<int, bool>(&List::Select).
template <class... Args, class R>
constexpr auto Pick(R (*function)(Args...)) {
  return function;
}
template <class... Args, class R, class Owner>
constexpr auto Pick(R (Owner::*method)(Args...)) {
  return method;
}
template <class... Args, class R, class Owner>
constexpr auto Pick(R (Owner::*method)(Args...) const) {
  return method;
}

// The members of one class. Wherever a method is taken, so is a function or a captureless lambda
// whose first parameter is the object. A name given twice is overloaded. `options` are Defaults,
// Out and Doc; every other member takes a Doc last. docs/members.md lists what the Docs say.
template <class T, bool kIsValue = false>
class ClassBinder {
 public:
  explicit ClassBinder(bridge::ClassDraft& draft) : draft_(draft) {}

  template <class... Args, class... Options>
  ClassBinder& Constructor(const Options&... options) {
    return Factory(&Construct<Args...>, options...);
  }

  // A function that answers a new object, and stands for a constructor.
  template <class Function, class... Options>
  ClassBinder& Factory(Function function, const Options&... options) {
    draft_.AddFunction(Member::Kind::kConstructor, Class::kConstructorName, false,
                       bridge::CallableOf<T>(function));
    (draft_.Apply(options), ...);
    return *this;
  }

  template <class Function, class... Options>
  ClassBinder& Method(const char* name, Function method, const Options&... options) {
    draft_.AddFunction(Member::Kind::kMethod, name, true, bridge::CallableOf<T>(method));
    (draft_.Apply(options), ...);
    return *this;
  }

  template <class Function, class... Options>
  ClassBinder& Static(const char* name, Function function, const Options&... options) {
    static_assert(!std::is_member_pointer_v<Function>, "not a static function");
    draft_.AddFunction(Member::Kind::kMethod, name, false, bridge::CallableOf<T>(function));
    (draft_.Apply(options), ...);
    return *this;
  }

  // Either may be nullptr. A data member serves as a getter too.
  template <class Getter, class Setter>
  requires(!std::same_as<Setter, Doc>) ClassBinder& Property(const char* name, Getter getter,
                                                             Setter setter,
                                                             const Doc& doc = kNoDoc) {
    draft_.AddProperty(name, true, Accessor(getter), Accessor(setter));
    draft_.Describe(doc);
    return *this;
  }
  template <class Getter>
  ClassBinder& Property(const char* name, Getter getter, const Doc& doc = kNoDoc) {
    return Property(name, getter, nullptr, doc);
  }

  template <class Getter, class Setter>
  requires(!std::same_as<Setter, Doc>) ClassBinder& StaticProperty(const char* name, Getter getter,
                                                                   Setter setter,
                                                                   const Doc& doc = kNoDoc) {
    draft_.AddProperty(name, false, Accessor(getter), Accessor(setter));
    draft_.Describe(doc);
    return *this;
  }
  template <class Getter>
  ClassBinder& StaticProperty(const char* name, Getter getter, const Doc& doc = kNoDoc) {
    return StaticProperty(name, getter, nullptr, doc);
  }

  // A data member that scripts read and write.
  template <class Pointer>
  ClassBinder& Field(const char* name, Pointer member, const Doc& doc = kNoDoc) {
    draft_.AddProperty(name, true, bridge::CallableOf<T>(member), bridge::SetterOf<T>(member));
    draft_.Describe(doc);
    return *this;
  }

  // What the member list says of a field that the engine type declares, which scripts reach
  // without a binding.
  ClassBinder& FieldDoc(const char* name, const Doc& doc) {
    draft_.DescribeField(name, doc);
    return *this;
  }

  // object[number]; both take the number first.
  template <class Getter, class Setter>
  requires(!std::same_as<Setter, Doc>) ClassBinder& Indexer(Getter getter, Setter setter,
                                                            const Doc& doc = kNoDoc) {
    return Property(Class::kIndexerName.data(), getter, setter, doc);
  }
  template <class Getter>
  ClassBinder& Indexer(Getter getter, const Doc& doc = kNoDoc) {
    return Indexer(getter, nullptr, doc);
  }

  template <class Constant>
  ClassBinder& Const(const char* name, const Constant& value, const Doc& doc = kNoDoc) {
    draft_.AddConstant(name, Defaults(value).values[0]);
    draft_.Describe(doc);
    return *this;
  }

  // A base::Event, as a data member or through an accessor:  object.name:Add(handler).
  template <class Find>
  ClassBinder& Event(const char* name, Find find, const Doc& doc = kNoDoc) {
    draft_.AddEvent(name, true, bridge::EventCallables<T>(find));
    draft_.Describe(doc);
    return *this;
  }

  template <class Find>
  ClassBinder& StaticEvent(const char* name, Find find, const Doc& doc = kNoDoc) {
    draft_.AddEvent(name, false, bridge::EventCallables<>(find));
    draft_.Describe(doc);
    return *this;
  }

  // A function of the operands. A method named ToString serves Lua's tostring.
  template <class Function>
  ClassBinder& Operator(Op op, Function function, const Doc& doc = kNoDoc) {
    draft_.AddFunction(Member::Kind::kOperator, MetamethodOf(op), false,
                       bridge::CallableOf<T>(function));
    draft_.Apply(doc);
    return *this;
  }

  // Offers `Instance`. What scripts hold asks for the instance at each use, so it never dangles.
  ClassBinder& Singleton() {
    if constexpr (!EngineObject<T>)
      draft_.MakeSingleton([] { return AddressOf<T>(&T::Instance()); });
    return StaticProperty("Instance", &T::Instance, Doc("The one object of this class"));
  }

  // Lets a script pass an integer wherever this value type is taken.
  ClassBinder& AcceptIntegers() {
    static_assert(kIsValue);
    draft_.result().operations.from_integer = [](void* to, int32_t number) {
      *static_cast<T*>(to) = T(number);
    };
    return *this;
  }

 private:
  template <class... Args>
  static decltype(auto) Construct(Args... arguments) {
    if constexpr (kIsValue && std::is_aggregate_v<T>) {
      return T{std::forward<Args>(arguments)...};  // Clang 14 takes no parentheses for these
    } else if constexpr (kIsValue) {
      return T(std::forward<Args>(arguments)...);
    } else if constexpr (EngineObject<T>) {
      return engine::New<T>(std::forward<Args>(arguments)...);
    } else {
      return std::make_shared<T>(std::forward<Args>(arguments)...);
    }
  }

  static constexpr Doc kNoDoc{""};

  static Callable Accessor(std::nullptr_t) { return {}; }
  template <class Function>
  static Callable Accessor(Function function) {
    return bridge::CallableOf<T>(function);
  }

  bridge::ClassDraft& draft_;
};

// Opens classes for binding. A class is named once, in full; other files may add to it with Extend.
class Binder {
 public:
  explicit Binder(bridge::Registry& registry) : registry_(registry) {}

  // An engine object, which has its name, its base and its declared fields from its engine::Type.
  template <EngineObject T, class... Interfaces>
  ClassBinder<T> Class() {
    static_assert(HasOwnType<T>(), "the class lacks ENGINE_OBJECT");
    bridge::ClassDraft& draft = Draft(kClassId<T>);
    (AddBase<T, Interfaces>(draft), ...);
    return ClassBinder<T>(draft);
  }

  // A class whose objects are held by shared_ptr, a singleton, an interface or a static class. A
  // plain pointer or reference to a shared object can go to scripts when it has weak_from_this.
  template <class T, class... Bases>
  ClassBinder<T> Class(const char* full_name) {
    static_assert(!EngineObject<T>, "an engine object has its name from ENGINE_TYPE");
    ClassOperations operations;
    if constexpr (std::is_polymorphic_v<T>) {
      operations.identity = [](void* object) {
        return dynamic_cast<const void*>(static_cast<T*>(object));
      };
    }
    if constexpr (requires(T & object) { object.weak_from_this(); }) {
      operations.share = [](void* object) -> std::shared_ptr<void> {
        return static_cast<T*>(object)->weak_from_this().lock();
      };
    }
    bridge::ClassDraft& draft = Draft(kClassId<T>);
    draft.Name(full_name, script::Class::Kind::kShared, operations);
    (AddBase<T, Bases>(draft), ...);
    return ClassBinder<T>(draft);
  }

  // A small type that is copied whenever it crosses.
  template <class T>
  ClassBinder<T, true> ValueClass(const char* full_name) {
    static_assert(alignof(T) <= alignof(int64_t), "Lua aligns its objects no further");
    ClassOperations operations{.bytes = sizeof(T)};
    if constexpr (std::is_default_constructible_v<T>) {
      operations.construct = [](void* object) { new (object) T(); };
    }
    operations.copy_construct = [](const void* from, void* to) {
      new (to) T(*static_cast<const T*>(from));
    };
    operations.assign = [](const void* from, void* to) {
      *static_cast<T*>(to) = *static_cast<const T*>(from);
    };
    if constexpr (!std::is_trivially_destructible_v<T>) {
      operations.destroy = [](void* object) { static_cast<T*>(object)->~T(); };
    }
    operations.clone = [](const void* object) -> std::shared_ptr<void> {
      return std::make_shared<T>(*static_cast<const T*>(object));
    };
    if constexpr (std::equality_comparable<T>) {
      operations.equal = [](const void* a, const void* b) -> bool {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
      };
    }
    bridge::ClassDraft& draft = Draft(kClassId<T>);
    draft.Name(full_name, script::Class::Kind::kValue, operations);
    return ClassBinder<T, true>(draft);
  }

  template <class T>
  ClassBinder<T> Extend() {
    return ClassBinder<T>(Draft(kClassId<T>));
  }

  // Static members that have no C++ class of their own. Several files may use the same name.
  struct NoClass {};
  ClassBinder<NoClass> Statics(const char* full_name);

  // The same as a module, which scripts get from `require` instead of among the globals.
  ClassBinder<NoClass> Module(const char* name);

  template <base::NamedEnum E>
  void Enum(const char* full_name) {
    AddEnumeration(full_name, NamesOf(E()));
  }

 private:
  template <class T>
  static constexpr bool HasOwnType() {
    if constexpr (std::is_same_v<T, engine::Object>) {
      return true;
    } else {
      return std::is_same_v<typename T::Self, T>;
    }
  }

  template <class T, class Base>
  static void AddBase(bridge::ClassDraft& draft) {
    static_assert(std::is_base_of_v<Base, T>);
    if constexpr (!EngineObject<Base>) {
      bridge::ClassDraft::Base base{
          &kClassId<Base>, [](void* object) { return AddressOf<Base>(FromAddress<T>(object)); }};
      if constexpr (std::is_polymorphic_v<Base>) {
        base.downcast = [](void* object) {
          return AddressOf(dynamic_cast<T*>(static_cast<Base*>(object)));
        };
      }
      draft.AddBase(base);
    }
  }

  bridge::ClassDraft& Draft(const ClassId& id);
  void AddEnumeration(const char* full_name, const base::EnumNames& names);

  bridge::Registry& registry_;
};

// Registers a binding function before main. They run in the order of their names.
struct BindingSet {
  BindingSet(std::string_view name, void (*function)(Binder&));
};

}  // namespace script
