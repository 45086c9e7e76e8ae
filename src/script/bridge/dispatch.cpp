/*
 * Carries a script's call, read or write of a member through to C++ and pushes what comes back.
 * Where there are several overloads, the best fit is chosen first; then either its quick call runs
 * or CallInFull does, which reads the Lua stack into Scratch, runs the thunk on the resulting
 * addresses and pushes the result and outputs. Scratch owns those temporaries until the pushing is
 * over. Properties take the same path through their getter or setter, while constants and fields
 * are handled directly.
 */
#include "script/bridge/dispatch.h"

#include <cstring>

#include "base/error.h"
#include "script/bridge/held.h"
#include "script/bridge/marshal.h"
#include "script/bridge/quick_call.h"

namespace script::bridge {
namespace {

using Kind = Converter::Kind;
using Passing = Parameter::Passing;

constexpr size_t kMaxParameters = Overload::kMaxParameters;

// Room on the C stack for one call's arguments and result, so that a call allocates nothing.
class Scratch {
 public:
  Scratch() {}  // leaves the storage uninitialised
  Scratch(const Scratch&) = delete;
  // Destroys in reverse order of creation, also when an exception leaves the call halfway.
  ~Scratch() {
    while (kept_count_ > 0) {
      const Kept& kept = kept_[--kept_count_];
      kept.destroy(kept.value);
    }
  }

  // Rounds up so that the next place is aligned as well: with an alignment of 16, a request for 20
  // bytes takes 32.
  void* Reserve(size_t bytes) {
    constexpr size_t kAlignment = alignof(std::max_align_t);
    void* const place = storage_ + used_;
    used_ += (bytes + kAlignment - 1) / kAlignment * kAlignment;
    if (used_ > sizeof(storage_)) base::Throw("the arguments are too large");
    return place;
  }

  // The value must already be constructed. A call registers at most one per parameter and one for
  // the result, which is what kept_ has room for.
  void DestroyLater(void* value, void (*destroy)(void*)) {
    if (destroy) kept_[kept_count_++] = {value, destroy};
  }

 private:
  struct Kept {
    void* value;
    void (*destroy)(void*);
  };

