/*
 * Builds the addresses of files on the resource server and reads the short texts that bundles
 * carry. Both kinds of address start with SystemConfig::RemoteResPath() and escape the name, but
 * GetRemoteResUrl also completes the suffix, lowers the case and adds a time query, whereas
 * VersionedUrl keeps the name as given. For reading, ReadVersion checks the path, FirstText takes
 * the text and closes the bundle, and VersionText trims the result.
 */
#include "launcher/update/resource_files.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>

#include "base/text.h"
#include "core/config/system_config.h"
#include "core/utils/local_time.h"
#include "engine/application.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/device/console.h"

namespace tz {
namespace {

std::string PercentEncoded(std::string_view path) {
  std::string encoded;
  for (const char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~/").find(c) != std::string_view::npos;
    // The cast keeps a byte above 0x7F from being formatted as a negative number: 0xE4 gives %E4.
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

// "yyyymmffhhmmss": the year, the minute (not the month), hundredths, and the 12-hour time.
std::string TimeQuery() {
  using namespace std::chrono_literals;
  // Whole steps of 10 ms, modulo one second: 12.347 s since the epoch is 1234 steps and gives 34.
  const auto hundredths = std::chrono::system_clock::now().time_since_epoch() / 10ms % 100;
  return FormatLocalTime(fmt::format("%Y%M{:02}%I%M%S", hundredths).c_str());
}

}  // namespace

std::string GetRealAbName(std::string_view name) {
  return fmt::format("{}{}", name, name.ends_with(".ab") ? "" : ".ab");
}

std::string GetRemoteResUrl(std::string_view name) {
  return fmt::format("{0}{1}?{2}", SystemConfig::RemoteResPath(),
                     PercentEncoded(base::ToLower(GetRealAbName(name))), TimeQuery());
}

std::string VersionedUrl(std::string_view version, std::string_view name) {
  return fmt::format("{0}v{1}/{2}", SystemConfig::RemoteResPath(), version, PercentEncoded(name));
}

std::string FirstText(const std::shared_ptr<engine::AssetBundle>& bundle) {
  if (!bundle) return {};
  const auto assets = bundle->LoadAllAssets();
  const auto first = assets.empty() ? nullptr : assets.front().As<engine::TextAsset>();
  // The text needs a string of its own before the bundle closes, since the asset may go with it.
  const std::string text = first ? first->text() : "";
  bundle->Unload(true);
  return text;
}

std::string VersionText(const std::shared_ptr<engine::AssetBundle>& bundle) {
  std::string text = base::ReplaceAll(FirstText(bundle), "\n", "");
  // For nothing but white space the search gives npos, and npos + 1 is 0, so the whole text goes.
  text.erase(text.find_last_not_of(" \t\v\f\r") + 1);
  return text;
}

std::string ReadVersion(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string file = engine::Application::ResolvePath(path);
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link counts as present here and fails the
  // next test instead.
  if (!fs::exists(fs::symlink_status(file, ignored))) return {};
  if (!fs::is_regular_file(file, ignored)) {
    // One in the package stays where it is, and reads as none all the same.
    if (file == path)
      engine::Guarded([&] { engine::stored_file::SetAside(file, "it is not a file"); });
    return {};
  }
  return VersionText(engine::AssetBundle::LoadFromFile(file, kLargestIndexFile));
}

}  // namespace tz
