// The hot update after its manifest, as the launcher runs it against a resource server on
// loopback: the listed files are fetched into the download folder, checked and moved into the
// cache, the version is recorded last, and the next start finds what the first one left, mark and
// all. An update ends with every listed file in the cache exactly as served and the server's
// version recorded, or else with the old version still recorded; the next start never asks for an
// update that was whole; nothing is written outside the application's folders.
//
// The input is a byte of flags, up to six files, and then the rest:
//   flags  bit 0: the rest is the dependency manifest, in place of a sound one
//          bit 1: a mark is stored before the next start, and bits 2-3 choose its text
//   file   name length:1, name, body length:2 (least significant first), body, then a byte that
//          says how the manifest lists it: 0 its digest, 1 no digest, 2 a wrong digest; plus 4,
//          half its size

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "base/files.h"
#include "core/config/system_config.h"
#include "core/io/md5_util.h"
#include "engine/assets/bundle_archive.h"
#include "launcher/screens/update_confirm_view.h"
#include "launcher/update/build_info.h"
#include "launcher/update/http_download.h"
#include "launcher/update/resource_cache.h"
#include "launcher/update/update_manager.h"
#include "pack/packed_content.h"
#include "support/engine/http_server.h"
#include "support/fuzz_app.h"
#include "support/pack/content.h"

namespace {

namespace fs = std::filesystem;
using tz::ResourceCache;
using Reply = test::HttpServer::Reply;

const std::string kRemote = "/static/debug/android/";
const std::string kSyscfg = R"({"AppType": 1})";  // a debug build, which asks the lan server

std::string TextBundle(std::string text) {
  return engine::WriteBundleArchive({{"text.txt", std::move(text)}});
}

// A dependency manifest as the packer makes it.
std::string SoundDependencies() {
  static const std::string bundle = [] {
    const fuzz::FuzzApp app;
    test::Content content;
    content.Asset("Data/a.bytes", "a");
    return pack::PackedContent::Pack(content.path())
        .bundles.at(pack::PackedContent::kDependencyManifest);
  }();
  return bundle;
}

struct File {
  std::string name;
  std::string body;
  uint8_t listing = 0;
};

// Names stay within what an address carries as it stands.
std::string Name(std::string_view bytes) {
  std::string name;
  for (const char c : bytes) {
    if (c > ' ' && c < 127 && std::string_view("|?#%\\").find(c) == std::string_view::npos) {
      name += c;
    }
  }
  return name;
}

std::string Manifest(const std::vector<File>& files) {
  std::string text;
  for (const File& file : files) {
    std::string md5 = tz::Md5Util::FormatMd5(tz::Md5Util::CreateMd5(file.body));
    if (file.listing % 4 == 1) md5 = "-";
    if (file.listing % 4 == 2)
      md5 = tz::Md5Util::FormatMd5(tz::Md5Util::CreateMd5(file.body + "!"));
    const size_t size = file.listing & 4 ? file.body.size() / 2 : file.body.size();
    text += fmt::format("{}|h|{}|{}\n", file.name, md5, size);
  }
  return text;
}

// How a start of the launcher ended.
enum class End { kEntered, kRefused, kAsked };

class Launch {
 public:
  explicit Launch(fuzz::FuzzApp& app) : app_(app) {}

  End Run() {
    bool entered = false, asked = false;
    // The launcher's downloads run on its own component, as they do on the shell's.
    tz::HttpDownload::Instance().Init(&tz::UpdateManager::Instance());
    tz::UpdateManager::Instance().OnStart([&] { entered = true; },
                                          [&](const std::string&) { asked = true; }, nullptr);
    // The dialog's instance goes with each answer.
    const auto asking = [] { return tz::UpdateConfirmView::Instance().IsOpen(); };
    for (bool answered = false;;) {
      if (!app_.RunUntil([&] { return entered || asking(); }, 8)) std::abort();  // hung
      if (entered) return asked ? End::kAsked : End::kEntered;
      if (!asked || answered) return End::kRefused;  // the server or a file failed
      answered = true;
      tz::UpdateConfirmView::OnClickBtn(true);
    }
  }

