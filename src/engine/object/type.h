#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/field.h"

namespace engine {

// What is known about a class of Object at run time. Types are constants, registered before main.
class Type {
 public:
  // The frame callbacks a component class overrides. Only those are scheduled.
  struct Steps {
    bool start = false, fixed_update = false, update = false, late_update = false;
  };

  using MessageHandler = void (*)(Object& receiver, const std::string& text);

  Type(std::string_view full_name, const Type* base, void (*describe)(Type&));
  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;

  // By full name ("Vek.TZ.Main") or by its last part. Null when there is none.
  static const Type* Find(std::string_view name);
  static const std::vector<const Type*>& All();

  std::string_view full_name() const { return full_name_; }
  std::string_view name() const { return full_name_.substr(full_name_.rfind('.') + 1); }
  const Type* base() const { return base_; }

  bool IsA(const Type& other) const {
    for (const Type* type = this; type; type = type->base_) {
      if (type == &other) return true;
    }
    return false;
  }

  // Inherited ones first.
  const std::vector<Field>& fields() const { return fields_; }
  MessageHandler FindMessage(std::string_view name) const;
  const Steps& steps() const { return steps_; }
  bool essential() const { return essential_; }
  // Whether a component class overrides OnTransformMoved; a move tells only those.
  bool hears_moves() const { return hears_moves_; }

  // Whether the class has a public default constructor; Create throws otherwise.
  bool creatable() const { return create_ != nullptr; }
  Object& Create() const;

 private:
  template <class>
  friend class TypeBuilder;

  struct Message {
    std::string_view name;
    MessageHandler handler;
  };

  std::string_view full_name_;
  const Type* base_;
  Object* (*create_)() = nullptr;
  std::vector<Field> fields_;
  std::vector<Message> messages_;
  Steps steps_;
  bool essential_ = false;
  bool hears_moves_ = false;
};

}  // namespace engine
