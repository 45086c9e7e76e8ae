#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tz {

// The folder of installed updates, whose files hide the package's. Failures throw.
//
// An update replaces files one by one under the old record, so while it runs the cache carries a
// mark. Only the same update can make a marked cache whole again.
class ResourceCache {
 public:
  static constexpr char kUnfinishedMark[] = "unfinished.txt";

  static std::string PathOf(std::string_view name);

  // The version of an update that was cut short, if any. A mark naming the recorded version is
  // left from an update that was whole, and goes.
  static std::optional<std::string> UnfinishedVersion();

  // Moves a file of that version into place with one rename, and records it with its digest.
  static void Install(const std::string& from, std::string_view name, std::string_view version,
                      std::string_view md5);

  // Ends an update: the record of the installed files first, then the manifest, the version last.
  static void Record(std::string_view manifest_bundle, std::string_view version_bundle);

  static void Delete();
};

}  // namespace tz