 private:
  fuzz::FuzzApp& app_;
};

// Every file of the folder and below it, by path.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (!entry.is_directory()) files.push_back(entry.path());
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t flags = data[0];
  std::string_view input = fuzz::Bytes(data + 1, size - 1);
  std::vector<File> files;
  while (files.size() < 6 && input.size() >= 4) {
    const size_t name_size = std::min<size_t>(static_cast<uint8_t>(input[0]), input.size() - 1);
    File file{Name(input.substr(1, name_size))};
    input.remove_prefix(1 + name_size);
    if (input.size() < 3) break;
    const size_t body_size = std::min<size_t>(
        static_cast<uint8_t>(input[0]) | static_cast<uint8_t>(input[1]) << 8, input.size() - 3);
    file.body = input.substr(2, body_size);
    file.listing = static_cast<uint8_t>(input[2 + body_size]);
    input.remove_prefix(3 + body_size);
    files.push_back(std::move(file));
  }
  const std::string dependencies = flags & 1 ? std::string(input) : SoundDependencies();
  const std::string manifest_text = Manifest(files);
  tz::BuildManifest manifest;
  try {
    manifest = tz::GetBuildInfo(manifest_text);
  } catch (const std::exception&) {
    return 0;  // refused before the download, which is another target's part
  }
  if (manifest.empty()) return 0;
  std::map<std::string, std::string> body_of;
  for (const File& file : files) body_of[file.name] = file.body;

  const std::string old_version = TextBundle("1.0.0");
  const std::string new_version = TextBundle("1.0.1");
  const std::string manifest_bundle = TextBundle(manifest_text);
  test::HttpServer server;
  server.Serve(kRemote + "version.ab", Reply{.body = new_version});
  server.Serve(kRemote + "v1.0.1/buildinfo.ab", Reply{.body = manifest_bundle});
  server.Serve(kRemote + "v1.0.1/resoutput.ab", Reply{.body = dependencies});
  for (const auto& [name, body] : body_of)
    server.Serve(kRemote + "v1.0.1/" + name, Reply{.body = body});

  fuzz::FuzzApp app;
  app.options.info.lan_server = server.Url();
  app.Restart();
  tz::SystemConfig::Init(kSyscfg);
  fs::create_directories(ResourceCache::PathOf(""));
  base::WriteFile(ResourceCache::PathOf("version.ab"), old_version);
  base::WriteFile(ResourceCache::PathOf("buildinfo.ab"), TextBundle(""));

  // Whole, or not recorded at all. A later start may have dropped the cache, version and all.
  const auto check = [&](End end, bool first) {
    const std::string version_file = ResourceCache::PathOf("version.ab");
    const std::string recorded = fs::exists(version_file) ? base::ReadFile(version_file) : "";
    if (end == End::kRefused) {
      if (first ? recorded != old_version : recorded == new_version) std::abort();
      return;
    }
    if (recorded != new_version) std::abort();
    if (base::ReadFile(ResourceCache::PathOf("buildinfo.ab")) != manifest_bundle) std::abort();
    if (fs::exists(ResourceCache::PathOf(ResourceCache::kUnfinishedMark))) std::abort();
    for (const tz::BuildInfo& file : manifest) {
      if (base::ReadFile(ResourceCache::PathOf(file.Name)) != body_of.at(file.Name)) std::abort();
    }
    if (!FilesBelow(tz::SystemConfig::DownPath()).empty()) std::abort();
  };
  const End first = Launch(app).Run();
  if (first == End::kEntered) std::abort();  // every file was new, so it asks
  check(first, true);

  if (flags & 2) {
    const char* const marks[] = {"1.0.1", "1.0.0", "", "9.9.9"};
    base::WriteFile(ResourceCache::PathOf(ResourceCache::kUnfinishedMark), marks[flags >> 2 & 3]);
  }
  app.Restart();
  tz::SystemConfig::Init(kSyscfg);
  const End next = Launch(app).Run();
  if (first == End::kAsked && !(flags & 2) && next != End::kEntered) std::abort();
  check(next, false);

  for (const fs::path& file : FilesBelow(app.dir().path())) {
    const fs::path inside = file.lexically_relative(app.dir().path());
    if (*inside.begin() != "data" && *inside.begin() != "package") std::abort();
  }
  return 0;
}
