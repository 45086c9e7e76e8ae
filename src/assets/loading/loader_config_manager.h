#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"

namespace tz {

// The dependency manifest. Without one, as in editor mode, every list is empty.
class LoaderConfigManager {
 public:
  using Names = std::vector<std::string>;

  // Calls back whether or not the manifest could be read.
  static void Init(const std::string& manifest_name, base::Action callback);

  static const Names& GetAllAb();
  static const Names& GetDirectDepends(std::string_view ab_name);

  // All that a bundle needs, directly or not; each comes after all that it needs itself.
  static const Names& GetDepends(std::string_view ab_name);
  static const Names& GetAbDepends(std::string_view ab_name) { return GetDepends(ab_name); }

  // Appends those and then the bundle itself, each unless the list has it.
  static void DeepDepends(const std::string& ab_name, Names& list);

  // Puts the player's language in the place of "Jianti" in the names of language bundles.
  static Names& GetLanguageDepends(Names& ab_names);
};

}  // namespace tz
