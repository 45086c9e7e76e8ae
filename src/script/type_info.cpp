/*
 * Answers questions about the classes in the bridge's registry: it finds them by name or id, walks
 * their inheritance, tells what a member allows, and writes types and signatures as text. TypeName
 * and FindUnbound both recurse through the same converters, into list elements and callback
 * signatures, the one to name a type and the other to find a class that has no binding. Describe
 * and UnusableMembers build their text on these.
 */
#include "script/type_info.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "base/enum_names.h"
#include "script/bridge/registry.h"

namespace script {
namespace {

using Kind = Converter::Kind;

void Append(std::string& list, const std::string& item) {
  if (!list.empty()) list += ", ";
  list += item;
}

// A callback that takes an integer and a boolean and returns nothing reads "function(integer,
// boolean)".
std::string CallbackName(const Signature& signature) {
  std::string parameters;
  for (const auto& parameter : signature.parameters) Append(parameters, TypeName(*parameter.type));
  return "function(" + parameters + ")" +
         (signature.result ? " -> " + TypeName(*signature.result) : "");
}

const ClassId* FindUnbound(const Signature& signature);

// Answers the first class in the type that has no binding, or null. The engine's own type
// descriptor passes without one, as TypeName has a fixed name for it.
const ClassId* FindUnbound(const Converter& type) {
  if (type.class_id && !bridge::IsEngineType(*type.class_id) && !FindClass(*type.class_id)) {
    return type.class_id;
  }
  if (type.signature) return FindUnbound(*type.signature);
  return type.element ? FindUnbound(*type.element) : nullptr;
}

const ClassId* FindUnbound(const Signature& signature) {
  for (const auto& parameter : signature.parameters) {
    if (const ClassId* const id = FindUnbound(*parameter.type)) return id;
  }
  return signature.result ? FindUnbound(*signature.result) : nullptr;
}

// As scripts reach it.
std::string EnumerationName(const base::EnumNames& names) {
  // Compares addresses, so only the very EnumNames object that a class was bound with finds that
  // class.
  const auto found = std::ranges::find(Classes(), &names, &Class::enumeration);
  return found != Classes().end() ? (*found)->name : std::string(names.type_name());
}

}  // namespace

std::string Member::FullName() const {
  if (!owner) return name;
  if (kind == Kind::kConstructor) return owner->name;
  // An indexer follows its class without a dot, as in "Foo[]", where another member reads
  // "Foo.Bar".
  return owner->name + (name == Class::kIndexerName ? "" : ".") + name;
}

bool Member::is_static() const {
  // none_of holds for an empty list, so a member without overloads counts as static unless it is a
  // field.
  return kind != Kind::kField && std::ranges::none_of(overloads, &Overload::has_self);
}

bool Member::readable() const {
  // A property keeps both slots in `overloads`; a null thunk marks the accessor it lacks.
  return kind != Kind::kProperty || overloads[kGetter].callable.thunk;
}

bool Member::writable() const {
  return kind == Kind::kField || (kind == Kind::kProperty && overloads[kSetter].callable.thunk);
}

const Converter* Member::value_type() const {
  // The handler, like a setter's value below, is the last parameter, so it is found whether or not
  // an object comes first.
  if (kind == Kind::kEvent) return overloads[kAdd].parameters.back().type;
  if (kind != Kind::kProperty) return field_type;
  return readable() ? overloads[kGetter].result() : overloads[kSetter].parameters.back().type;
}

const Member* Class::Find(std::string_view member_name) const {
  const auto found = members.find(member_name);
  return found == members.end() ? nullptr : found->second;
}

bool Class::IsA(const Class& other) const {
  return this == &other ||
         std::ranges::any_of(bases, [&](const Link& base) { return base.other->IsA(other); });
}

// Searches depth first and casts at each link, since a base may lie at another address within the
// object. The first path that reaches `base` decides the address.
void* Class::Upcast(void* address, const Class& base) const {
  if (this == &base) return address;
  for (const Link& link : bases) {
    if (void* const found = link.other->Upcast(link.cast ? link.cast(address) : address, base)) {
      return found;
    }
  }
  return nullptr;
}

const std::vector<const Class*>& Classes() { return bridge::Registry::Get().classes(); }

const Class* FindClass(std::string_view full_name) {
  // Needs Classes() sorted by name. The search stops at the first name not less than the one
  // sought: among "A.B" and "A.D", "A.C" lands on "A.D", which the comparison then rejects.
  const auto found = std::ranges::lower_bound(Classes(), full_name, {}, &Class::name);
  return found != Classes().end() && (*found)->name == full_name ? *found : nullptr;
}

const Class* FindClass(const ClassId& id) {
  // Only a hit is remembered; an id without a binding is looked up again on each call.
  if (!id.bound) id.bound = bridge::Registry::Get().Find(id);
  return id.bound;
}

const Class& ClassOf(const engine::Type& type) { return bridge::Registry::Get().ClassOf(type); }

std::string TypeName(const Converter& type) {
  switch (type.kind) {
    case Kind::kBool:
      return "boolean";
    case Kind::kInteger:
      return type.names ? EnumerationName(type.names(type)) : "integer";
    case Kind::kFloat:
    case Kind::kDouble:
      return "number";
    case Kind::kText:
    case Kind::kTextView:
      return "string";
    case Kind::kValue:
      return "any";
    case Kind::kList:
      return "list of " + TypeName(*type.element);
    case Kind::kOptional:
      return TypeName(*type.element) + " or nil";
    case Kind::kRecord:
      return "table";
    case Kind::kCallback:
      return CallbackName(*type.signature);
    case Kind::kObject:
    case Kind::kPointer:
    case Kind::kHandle:
    case Kind::kShared:
      // These four are named by their class alone, so a pointer, a handle and the object itself
      // read the same.
      break;
  }
  if (bridge::IsEngineType(*type.class_id)) return "class";
  const Class* const bound = FindClass(*type.class_id);
  return bound ? bound->name : bridge::CppName(*type.class_id);
}

// A kInOut parameter counts here and in output_count: a function that returns a boolean and takes
// one kIn and one kInOut parameter has 2 inputs and 2 outputs.
int Overload::input_count() const {
  return static_cast<int>(std::ranges::count_if(
      std::span(parameters).subspan(has_self),
      [](const Parameter& parameter) { return parameter.passing != Parameter::Passing::kOut; }));
}

int Overload::output_count() const {
  return (result() ? 1 : 0) +
         static_cast<int>(std::ranges::count_if(parameters, [](const Parameter& parameter) {
           return parameter.passing != Parameter::Passing::kIn;
         }));
}

// Inputs and outputs are numbered apart, because each list of names covers only its own side; the
// result takes the first output name, ahead of the parameters that are written back.
std::string Describe(const Overload& overload) {
  // A name goes with each item only where the binding names them all.
  const auto named = [](const std::vector<std::string_view>& names, size_t at, std::string type) {
    return at < names.size() ? fmt::format("{}: {}", names[at], type) : type;
  };
  std::string inputs;
  std::string outputs;
  size_t input = 0;
  size_t output = 0;
  if (overload.result()) {
    outputs = named(overload.result_names, output++, TypeName(*overload.result()));
  }
  // Only what follows the last required parameter may be left out; one before it takes nil.
  const std::span parameters = std::span(overload.parameters).subspan(overload.has_self);
  // Searches from the back. An out parameter is never the one found, as scripts do not pass it.
  const auto required = std::ranges::find_if(parameters.rbegin(), parameters.rend(), [](auto& p) {
    return p.passing != Parameter::Passing::kOut && !p.may_be_left_out;
  });
  // Points into the same span that the loop walks, so that the loop can recognize the parameter by
  // its address. With none required, each input that may be left out gets brackets from the start.
  const Parameter* const last_required = required == parameters.rend() ? nullptr : &*required;
  bool before_required = last_required != nullptr;
  for (const Parameter& parameter : parameters) {
    const std::string type = TypeName(*parameter.type);
    if (parameter.passing != Parameter::Passing::kOut) {
      // An optional boolean before a required integer gives "(boolean or nil, integer)"; after it,
      // "(integer, [boolean])". The suffix is not doubled on a type that already ends with it.
      const bool takes_nil = parameter.may_be_left_out && before_required;
      const std::string item =
          named(overload.parameter_names, input++,
                takes_nil && !type.ends_with(" or nil") ? type + " or nil" : type);
      Append(inputs, parameter.may_be_left_out && !before_required ? "[" + item + "]" : item);
    }
    if (&parameter == last_required) before_required = false;
    if (parameter.passing != Parameter::Passing::kIn) {
      Append(outputs, named(overload.result_names, output++, type));
    }
  }
  return "(" + inputs + ")" + (outputs.empty() ? "" : " -> " + outputs);
}

std::vector<std::string> UnusableMembers() {
  std::vector<std::string> lines;
  for (const Class* const bound : Classes()) {
    for (const auto& [name, member] : bound->members) {
      // `members` holds inherited ones too; this reports a member once, under the class that
      // declares it.
      if (member->owner != bound) continue;
      for (const Overload& overload : member->overloads) {
        const Signature* const signature = overload.callable.signature;
        // Stops at the first unbound class of an overload, so each overload adds at most one line.
        // A slot without a signature is passed over.
        if (const ClassId* const id = signature ? FindUnbound(*signature) : nullptr) {
          lines.push_back(member->FullName() + " needs " + bridge::CppName(*id));
        }
      }
    }
  }
  return lines;
}

}  // namespace script
