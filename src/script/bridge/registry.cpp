/*
 * Builds, once, the tables that tell which classes scripts can see. AddBindings collects functions
 * until the first call of Get, whose constructor makes a draft for each engine type, lets the
 * functions fill in drafts through a Binder, sorts and numbers the classes, and links each draft
 * to its bases. A function added after that is never run. Drafts and converters are pointed at
 * from many places, so they live in deques, where adding one at the end moves none of the others.
 */
#include "script/bridge/registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "base/error.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/object/type.h"
#include "script/binding.h"

namespace script::bridge {
namespace {

// A static inside a function exists from its first use, so bindings can be added while other
// statics are still being set up. The map's order makes bindings run by name, and those of one
// name in the order they were added.
std::multimap<std::string_view, void (*)(Binder&)>& BindingFunctions() {
  static std::multimap<std::string_view, void (*)(Binder&)> functions;
  return functions;
}

}  // namespace

void Registry::AddBindings(std::string_view name, void (*function)(Binder&)) {
  BindingFunctions().emplace(name, function);
}

const Registry& Registry::Get() {
  static const Registry registry;
  return registry;
}

Registry::Registry() {
  for (const engine::Type* type : engine::Type::All()) {
    ClassDraft& draft = drafts_.emplace_back();
    draft.class_.kind = Class::Kind::kEngine;
    draft.class_.name = type->full_name();
    draft.class_.engine_type = type;
    by_engine_type_[type] = &draft;
  }
  Binder binder(*this);
  for (const auto& [name, function] : BindingFunctions()) function(binder);

  for (ClassDraft& draft : drafts_) {
    // DraftOf makes a draft without a name; one still nameless here was asked for but never named
    // by a binding.
    if (draft.class_.name.empty())
      base::Throw("{} is extended, but not bound", CppName(draft.class_.id));
    // Every id must lead to its class before the first Link: ConverterOf hands out pointers to
    // these ids, and RequireClass follows bound.
    draft.class_.id.bound = &draft.class_;
    classes_.push_back(&draft.class_);
  }
  std::ranges::sort(classes_, {}, &Class::name);
  const auto twice = std::ranges::adjacent_find(classes_, {}, &Class::name);
  if (twice != classes_.end()) base::Throw("two classes are bound as {}", (*twice)->name);

  for (ClassDraft& draft : drafts_) {
    // The names are sorted and differ, so the search lands on the class itself: of A, B and C, B
    // gets index 1.
    const auto place = std::ranges::lower_bound(classes_, draft.class_.name, {}, &Class::name);
    draft.class_.index = static_cast<size_t>(place - classes_.begin());
    Link(draft);
  }
}

ClassDraft* Registry::FindDraft(const ClassId& id) const {
  // An engine type without a draft makes at() throw, while an unknown C++ type gives null, which
  // is how DraftOf knows to add one.
  if (id.engine_type) return by_engine_type_.at(&id.engine_type());
  const auto found = by_cpp_type_.find(*id.cpp_type);
  return found == by_cpp_type_.end() ? nullptr : found->second;
}

const Class* Registry::Find(const ClassId& id) const {
  const ClassDraft* const draft = FindDraft(id);
  return draft ? &draft->class_ : nullptr;
}

const Class& Registry::ClassOf(const engine::Type& type) const {
  return by_engine_type_.at(&type)->class_;
}

ClassDraft& Registry::DraftOf(const ClassId& id) {
  if (ClassDraft* const draft = FindDraft(id)) return *draft;
  ClassDraft& draft = drafts_.emplace_back();
  draft.class_.id = id;
  by_cpp_type_[*id.cpp_type] = &draft;
  return draft;
}

ClassDraft& Registry::DraftNamed(const std::string& full_name) {
  ClassDraft*& draft = without_cpp_type_[full_name];
  if (!draft) {
    draft = &drafts_.emplace_back();
    draft->class_.name = full_name;
  }
  return *draft;
}

void Registry::Link(ClassDraft& draft) {
  // Set before the work, so a base that was linked early for a derived class is not linked again
  // by the constructor.
  if (std::exchange(draft.linked_, true)) return;
  Class& linked = draft.class_;
  // The class's own members go in first, then its declared fields, then its bases, because Inherit
  // never replaces an entry that is there.
  for (Member& member : draft.members_) {
    for (Overload& overload : member.overloads) {
      CompleteOverload(overload, member.FullName(), *this);
    }
    linked.members[member.name] = &member;
  }
  if (linked.engine_type) {
    AddDeclaredFields(draft);
    if (const engine::Type* const base = linked.engine_type->base()) {
      linked.bases.push_back({&ClassOf(*base), nullptr});
      Inherit(draft, *by_engine_type_.at(base));
    }
  }
  for (const auto& [name, doc] : draft.field_docs_) {
    const auto found = std::ranges::find(draft.members_, name, &Member::name);
    if (found == draft.members_.end() || found->kind != Member::Kind::kField) {
      base::Throw("{} declares no field {}", draft.class_.name, name);
    }
    found->summary = doc.summary;
  }
  for (const ClassDraft::Base& link : draft.bases_) {
    ClassDraft* const base = FindDraft(*link.id);
    if (!base) base::Throw("{}, the base of {}, is not bound", CppName(*link.id), linked.name);
    linked.bases.push_back({&base->class_, link.upcast});
    if (link.downcast) base->class_.derived.push_back({&linked, link.downcast});
    Inherit(draft, *base);
  }
}

// A binding of the same name takes the field's place.
void Registry::AddDeclaredFields(ClassDraft& draft) {
  const engine::Type& type = *draft.class_.engine_type;
  const size_t inherited = type.base() ? type.base()->fields().size() : 0;
  // The list starts with the base's fields: with 5 fields of which the base has 3, only the last 2
  // are taken here, and the others arrive through Inherit.
  for (const engine::Field& field : std::span(type.fields()).subspan(inherited)) {
    if (draft.class_.Find(field.name)) continue;
    Member& member = draft.MemberNamed(field.name, Member::Kind::kField);
    member.field = &field;
    member.field_type = field_types_.emplace_back(1, ConverterOf(*field.shape)).data();
    draft.class_.members[member.name] = &member;
  }
}

// Methods of one name join as overloads, the class's own first; any other member hides the base's.
void Registry::Inherit(ClassDraft& draft, ClassDraft& base) {
  Link(base);
  for (const auto& [name, inherited] : base.class_.members) {
    if (inherited->kind == Member::Kind::kConstructor) continue;
    // emplace leaves an existing entry alone and yields whichever is in place. If the class has
    // Add(int) and the base Add(text), the overloads end as int, then text; if the entry came from
    // a base, nothing is joined.
    const Member* const own = draft.class_.members.emplace(name, inherited).first->second;
    if (own->owner != &draft.class_ || own->kind != Member::Kind::kMethod ||
        inherited->kind != Member::Kind::kMethod) {
      continue;
    }
    std::vector<Overload>& overloads = draft.MemberNamed(name, Member::Kind::kMethod).overloads;
    overloads.insert(overloads.end(), inherited->overloads.begin(), inherited->overloads.end());
  }
}

Converter Registry::ConverterOf(const engine::Shape& shape) {
  using ShapeKind = engine::Shape::Kind;
  Converter type{.kind = Kind::kRecord, .shape = &shape};
  std::vector<Converter> elements;
  switch (shape.kind) {
    case ShapeKind::kBool:
      return kConverter<bool>;
    case ShapeKind::kFloat:
      return kConverter<float>;
    case ShapeKind::kText:
      return kConverter<std::string>;
    case ShapeKind::kVector2:
      return kConverter<engine::Vector2>;
    case ShapeKind::kVector3:
      return kConverter<engine::Vector3>;
    case ShapeKind::kVector4:
      return kConverter<engine::Vector4>;
    case ShapeKind::kQuaternion:
      return kConverter<engine::Quaternion>;
    case ShapeKind::kColor:
      return kConverter<engine::Color>;
    case ShapeKind::kRect:
      return kConverter<engine::Rect>;
    case ShapeKind::kInteger:
      type.kind = Kind::kInteger;
      type.min = shape.min;
      type.max = shape.max;
      type.get_integer = shape.get_integer;
      type.set_integer = shape.set_integer;
      if (shape.names) {
        type.names = [](const Converter& c) -> const base::EnumNames& { return *c.shape->names; };
      }
      return type;
    case ShapeKind::kReference:
      type.kind = Kind::kHandle;
      type.class_id = &ClassOf(shape.referenced_type()).id;
      type.get_object = shape.get_object;
      type.set_object = shape.set_object;
      return type;
    case ShapeKind::kList:
    case ShapeKind::kOptional:
      type.kind = shape.kind == ShapeKind::kList ? Kind::kList : Kind::kOptional;
      type.size = shape.size;
      type.resize = shape.resize;
      type.at = shape.at;
      elements.push_back(ConverterOf(*shape.element));
      break;
    case ShapeKind::kRecord:
      for (const engine::Field& field : shape.fields) elements.push_back(ConverterOf(*field.shape));
      break;
  }
  // The converter keeps a bare pointer, so field_types_ has to own the elements as long as the
  // registry lives. A record has one per field, in field order, as ReadRecord indexes them.
  type.element = field_types_.emplace_back(std::move(elements)).data();
  return type;
}

std::string CppName(const ClassId& id) {
  // __cxa_demangle allocates with malloc, hence free; on failure it yields null and the raw name
  // is used. The id must have a cpp_type.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(id.cpp_type->name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : id.cpp_type->name();
}

void ThrowUnbound(const ClassId& id) { base::Throw("{} has no script binding", CppName(id)); }

}  // namespace script::bridge
