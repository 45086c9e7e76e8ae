/*
 * Gathers what the bindings say of one class, and checks it as it comes. Functions join a member
 * as overloads, and each Apply changes the function added last, so it must follow that function
 * directly, with Out before Defaults. CompleteOverload needs the registry: it resolves the classes
 * of the parameters, settles which are handed back, counts the arguments and drops the quick call
 * where that cannot serve.
 */
#include "script/bridge/class_draft.h"

#include <algorithm>

#include "base/error.h"
#include "script/bridge/registry.h"

namespace script::bridge {
namespace {

// A reference to an object is the object; only what is copied can be handed back.
bool IsCopied(const Converter& type, const Registry& registry) {
  // Kinds other than objects are always copied. A class that is not bound counts as not copied.
  if (type.kind != Converter::Kind::kObject) return true;
  const Class* const bound = registry.Find(*type.class_id);
  return bound && bound->kind == Class::Kind::kValue;
}

bool HandedBackQuickly(const Parameter& parameter) {
  using Kind = Converter::Kind;
  switch (parameter.passing) {
    case Parameter::Passing::kIn:
      return true;
    case Parameter::Passing::kOut:
      return false;
    case Parameter::Passing::kInOut:
      break;
  }
  // Only an in-out parameter gets here, and its kind decides.
  const Kind kind = parameter.type->kind;
  return kind == Kind::kBool || kind == Kind::kInteger || kind == Kind::kFloat ||
         kind == Kind::kDouble || kind == Kind::kText;
}

// "a, b" as {"a", "b"}; "" as none.
std::vector<std::string_view> NamesIn(std::string_view list) {
  // For "camp, x" the comma is at 4, so "camp" is taken and 5 characters go; " x" has no comma, so
  // all of it is taken and trimmed to "x". The std::min calls keep both cuts inside the text. A
  // trailing comma adds no empty name, but two commas in a row do.
  std::vector<std::string_view> names;
  while (!list.empty()) {
    const size_t comma = std::min(list.find(','), list.size());
    std::string_view name = list.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    names.push_back(name);
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
  return names;
}

void CheckNames(const Overload& overload, std::string_view member) {
  if (!overload.callable.signature) return;  // a property's missing getter or setter
  const auto check = [&](size_t named, int count, const char* what) {
    // Giving no names at all is allowed; giving some but not all is an error.
    if (named != 0 && named != static_cast<size_t>(count)) {
      base::Throw("{} names {} of the {} values it {}", member, named, count, what);
    }
  };
  check(overload.parameter_names.size(), overload.input_count(), "takes");
  check(overload.result_names.size(), overload.output_count(), "answers");
}

}  // namespace

Overload MakeOverload(const Callable& callable, bool has_self) {
  Overload overload{callable, has_self};
  // A missing getter or setter still yields an overload, without parameters, so that the other
  // keeps its place in the member.
  if (!callable.signature) return overload;
  if (callable.signature->parameters.size() > Overload::kMaxParameters) {
    base::Throw("a bound function has more than {} parameters", Overload::kMaxParameters);
  }
  for (const Signature::Parameter& parameter : callable.signature->parameters) {
    // True for the first parameter only. The object arrives by mutable reference as well, but is
    // not a value to hand back.
    const bool is_self = has_self && overload.parameters.empty();
    const bool handed_back = parameter.mutable_reference && !is_self;
    overload.parameters.push_back(
        {parameter.type, handed_back ? Parameter::Passing::kInOut : Parameter::Passing::kIn});
  }
  return overload;
}

void CompleteOverload(Overload& overload, std::string_view member, const Registry& registry) {
  for (Parameter& parameter : overload.parameters) {
    // Calls then find the class without a look-up. Only the full way names a class that is not
    // bound.
    if (const ClassId* const id = parameter.type->class_id; id && !id->bound) {
      id->bound = registry.Find(*id);
      if (!id->bound) overload.callable.quick = nullptr;
    }
    // The script already holds such an object and sees changes through it, so it becomes a plain
    // input, even where Out had named it.
    if (parameter.passing != Parameter::Passing::kIn && !IsCopied(*parameter.type, registry)) {
      parameter.passing = Parameter::Passing::kIn;
    }
    overload.has_outputs |= parameter.passing != Parameter::Passing::kIn;
    if (parameter.passing == Parameter::Passing::kOut) continue;

    // Counts inputs, the object included. The required count is the place of the last input that
    // cannot be left out: for an object, `a` and a defaulted `b` it is 2 of 3, but if an
    // undefaulted `c` follows, it is 4 of 4.
    ++overload.accepted_count;
    parameter.may_be_left_out |= parameter.type->kind == Converter::Kind::kOptional;
    if (!parameter.may_be_left_out) overload.required_count = overload.accepted_count;
  }
  // The quick way hands back only what the script passed in, and only numbers, booleans and texts.
  if (overload.has_outputs && !std::ranges::all_of(overload.parameters, HandedBackQuickly)) {
    overload.callable.quick = nullptr;
  }
  CheckNames(overload, member);
}

// An empty name means that only extensions have spoken so far; a second Name throws.
void ClassDraft::Name(const char* full_name, Class::Kind kind, const ClassOperations& operations) {
  if (!class_.name.empty()) base::Throw("{} is bound twice; use Extend", full_name);
  class_.name = full_name;
  const auto instance = class_.operations.instance;  // an extension may have come first
  class_.kind = instance ? Class::Kind::kSingleton : kind;
  // Replaces every operation, hence the saved `instance` is put back afterwards.
  class_.operations = operations;
  class_.operations.instance = instance;
}

// May come before or after Name, which keeps an instance that is already set.
void ClassDraft::MakeSingleton(void* (*instance)()) {
  class_.kind = Class::Kind::kSingleton;
  class_.operations.instance = instance;
}

// Answers the member of that name, making it if there is none. A name can be used again only with
// the same kind, and only for constructors, methods and operators, which gather overloads.
Member& ClassDraft::MemberNamed(std::string_view name, Member::Kind kind) {
  const auto found = std::ranges::find(members_, name, &Member::name);
  if (found == members_.end()) {
    // A deque does not move its elements when it grows at the end, so `last_member_` and
    // references to earlier members stay good. The member also keeps the address of `class_`.
    return *(last_member_ = &members_.emplace_back(Member{kind, std::string(name), &class_}));
  }
  const bool overloads = kind == Member::Kind::kConstructor || kind == Member::Kind::kMethod ||
                         kind == Member::Kind::kOperator;
  if (found->kind != kind || !overloads) base::Throw("{} is bound twice", found->FullName());
  return *(last_member_ = &*found);
}

void ClassDraft::AddFunction(Member::Kind kind, std::string_view name, bool has_self,
                             const Callable& callable) {
  Member& member = MemberNamed(name, kind);
  // The callable must have a signature here, unlike in AddProperty.
  if (has_self && callable.signature->parameters.empty()) {
    base::Throw("{} takes no object; bind it with Static", member.FullName());
  }
  // Later Apply calls change this overload, until another function is added.
  last_function_ = &member.overloads.emplace_back(MakeOverload(callable, has_self));
}

void ClassDraft::AddProperty(std::string_view name, bool has_self, const Callable& getter,
                             const Callable& setter) {
  Member& member = MemberNamed(name, Member::Kind::kProperty);
  // What the getter takes: nothing for a static property, the object for an ordinary one, and the
  // object and the key, so 2, for an object's indexer, whose setter then takes 3.
  const size_t keys = (has_self ? 1 : 0) + (name == Class::kIndexerName ? 1 : 0);
  if (getter.signature &&
      (getter.signature->parameters.size() != keys || !getter.signature->result)) {
    base::Throw("the getter of {} has the wrong parameters or no result", member.FullName());
  }
  if (setter.signature && setter.signature->parameters.size() != keys + 1) {
    base::Throw("the setter of {} has the wrong parameters", member.FullName());
  }
  // The getter is always first and the setter second, even when one of them is missing.
  member.overloads = {MakeOverload(getter, has_self), MakeOverload(setter, has_self)};
}

void ClassDraft::AddEvent(const char* name, bool has_self,
                          const std::array<Callable, 3>& callables) {
  Member& member = MemberNamed(name, Member::Kind::kEvent);
  // Keeps the order Add, Remove, Clear, by which PushEvent picks the overloads.
  for (const Callable& callable : callables) {
    member.overloads.push_back(MakeOverload(callable, has_self));
  }
}

void ClassDraft::AddConstant(std::string_view name, Value value) {
  MemberNamed(name, Member::Kind::kConstant).constant = std::move(value);
}

void ClassDraft::Apply(const Defaults& defaults) {
  std::vector<Parameter>& parameters = last_function_->parameters;
  // Both lists are walked from the end, passing over out parameters. With inputs `a` and `c`, an
  // out `b` between them and defaults 1 and 2, `c` gets 2 and `a` gets 1. This is why Out has to
  // come first: a parameter still marked in-out would take a default.
  auto value = defaults.values.rbegin();
  for (auto at = parameters.rbegin(); value != defaults.values.rend(); ++at) {
    if (at == parameters.rend()) base::Throw("{} has more defaults than parameters", class_.name);
    if (at->passing == Parameter::Passing::kOut) continue;
    at->may_be_left_out = true;
    at->default_value = *value++;
  }
}

void ClassDraft::Apply(const Doc& doc) {
  // Without an arrow, substr takes the whole text as parameter names and the result names stay as
  // they were.
  const size_t arrow = doc.names.find("->");
  last_function_->parameter_names = NamesIn(doc.names.substr(0, arrow));
  if (arrow != std::string_view::npos) {
    last_function_->result_names = NamesIn(doc.names.substr(arrow + 2));
  }
  last_function_->summary = doc.summary;
}

void ClassDraft::Describe(const Doc& doc) {
  if (!doc.names.empty()) base::Throw("{} takes a summary only", last_member_->FullName());
  last_member_->summary = doc.summary;
}

void ClassDraft::DescribeField(std::string_view name, const Doc& doc) {
  if (!doc.names.empty()) base::Throw("the field {} takes a summary only", name);
  // Both the name and the Doc are views, so their characters must outlive the draft; string
  // literals do.
  field_docs_.emplace_back(name, doc);
}

void ClassDraft::Apply(const Out& out) {
  std::vector<Parameter>& parameters = last_function_->parameters;
  // Without positions, every in-out parameter becomes out, and plain inputs, the object among
  // them, are left alone.
  if (out.positions.empty()) {
    for (Parameter& parameter : parameters) {
      if (parameter.passing == Parameter::Passing::kInOut) {
        parameter.passing = Parameter::Passing::kOut;
      }
    }
  }
  for (const int position : out.positions) {
    // Position 0 of a method is index 1, after the object. A negative position either wraps to a
    // huge index or lands on the object, which is an input, so both throw.
    const size_t index = static_cast<size_t>(position + (last_function_->has_self ? 1 : 0));
    if (index >= parameters.size() || parameters[index].passing == Parameter::Passing::kIn) {
      base::Throw("{}: out parameter {} is not a non-const reference", class_.name, position);
    }
    parameters[index].passing = Parameter::Passing::kOut;
  }
}

}  // namespace script::bridge
