/*
 * Makes the same kind of asset from ".txt" and ".bytes" files and keeps the bytes as they came;
 * only text() looks for a byte order mark.
 */
#include "engine/assets/text_asset.h"

#include "engine/assets/asset_kind.h"
#include "engine/object/type_builder.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Unchanged(std::string bytes) { return bytes; }
Object& MakeText(std::string bytes) { return New<TextAsset>(std::move(bytes)); }

const AssetKind kText(".txt", &Unchanged, &MakeText);
const AssetKind kBytes(".bytes", &Unchanged, &MakeText);

}  // namespace

ENGINE_TYPE(TextAsset, "Engine.TextAsset") {}

std::string TextAsset::text() const {
  // The mark takes three bytes, so a file of five that begins with it gives a text of two.
  return bytes_.substr(bytes_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

void TextAsset::CopyStateFrom(const Object& original) {
  bytes_ = static_cast<const TextAsset&>(original).bytes_;
}

}  // namespace engine
