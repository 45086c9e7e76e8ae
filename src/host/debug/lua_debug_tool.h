#pragma once

#include <string>
#include <vector>

#include "script/value.h"

namespace tz {

struct LuaValueInfo {
  bool operator==(const LuaValueInfo&) const = default;

  std::string name;  // "[0]" for an element
  std::string valueType;
  std::string valueStr;
  bool isValue = false;  // whether its members can be listed in turn
};

// Lists what an object holds, for a script debugger.
class LuaDebugTool {
 public:
  // False for booleans, numbers, enumerations and texts.
  static bool checkIsValue(const script::Value& value);

  // A list's elements, or an object's properties and then its fields. The value must belong to an
  // interpreter. Throws for a nil element.
  static std::vector<LuaValueInfo> getUserDataInfo(const script::Value& object);
};

}  // namespace tz
