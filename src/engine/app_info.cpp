/*
 * Reads a JSON file into an AppInfo and throws at the first field that breaks a rule. Three local
 * readers do the checking: one takes optional texts, and the other two build on it with stricter
 * rules for values that go into paths. The braced list at the end calls them in the order of the
 * struct's members, so the two orders must stay matched.
 */
#include "engine/app_info.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace engine {

AppInfo AppInfo::Load(const std::string& path) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(base::ReadFile(path));
  } catch (const nlohmann::json::exception& error) {
    base::Throw("{}: {}", path, error.what());
  }
  if (!json.is_object()) base::Throw("{}: expected an object", path);

  const auto text = [&](const char* field) {
    // An absent field reads as empty text, but one that is present with another type, null
    // included, throws.
    if (!json.contains(field)) return std::string();
    if (!json[field].is_string()) base::Throw("{}: {}: expected a text", path, field);
    return json[field].get<std::string>();
  };
  // These become folder names.
  const auto name = [&](const char* field) {
    std::string value = text(field);
    if (!base::IsContainedName(value) || value.find('/') != std::string::npos) {
      base::Throw("{}: {}: {}", path, field, value.empty() ? "missing" : "not a plain name");
    }
    return value;
  };
  // The data folder's own name, by default: a step such as "." or ".." would name another one.
  constexpr size_t kMostBytes = 255;  // of a folder's name
  const auto identifier = [&] {
    std::string value = text("identifier");
    const auto plain = [](std::string_view step) {
      return !step.empty() && std::ranges::all_of(step, [](char c) {
        // The cast is needed: isalnum is undefined for a negative char, which a byte above 127 can
        // be.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
      });
    };
    if (value.empty()) base::Throw("{}: identifier: missing", path);
    if (value.size() > kMostBytes || !std::ranges::all_of(base::Split(value, "."), plain)) {
      base::Throw(
          "{}: identifier: \"{}\" is not a plain dotted name such as com.example.game: steps of "
          "letters, digits, _ and - between single dots, at most {} bytes",
          path, value.size() > 64 ? value.substr(0, 64) + "..." : value, kMostBytes);
    }
    return value;
  };
  return {identifier(), name("version"), name("resourceVersion"), text("lanServer"),
          text("cloudServer")};
}

}  // namespace engine