  size_t used_ = 0;
  size_t kept_count_ = 0;
  Kept kept_[kMaxParameters + 1];
  alignas(std::max_align_t) std::byte storage_[1024];
};

const ClassOperations& ValueOperations(const Converter& type) {
  const Class& bound = RequireClass(*type.class_id);
  if (bound.kind != Class::Kind::kValue) base::Throw("a {} cannot be copied", bound.name);
  return bound.operations;
}

// A new value of the type, as an out parameter starts.
void* MakeBlank(Scratch& scratch, const Converter& type) {
  if (type.kind == Kind::kObject) {
    const ClassOperations& operations = ValueOperations(type);
    if (!operations.construct) base::Throw("a {} has no default", TypeName(type));
    void* const value = scratch.Reserve(operations.bytes);
    operations.construct(value);
    // Registered only now, so that a constructor that throws is not followed by the destructor.
    scratch.DestroyLater(value, operations.destroy);
    return value;
  }
  void* const value = scratch.Reserve(type.bytes);
  if (type.construct) {
    type.construct(value);
    scratch.DestroyLater(value, type.destroy);
  } else {
    // A scalar has no construct. Eight bytes cover a double or a pointer, and Reserve has rounded
    // even a bool up to at least that much.
    std::memset(value, 0, sizeof(int64_t));
  }
  return value;
}

// Gives the address that the thunk will receive. An object passed kIn is the script's own, without
// a copy, while other values are read into a blank in Scratch.
void* ReadArgument(lua_State* lua, int index, const Parameter& parameter, Scratch& scratch) {
  const Converter& type = *parameter.type;
  if (type.kind == Kind::kObject && parameter.passing == Passing::kIn) {
    const Class* const bound =
        type.class_id->bound ? type.class_id->bound : FindClass(*type.class_id);
    // Such a class accepts a plain number, from which Read then fills a temporary object in
    // Scratch. A numeric string does not count, since lua_type reports it as a string.
    const bool stands_in =
        bound && bound->operations.from_integer && lua_type(lua, index) == LUA_TNUMBER;
    if (!stands_in) return ReadObject(lua, index, *type.class_id);
  }
  void* const value = MakeBlank(scratch, type);
  Read(lua, index, type, value);
  return value;
}

// An explicit nil asks for the default too, unless the parameter can take nil.
bool WantsDefault(lua_State* lua, int index, int count, const Parameter& parameter) {
  // The count must be the one from before the stack was padded, since afterwards a missing
  // argument and an explicit nil look the same.
  return parameter.may_be_left_out &&
         (index > count || (lua_isnil(lua, index) && !FitOf(lua, index, *parameter.type)));
}

[[noreturn]] void ThrowBadArgument(const Member& member, const Overload& overload, int index,
                                   const char* reason) {
  if (overload.has_self && index == 1) {
    const bool is_call = member.kind == Member::Kind::kMethod;
    const bool is_mismatch = std::string_view(reason).starts_with("expected");
    base::Throw("{}{}", reason, is_call && is_mismatch ? " (call it with a colon)" : "");
  }
  if (member.kind == Member::Kind::kProperty) base::Throw("{}", reason);
  // The object is not counted: index 3 of a call with an object is reported as argument 2.
  base::Throw("argument {}: {}", index - (overload.has_self ? 1 : 0), reason);
}

[[noreturn]] void ThrowBadCount(const Overload& overload, int count) {
  if (overload.has_self && count == 0) base::Throw("no object (call it with a colon)");
  base::Throw("takes {}, but got {} argument(s)", Describe(overload),
              count - (overload.has_self ? 1 : 0));
}

[[noreturn]] void ThrowNoOverload(lua_State* lua, const Member& member) {
  std::string given;
  for (int index = 1; index <= lua_gettop(lua); ++index) {
    given += (index > 1 ? ", " : "") + DescribeValue(lua, index);
  }
  std::string offered;
  for (const Overload& overload : member.overloads) offered += "\n  " + Describe(overload);
  base::Throw("no overload takes ({}); there are:{}", given, offered);
}

void ReadArguments(lua_State* lua, const Member& member, const Overload& overload, Scratch& scratch,
                   void** arguments) {
  const int count = lua_gettop(lua);
  if (count != overload.accepted_count) {
    if (count < overload.required_count || count > overload.accepted_count) {
      ThrowBadCount(overload, count);
    }
    // Missing arguments are padded with nil, so that a default can replace the slot at its index.
    // Room must be secured first, because lua_settop does not check for it.
    luaL_checkstack(lua, overload.accepted_count + LUA_MINSTACK, nullptr);
    lua_settop(lua, overload.accepted_count);
  }

  int index = 0;
  try {
    // Out parameters take a place in arguments but none on the Lua stack: for in, out, in, the
    // third parameter is read from index 2.
    for (const Parameter& parameter : overload.parameters) {
      if (parameter.passing == Passing::kOut) {
        *arguments++ = MakeBlank(scratch, *parameter.type);
        continue;
      }
      if (WantsDefault(lua, ++index, count, parameter)) {
        ValueAccess::Push(lua, parameter.default_value);
        lua_replace(lua, index);
      }
      if (index == 1 && overload.has_self && parameter.type->kind != Kind::kObject) {
        ReadObject(lua, index, *parameter.type->class_id);  // a handle or pointer would take nil
      }
      *arguments++ = ReadArgument(lua, index, parameter, scratch);
    }
  } catch (const base::Error& error) {
    ThrowBadArgument(member, overload, index, error.what());
  }
}

int PushOutputs(lua_State* lua, const Overload& overload, void* const* arguments) {
  int count = 0;
  for (const Parameter& parameter : overload.parameters) {
    // Advances for skipped parameters too, which keeps the addresses in step with the parameters.
    const void* const value = *arguments++;
    if (parameter.passing == Passing::kIn) continue;
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    Push(lua, *parameter.type, value);
    ++count;
  }
  return count;
}

}  // namespace

// The C++ result comes first and the outputs follow in parameter order: a bool function with one
// std::string& output gives the script two values.
int CallInFull(lua_State* lua, const Member& member, const Overload& overload) {
  Scratch scratch;
  void* arguments[kMaxParameters];
  ReadArguments(lua, member, overload, scratch, arguments);

  const Callable& callable = overload.callable;
  const Converter* const type = overload.result();
  if (!type) {
    callable.thunk(callable.target, arguments, nullptr);
  } else {
    // A copied object's size is known only to its class. A returned reference to an object has
    // become a pointer through ResultOf and has its size in the Converter.
    const ClassOperations* const copied =
        type->kind == Kind::kObject ? &ValueOperations(*type) : nullptr;
    void* const result = scratch.Reserve(copied ? copied->bytes : type->bytes);
    callable.thunk(callable.target, arguments, result);
    // Until the thunk has returned, the place is raw memory; if it were registered earlier and the
    // thunk threw, a value that does not exist would be destroyed.
    scratch.DestroyLater(result, copied ? copied->destroy : type->destroy);
    Push(lua, *type, result);
  }
  return (type ? 1 : 0) + (overload.has_outputs ? PushOutputs(lua, overload, arguments) : 0);
}

namespace {

// Negative when the arguments do not suit the overload.
int Score(lua_State* lua, const Overload& overload) {
  const int count = lua_gettop(lua);
  if (count < overload.required_count || count > overload.accepted_count) return -1;
  int score = 0;
  int index = 0;
  for (const Parameter& parameter : overload.parameters) {
    // The order of the test matters: for an out parameter ++index is not reached, so index counts
    // Lua arguments alone. Parameters left to their default add nothing to the score.
    if (parameter.passing == Passing::kOut || WantsDefault(lua, ++index, count, parameter))
      continue;
    const Fit fit = FitOf(lua, index, *parameter.type);
    if (fit == kNoFit) return -1;
    score += fit;
  }
  // Among equals, the one that needs no default.
  return 2 * score + (count == overload.accepted_count ? 1 : 0);
}

}  // namespace

const Overload* ChooseOverload(lua_State* lua, const Member& member) {
  const Overload* best = nullptr;
  int best_score = -1;
  for (const Overload& overload : member.overloads) {
    const int score = Score(lua, overload);
    // Starting at -1 rejects overloads that do not suit, so null means that none did. On a full
    // tie the earlier one in the list stays.
    if (score <= best_score) continue;
    best = &overload;
    best_score = score;
  }
  return best;
}

namespace {

// The quick way enters by itself.
[[gnu::always_inline]] inline int CallOne(lua_State* lua, const Member& member,
                                          const Overload& overload) {
  if (const QuickCall quick = overload.callable.quick) return quick(lua, member, overload);
  return Enter(lua, &member, [&] { return CallInFull(lua, member, overload); });
}

[[gnu::always_inline]] inline int Call(lua_State* lua, const Member& member) {
  if (member.overloads.size() == 1) return CallOne(lua, member, member.overloads.front());
  // Choosing can throw, so it happens inside Enter; a quick call chosen here then enters a second
  // time within it.
  return Enter(lua, &member, [&] {
    const Overload* const overload = ChooseOverload(lua, member);
    if (!overload) ThrowNoOverload(lua, member);
    const QuickCall quick = overload->callable.quick;
    return quick ? quick(lua, member, *overload) : CallInFull(lua, member, *overload);
  });
}

}  // namespace

int CallMember(lua_State* lua, const Member& member) { return Call(lua, member); }

int CallMethod(lua_State* lua) {
  // The closure's first upvalue must be userdata whose address is the Member, which has to live as
  // long as the closure.
  return Call(lua, *static_cast<const Member*>(lua_touserdata(lua, lua_upvalueindex(1))));
}

int CallOverload(lua_State* lua, const Member& member, const Overload& overload) {
  return CallOne(lua, member, overload);
}

int ReadMember(lua_State* lua, const Member& member) {
  // The getter is called outside Enter, since CallOverload enters by itself. A property without
  // one falls through to the error below.
  if (member.kind == Member::Kind::kProperty && member.readable()) {
    return CallOverload(lua, member, member.overloads[Member::kGetter]);
  }
  return Enter(lua, &member, [&] {
    if (!member.readable()) base::Throw("can only be written");
    if (member.kind == Member::Kind::kConstant) {
      ValueAccess::Push(lua, member.constant);
    } else {
      Push(lua, *member.field_type, member.field->address(ReadObject(lua, 1, member.owner->id)));
    }
    return 1;
  });
}

int WriteMember(lua_State* lua, const Member& member) {
  if (member.kind == Member::Kind::kProperty && member.writable()) {
    return CallOverload(lua, member, member.overloads[Member::kSetter]);
  }
  return Enter(lua, &member, [&] {
    if (member.kind == Member::Kind::kEvent) base::Throw("is an event: use its Add and Remove");
    if (!member.writable()) base::Throw("cannot be written");
    struct Source {
      lua_State* lua;
      const Converter* type;
    } source{lua, member.field_type};
    // Captures nothing and gets what it needs through context. The source lies in this frame, so
    // fill must not be called after this function has returned. The new value is at index 2, after
    // the object.
    const auto fill = [](void* value, void* context) {
      const Source& from = *static_cast<const Source*>(context);
      Read(from.lua, 2, *from.type, value);
    };
    member.field->assign(ReadObject(lua, 1, member.owner->id), fill, &source);
    return 0;
  });
}

}  // namespace script::bridge
