#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/device/stored_file.h"

namespace engine {
class AssetBundle;
}

// Names, addresses and contents of the files that the launcher reads.
namespace tz {

inline constexpr char kVersionFile[] = "version.ab";
inline constexpr char kBuildInfoFile[] = "buildinfo.ab";
inline constexpr char kDependencyFile[] = "resoutput.ab";

// These three have no listed size.
inline constexpr int kLargestIndexFile = engine::stored_file::kIndexBytes;

// The name, with ".ab" unless it has that.
std::string GetRealAbName(std::string_view name);

// On the resource server, with the time as a query so that no cache answers.
std::string GetRemoteResUrl(std::string_view name);

// A file of one version on the resource server, by its name as the build manifest has it.
std::string VersionedUrl(std::string_view version, std::string_view name);

// The text of a bundle's first asset; empty without a bundle or such a text. Closes the bundle.
std::string FirstText(const std::shared_ptr<engine::AssetBundle>& bundle);

// The same without its line feeds and trailing white space.
std::string VersionText(const std::shared_ptr<engine::AssetBundle>& bundle);

// The version text of a version file, which may lie in the package; empty when there is none.
std::string ReadVersion(const std::string& path);

}  // namespace tz
