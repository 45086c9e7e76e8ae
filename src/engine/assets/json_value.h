#pragma once

#include <exception>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/field.h"
#include "engine/object/object.h"

namespace engine {

struct AssetReading;

template <class T>
const Shape& ShapeOf();  // field_list.h

// A place in the JSON text of an asset that is being read; docs/content.md has the notation.
// Whatever does not fit throws an error with the path to the place, as in
// "children[0].components[1].speed: expected a number". Good until the asset has been made.
class JsonValue {
 public:
  using Names = std::initializer_list<std::string_view>;

  JsonValue(const nlohmann::json& json, AssetReading& reading) : json_(&json), reading_(&reading) {}

  bool is_null() const;
  bool is_number() const;
  bool is_text() const;
  bool is_list() const;
  bool is_object() const;

  std::vector<JsonValue> Items() const;
  std::vector<std::pair<std::string_view, JsonValue>> Members() const;  // sorted by name
  std::optional<JsonValue> Find(std::string_view member) const;
  JsonValue operator[](std::string_view member) const;  // which must be there
  void AllowOnly(Names members) const;

  // T is anything a declared field can be: numbers, texts, vectors, handles, lists, records.
  template <class T>
  T As() const {
    T value{};
    Read(ShapeOf<T>(), &value);
    return value;
  }
  template <class T>
  T Get(std::string_view member, T fallback) const {
    const std::optional<JsonValue> found = Find(member);
    return found ? found->As<T>() : fallback;
  }
  void Read(const Shape& shape, void* value) const;

  // Writes each member but `others` to the declared field of its name. The caller runs
  // OnFieldsLoaded.
  void ReadFields(Object& object, Names others = {}) const;

  [[noreturn]] void Fail(std::string_view problem) const;

  // Runs `body`, and lays an error of its at this place.
  template <class Body>
  auto Checked(Body&& body) const -> decltype(body()) {
    try {
      return body();
    } catch (const std::exception& error) {
      Fail(error.what());
    }
  }

  AssetReading& reading() const { return *reading_; }

 private:
  void ReadMembers(const std::vector<Field>& fields, void* owner, Names others) const;
  void ReadInteger(const Shape& shape, void* value) const;
  float ReadFloat() const;
  void ReadFloats(float* numbers, size_t least, size_t most) const;
  Object* ReadReference(const Type& wanted) const;
  Object& ReadPart(const Type& wanted) const;

  const nlohmann::json* json_;
  AssetReading* reading_;
};

}  // namespace engine
