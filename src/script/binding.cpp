/*
 * Carries out the untemplated part of binding: the header's templates get their class drafts from
 * the registry through these functions, and each static BindingSet hands its function to the
 * registry for a later run.
 */
#include "script/binding.h"

#include "script/bridge/registry.h"

namespace script {

std::string_view MetamethodOf(Op op) {
  // In the order of Op, whose value is the index: kNegate is 4 and gives "__unm".
  constexpr std::string_view kNames[] = {"__add", "__sub", "__mul", "__div",
                                         "__unm", "__eq",  "__lt",  "__le"};
  return kNames[static_cast<size_t>(op)];
}

Callable bridge::MakeCallable(const Signature& signature, Thunk thunk, QuickCall quick,
                              const void* target, size_t bytes) {
  Callable callable{&signature, thunk, quick};
  // Copied as raw bytes, so the target must be trivially copyable and fit in callable.target.
  std::memcpy(callable.target, target, bytes);
  return callable;
}

ClassBinder<Binder::NoClass> Binder::Statics(const char* full_name) {
  return ClassBinder<NoClass>(registry_.DraftNamed(full_name));
}

ClassBinder<Binder::NoClass> Binder::Module(const char* name) {
  registry_.DraftNamed(name).result().kind = script::Class::Kind::kModule;
  return Statics(name);
}

bridge::ClassDraft& Binder::Draft(const ClassId& id) { return registry_.DraftOf(id); }

void Binder::AddEnumeration(const char* full_name, const base::EnumNames& names) {
  bridge::ClassDraft& draft = registry_.DraftNamed(full_name);
  draft.result().kind = script::Class::Kind::kEnumeration;
  // Keeps the address, so `names` must outlive the draft's result.
  draft.result().enumeration = &names;
  for (const auto& entry : names.entries()) draft.AddConstant(entry.name, entry.value);
}

BindingSet::BindingSet(std::string_view name, void (*function)(Binder&)) {
  bridge::Registry::AddBindings(name, function);
}

}  // namespace script
