#include "engine/assets/asset_kind.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "base/error.h"
#include "engine/assets/asset_file.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// A level of a template is an object and its list of children; the rest is room for fields.
constexpr int kMaxJsonDepth = 2 * Transform::kMaxDepth + 64;

std::vector<const AssetKind*>& Registered() {
  static std::vector<const AssetKind*> kinds;
  return kinds;
}

// The parser itself does not recurse, but those who read its result do.
void CheckDepth(const nlohmann::json& json, int depth) {
  if (!json.is_structured()) return;
  if (depth > kMaxJsonDepth) base::Throw("nested more than {} levels deep", kMaxJsonDepth);
  for (const nlohmann::json& inner : json) CheckDepth(inner, depth + 1);
}

nlohmann::json Parse(const std::string& text) {
  try {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    CheckDepth(json, 1);
    return json;
  } catch (const nlohmann::json::exception& error) {
    const std::string_view message = error.what();  // "[the library's code] the problem"
    base::Throw("{}", message.substr(message.find(' ') + 1));
  }
}

}  // namespace

AssetKind::AssetKind(std::string_view ending, Decoder decode)
    : ending_(ending), decode_(std::move(decode)) {
  Registered().push_back(this);
}

AssetKind::AssetKind(std::string_view ending, Reader read, const Type* type)
    : AssetKind(ending, Decoder([read](const std::string& text) -> Maker {
                  return [json = Parse(text), read](AssetReading& reading) {
                    reading.document = &json;
                    return &read(JsonValue(json, reading));
                  };
                })) {
  read_ = read;
  type_ = type;
}

AssetKind::Reader AssetKind::ReaderOf(const Type& type) {
  for (const AssetKind* const kind : Registered()) {
    if (kind->type_ == &type) return kind->read_;
  }
  return nullptr;
}

const AssetKind* AssetKind::Of(std::string_view file) {
  for (const AssetKind* const kind : Registered()) {
    if (file.ends_with(kind->ending_)) return kind;
  }
  return nullptr;
}

}  // namespace engine
