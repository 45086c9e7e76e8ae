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

// Stored data may name a field by either of its names, so no name may stand for two fields. A
// class may declare a field of the same stored name again, to hide the inherited one.
void CheckFieldNames(std::string_view type, const std::vector<Field>& fields) {
  for (const Field& twice_named : fields) {
    if (twice_named.name == twice_named.data_name) continue;
    for (const Field& other : fields) {
      if (other.data_name == twice_named.data_name) continue;
      if (other.name == twice_named.name || other.data_name == twice_named.name) {
        base::Throw("two fields of {} answer to \"{}\": \"{}\" and \"{}\"", type, twice_named.name,
                    twice_named.data_name, other.data_name);
      }
    }
  }
}

}  // namespace

const Field* FindDataField(const std::vector<Field>& fields, std::string_view name) {
  // From the back, so that a class's own declaration hides an inherited one.
  const auto found = std::ranges::find_if(fields.rbegin(), fields.rend(), [&](const Field& field) {
    return field.data_name == name || field.name == name;
  });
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
  CheckFieldNames(full_name, fields_);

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
