#pragma once

#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/object/type.h"
#include "script/bridge/class_draft.h"

namespace script {
class Binder;
}

namespace script::bridge {

// Runs the linked bindings and owns the type information that comes of them.
class Registry {
 public:
  static void AddBindings(std::string_view name, void (*function)(Binder&));
  static const Registry& Get();

  const std::vector<const Class*>& classes() const { return classes_; }
  const Class* Find(const ClassId& id) const;
  const Class& ClassOf(const engine::Type& type) const;

  ClassDraft& DraftOf(const ClassId& id);
  ClassDraft& DraftNamed(const std::string& full_name);

 private:
  Registry();

  void Link(ClassDraft& draft);
  void AddDeclaredFields(ClassDraft& draft);
  void Inherit(ClassDraft& draft, ClassDraft& base);
  Converter ConverterOf(const engine::Shape& shape);
  ClassDraft* FindDraft(const ClassId& id) const;

  std::deque<ClassDraft> drafts_;
  std::unordered_map<const engine::Type*, ClassDraft*> by_engine_type_;
  std::unordered_map<std::type_index, ClassDraft*> by_cpp_type_;
  std::map<std::string, ClassDraft*> without_cpp_type_;
  std::deque<std::vector<Converter>> field_types_;
  std::vector<const Class*> classes_;
};

// The type's name as C++ spells it, for a class that has no binding.
std::string CppName(const ClassId& id);

// Throws when the class has no binding.
[[noreturn]] void ThrowUnbound(const ClassId& id);
inline const Class& RequireClass(const ClassId& id) {
  if (!id.bound && !FindClass(id)) ThrowUnbound(id);
  return *id.bound;
}

// engine::Type crosses as a class table, not as an object.
inline bool IsEngineType(const ClassId& id) { return &id == &kClassId<engine::Type>; }

}  // namespace script::bridge
