/*
 * Turns parsed JSON into the values of declared fields, guided by their shapes. ReadFields matches
 * an object's members to fields, and Read converts each value by the kind of its shape, going back
 * through Read or ReadMembers for lists, optionals and records. A JsonValue is just a pointer to a
 * place in the document plus the shared AssetReading, so both must outlive it. Mismatches end in
 * Fail, which works out the path to the place only then.
 */
#include "engine/assets/json_value.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/numbers.h"
#include "engine/assets/asset_file.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/object/type.h"

namespace engine {
namespace {

// Searched for only after an error, so that reading keeps no path.
std::optional<std::string> PathTo(const nlohmann::json* place, const nlohmann::json& from) {
  // Places are told apart by address, not by content, so equal values elsewhere in the document do
  // not match. The path is put together from the inside out as the calls return.
  if (place == &from) return "";
  if (!from.is_structured()) return std::nullopt;
  size_t index = 0;
  for (auto inner = from.begin(); inner != from.end(); ++inner, ++index) {
    if (const std::optional<std::string> rest = PathTo(place, *inner)) {
      return from.is_array() ? fmt::format("[{}]{}", index, *rest)
                             : fmt::format(".{}{}", inner.key(), *rest);
    }
  }
  return std::nullopt;
}

bool Contains(JsonValue::Names names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

bool JsonValue::is_null() const { return json_->is_null(); }
bool JsonValue::is_number() const { return json_->is_number(); }
bool JsonValue::is_text() const { return json_->is_string(); }
bool JsonValue::is_list() const { return json_->is_array(); }
bool JsonValue::is_object() const { return json_->is_object(); }

void JsonValue::Fail(std::string_view problem) const {
  // A place outside the document, like the document itself, gives an empty path and the bare
  // problem.
  const std::string path = PathTo(json_, *reading_->document).value_or("");
  if (path.empty()) base::Throw("{}", problem);
  // Drops the dot that a path from an object starts with: ".children[0].speed" becomes
  // "children[0].speed", while "[2].speed" stays as it is.
  base::Throw("{}: {}", path.substr(path.starts_with('.')), problem);
}

std::vector<JsonValue> JsonValue::Items() const {
  if (!is_list()) Fail("expected a list");
  std::vector<JsonValue> items;
  items.reserve(json_->size());
  for (const nlohmann::json& item : *json_) items.emplace_back(item, *reading_);
  return items;
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
  if (!is_object()) Fail("expected an object");
  std::vector<std::pair<std::string_view, JsonValue>> members;
  members.reserve(json_->size());
  for (auto member = json_->begin(); member != json_->end(); ++member) {
    // The name is a view of the key inside the document, not a copy.
    members.emplace_back(member.key(), JsonValue(*member, *reading_));
  }
  return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view member) const {
  if (!is_object()) Fail("expected an object");
  const auto found = json_->find(member);
  // Only a missing member gives nothing. One that is written as null is found, so Get reads it and
  // does not use its fallback.
  if (found == json_->end()) return std::nullopt;
  return JsonValue(*found, *reading_);
}

JsonValue JsonValue::operator[](std::string_view member) const {
  const std::optional<JsonValue> found = Find(member);
  if (!found) Fail(fmt::format("\"{}\" is missing", member));
  return *found;
}

void JsonValue::AllowOnly(Names members) const {
  for (const auto& [name, value] : Members()) {
    // Fails at the member's value, so that the path in the message ends in the unknown name.
    if (!Contains(members, name)) value.Fail("unknown field");
  }
}

void JsonValue::ReadFields(Object& object, Names others) const {
  ReadMembers(object.type().fields(), &object, others);
}

// Goes by the members that are given, so a field that is not mentioned keeps the value it had. An
// error part of the way leaves the earlier members written.
void JsonValue::ReadMembers(const std::vector<Field>& fields, void* owner, Names others) const {
  // Only a field of two names can be given twice; each such one read, and the name it was given.
  std::vector<std::pair<const Field*, std::string_view>> twice_named;
  for (const auto& [name, value] : Members()) {
    if (Contains(others, name)) continue;
    const Field* const field = FindDataField(fields, name);
    if (!field) value.Fail("unknown field");
    // A field whose two names are the same cannot occur twice, as the parsed object holds a key
    // only once.
    if (field->name != field->data_name) {
      for (const auto& [earlier, given_as] : twice_named) {
        if (earlier == field)
          value.Fail(fmt::format("the field is given already, as \"{}\"", given_as));
      }
      twice_named.emplace_back(field, name);
    }
    value.Read(*field->shape, field->address(owner));
  }
}

void JsonValue::Read(const Shape& shape, void* value) const {
  using enum Shape::Kind;
  // The last number starts as 1 for the kinds that may leave it out: a colour of three numbers is
  // opaque.
  float n[4] = {0, 0, 0, 1};
  switch (shape.kind) {
    case kBool:
      if (!json_->is_boolean()) Fail("expected true or false");
      *static_cast<bool*>(value) = json_->get<bool>();
      return;
    case kInteger:
      return ReadInteger(shape, value);
    case kFloat:
      *static_cast<float*>(value) = ReadFloat();
      return;
    case kText:
      if (!is_text()) Fail("expected a text");
      *static_cast<std::string*>(value) = json_->get_ref<const std::string&>();
      return;
    case kVector2:
      ReadFloats(n, 2, 2);
      *static_cast<Vector2*>(value) = {n[0], n[1]};
      return;
    case kVector3:
      ReadFloats(n, 3, 3);
      *static_cast<Vector3*>(value) = {n[0], n[1], n[2]};
      return;
    case kVector4:
      ReadFloats(n, 4, 4);
      *static_cast<Vector4*>(value) = {n[0], n[1], n[2], n[3]};
      return;
    case kQuaternion:
      ReadFloats(n, 3, 4);
      *static_cast<Quaternion*>(value) = json_->size() == 3
                                             ? Euler(n[0], n[1], n[2])
                                             : Normalized(Quaternion(n[3], n[0], n[1], n[2]));
      return;
    case kColor:
      if (is_text()) {
        const std::optional<Color> color = Color::FromHex(json_->get_ref<const std::string&>());
        if (!color) Fail("expected a colour, as in \"#ff8000\"");
        *static_cast<Color*>(value) = *color;
      } else {
        ReadFloats(n, 3, 4);
        *static_cast<Color*>(value) = {n[0], n[1], n[2], n[3]};
      }
      return;
    case kRect:
      ReadFloats(n, 4, 4);
      *static_cast<Rect*>(value) = {n[0], n[1], n[2], n[3]};
      return;
    case kReference:
      return shape.set_object(value, ReadReference(shape.referenced_type()));
    case kList: {
      const std::vector<JsonValue> items = Items();
      shape.resize(value, 0);  // no item starts from one of the default list
      shape.resize(value, items.size());
      for (size_t i = 0; i < items.size(); ++i) items[i].Read(*shape.element, shape.at(value, i));
      return;
    }
    case kOptional:
      // An optional is handled as a list of no or one element: null empties it, and anything else
      // is read into element 0.
      shape.resize(value, is_null() ? 0 : 1);
      if (!is_null()) Read(*shape.element, shape.at(value, 0));
      return;
    case kRecord:
      return ReadMembers(shape.fields, value, {});
  }
}

void JsonValue::ReadInteger(const Shape& shape, void* value) const {
  // An enum can be written by name or as a number. A number goes through the same range check as
  // any integer.
  if (shape.names && is_text()) {
    const std::string& name = json_->get_ref<const std::string&>();
    const std::optional<int64_t> named = shape.names->ValueOf(name);
    if (!named) Fail(fmt::format("{} has no value \"{}\"", shape.names->type_name(), name));
    return shape.set_integer(value, *named);
  }

  if (!is_number()) Fail("expected an integer");
  // The value is also taken as a double to catch what does not survive the conversion. 3.0 passes
  // as 3, but 2.5 differs from any integer. An unsigned number above the int64_t range, such as
  // 9223372036854775808, turns negative in get and so differs too.
  const double nearly = json_->get<double>();
  const int64_t number =
      json_->is_number_float() ? base::ToInt<int64_t>(nearly) : json_->get<int64_t>();
  if (static_cast<double>(number) != nearly || number < shape.min || number > shape.max) {
    Fail(fmt::format("expected an integer from {} to {}", shape.min, shape.max));
  }
  shape.set_integer(value, number);
}

float JsonValue::ReadFloat() const {
  if (!is_number()) Fail("expected a number");
  const double number = json_->get<double>();
  // The check comes before the cast, as a double such as 1e39 is beyond the largest float, about
  // 3.4e38.
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
  return static_cast<float>(number);
}

// Checks the length before it writes, so `numbers` needs room for `most`. Entries past the end of
// a shorter list keep what the caller put there.
void JsonValue::ReadFloats(float* numbers, size_t least, size_t most) const {
  if (!is_list() || json_->size() < least || json_->size() > most) {
    Fail(least == most ? fmt::format("expected a list of {} numbers", least)
                       : fmt::format("expected a list of {} or {} numbers", least, most));
  }
  // Each item is read as a place of its own, so an error names its index, as in "position[1]".
  for (const nlohmann::json& item : *json_) *numbers++ = JsonValue(item, *reading_).ReadFloat();
}

}  // namespace engine
