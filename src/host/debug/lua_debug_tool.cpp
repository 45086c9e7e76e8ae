/*
 * Turns a script value into rows of name, type and text. getUserDataInfo sends lists and tables to
 * ListElements and walks the class members of a bound object; both paths build their rows with
 * InfoOf. A value that is none of these gives no rows.
 */
#include "host/debug/lua_debug_tool.h"

#include "base/error.h"
#include "script/type_info.h"

namespace tz {
namespace {

using script::Member;
using script::Value;

LuaValueInfo InfoOf(std::string name, const Value& value, std::string type_name) {
  // A nil value drops the type name passed in and can't be opened further.
  if (value.is_nil()) return {std::move(name), " ", "Null", false};
  return {std::move(name), std::move(type_name), value.ToString(),
          LuaDebugTool::checkIsValue(value)};
}

// An object's own class says more than the declared type; for a number it is the other way round.
std::string TypeNameOf(const Member& member, const Value& value) {
  const script::Converter* const declared = member.value_type();
  return declared && !value.bound_class() ? script::TypeName(*declared) : value.TypeName();
}

std::vector<LuaValueInfo> ListElements(const Value& list) {
  std::vector<LuaValueInfo> infos;
  for (const Value& element : list.Elements()) {
    if (element.is_nil()) base::Throw("element {} is nil", infos.size());
    // Evaluated before the push, so infos.size() is the element's own index, from 0.
    infos.push_back(InfoOf(fmt::format("[{}]", infos.size()), element, element.TypeName()));
  }
  return infos;
}

}  // namespace

bool LuaDebugTool::checkIsValue(const Value& value) {
  return !value.is_nil() && !value.is_number() && !value.is_text() &&
         value.kind() != Value::Kind::kBool;
}

std::vector<LuaValueInfo> LuaDebugTool::getUserDataInfo(const Value& object) {
  if (object.kind() == Value::Kind::kList || object.is_table()) return ListElements(object);
  const script::Class* const type = object.bound_class();
  if (!type) return {};

  std::vector<LuaValueInfo> infos;
  // One pass over the members for each kind puts properties before fields and fields before
  // constants, whatever their order in the class.
  for (const Member::Kind kind :
       {Member::Kind::kProperty, Member::Kind::kField, Member::Kind::kConstant}) {
    for (const auto& [name, member] : type->members) {
      if (member->kind != kind || name == script::Class::kIndexerName) continue;
      try {
        const Value value = object.Get(name);
        infos.push_back(InfoOf(member->name, value, TypeNameOf(*member, value)));
      } catch (const base::Error&) {
        // A property that fails to read still gets a row, built from nullptr, while a field or
        // constant is left out. The loop goes on in both cases.
        if (kind == Member::Kind::kProperty) infos.push_back(InfoOf(member->name, nullptr, {}));
      }
    }
  }
  return infos;
}

}  // namespace tz
