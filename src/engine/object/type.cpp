#include "engine/object/type.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace engine {
namespace {

struct Types {
  std::vector<const Type*> all;
  base::TextMap<const Type*> by_name;
};

Types& Registered() {
  static Types types;
  return types;
}

}  // namespace

const Field* FindDataField(const std::vector<Field>& fields, std::string_view data_name) {
  // From the back, so that a class's own declaration hides an inherited one.
  const auto found =
      std::ranges::find(fields.rbegin(), fields.rend(), data_name, &Field::data_name);
  return found == fields.rend() ? nullptr : &*found;
}

Type::Type(std::string_view full_name, const Type* base, void (*describe)(Type&))
    : full_name_(full_name), base_(base) {
  if (base) {
    fields_ = base->fields_;
    messages_ = base->messages_;
    essential_ = base->essential_;
  }
  describe(*this);

  Types& types = Registered();
  if (!types.by_name.emplace(name(), this).second) base::Throw("two types are named {}", name());
  types.by_name.emplace(full_name, this);
  types.all.push_back(this);
}

const Type* Type::Find(std::string_view name) {
  const auto& by_name = Registered().by_name;
  const auto found = by_name.find(name);
  return found == by_name.end() ? nullptr : found->second;
}

const std::vector<const Type*>& Type::All() { return Registered().all; }

Type::MessageHandler Type::FindMessage(std::string_view name) const {
  const auto found = std::ranges::find(messages_.rbegin(), messages_.rend(), name, &Message::name);
  return found == messages_.rend() ? nullptr : found->handler;
}

Object& Type::Create() const {
  if (!create_) base::Throw("a {} cannot be created", name());
  return *create_();
}

}  // namespace engine
