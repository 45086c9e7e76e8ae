// Writes the seed corpora that come from real content and real traffic:
//   fuzz_seeds SAMPLE_FOLDER OUT_FOLDER
// OUT_FOLDER/<target>/ gets one file a seed, named after what it was made of.

#include <fmt/core.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>
#include "base/files.h"
#include "base/process_state.h"
#include "base/text.h"
#include "engine/assets/bundle_archive.h"

#include "engine/assets/asset_bundle_manifest.h"
#include "net/kcp/endpoint.h"
#include "pack/packed_content.h"
#include "support/asset_input.h"
#include "support/battle/map_template.h"
#include "support/kcp_script.h"
#include "support/pack/media.h"

namespace {

namespace fs = std::filesystem;
using Seeds = std::map<std::string, std::string>;  // bytes by name

// A safe file name for a seed: the path with its slashes turned.
std::string SeedName(std::string_view path) { return base::ReplaceAll(path, "/", "_"); }

Seeds BundleSeeds(const pack::PackedContent& packed) {
  Seeds seeds;
  for (const auto& [name, bytes] : packed.bundles) seeds[SeedName(name)] = bytes;
  seeds["version.ab"] = packed.version_bundle;
  return seeds;
}

// Every file of the packed bundles.
std::vector<engine::BundleEntry> AssetFiles(const pack::PackedContent& packed) {
  std::vector<engine::BundleEntry> files;
  for (const auto& [name, bytes] : packed.bundles) {
    for (engine::BundleEntry& entry : engine::ReadBundleArchive(bytes)) {
      files.push_back(std::move(entry));
    }
  }
  return files;
}

template <size_t count>
Seeds AssetSeeds(const std::vector<engine::BundleEntry>& files,
                 const std::array<std::string_view, count>& endings) {
  Seeds seeds;
  for (const engine::BundleEntry& file : files) {
    for (const std::string_view ending : endings) {
      if (file.file.ends_with(ending)) {
        seeds[SeedName(file.file)] = fuzz::AssetInput<count>::Seed(endings, ending, file.bytes);
      }
    }
  }
  return seeds;
}

// The text of the one file of a bundle.
std::string TextOf(const std::string& bundle) {
  return engine::ReadBundleArchive(bundle).at(0).bytes;
}

Seeds HotUpdateSeeds(const pack::PackedContent& packed, std::string_view target) {
  if (target == "version_file") return {{"version", TextOf(packed.version_bundle)}};
  if (target == "build_manifest") {
    return {{"buildinfo", TextOf(packed.bundles.at(pack::PackedContent::kBuildManifest))}};
  }
  return {{"syscfg.json", '\0' + packed.read_only.at("syscfg.json")}};
}

// What the engine stores: a map of settings in CBOR.
Seeds PreferenceSeeds() {
  const nlohmann::json settings = {{"hok_languageidx", 2},
                                   {"hok_languagedes", "English"},
                                   {"music_volume", 0.8},
                                   {"sound_effect", 1}};
  std::string bytes;
  nlohmann::json::to_cbor(settings, bytes);
  return {{"settings", bytes}};
}

// Two endpoints in a short battle: messages both ways, a lost datagram, a message too long for
// one segment. The seed is what the client's endpoint went through.
Seeds KcpSeeds() {
  using fuzz::KcpScript;
  using tz::kcp::Endpoint;
  std::string script = KcpScript::Start(0xfffff000);  // the clock wraps during the battle
  std::vector<std::string> to_server, to_client;
  Endpoint client(fuzz::kKcpConversation, [&](std::string_view d) { to_server.emplace_back(d); });
  Endpoint server(fuzz::kKcpConversation, [&](std::string_view d) { to_client.emplace_back(d); });

  uint32_t now = 0xfffff000;
  for (int frame = 0; frame < 60; ++frame) {
    if (frame % 7 == 0) {
      const uint16_t size = frame == 21 ? 3000 : 20 + frame;
      client.Send(std::string(size, 'c'));
      script += KcpScript::Send(size);
    }
    if (frame % 5 == 0) server.Send(fmt::format("frame {} of the battle", frame));
    now += 33;
    script += KcpScript::Time(33);
    client.Update(now);
    server.Update(now);
    for (const std::string& datagram : std::exchange(to_server, {})) server.Input(datagram, now);
    while (server.Receive()) {
    }
    for (const std::string& datagram : std::exchange(to_client, {})) {
      if (frame == 10) continue;  // lost on the way
      script += KcpScript::Datagram(datagram);
      client.Input(datagram, now);
    }
    while (client.Receive()) {
    }
  }
  return {{"battle", script}};
}

// Texts at the sizes that a seed of real content never reaches: nesting deep enough to exhaust a
// recursive reader's stack, one line of 60 KiB, and tens of thousands of entries.
std::string Repeated(std::string_view part, size_t count) {
  std::string text;
  text.reserve(part.size() * count);
  for (size_t i = 0; i < count; ++i) text += part;
  return text;
}

std::string DeepJson(size_t depth) { return Repeated("[", depth) + Repeated("]", depth); }

std::string DeepObject(size_t depth) {
  return Repeated("{\"a\":", depth) + "1" + Repeated("}", depth);
}

std::string ManyEntries(size_t count) {
  std::string text = "{";
  for (size_t i = 0; i < count; ++i) text += fmt::format("{}\"k{}\":{}", i ? "," : "", i, i);
  return text + "}";
}

void AddLargeJson(Seeds& seeds, std::string_view prefix) {
  seeds["deep_array"] = std::string(prefix) + DeepJson(30000);
  seeds["deep_object"] = std::string(prefix) + DeepObject(10000);
  seeds["long_string"] = std::string(prefix) + "{\"a\":\"" + std::string(60000, 'x') + "\"}";
  seeds["many_keys"] = std::string(prefix) + ManyEntries(5000);
}

// A flat map, as the store writes it, but large: deep nesting is another mend's seed.
std::string ManyPreferences() {
  nlohmann::json settings = nlohmann::json::object();
  for (int i = 0; i < 3000; ++i) settings[fmt::format("key{}", i)] = i;
  settings["long"] = std::string(30000, 'v');
  std::string bytes;
  nlohmann::json::to_cbor(settings, bytes);
  return bytes;
}

// Streams past the cap on what one update reads, and many bodies, one of which the handler closes
// the channel at.
Seeds TcpSeeds() {
  const std::string full = "\xff\xff" + std::string(65535, 'b');
  const std::string small = std::string("\0\x0a", 2) + std::string(10, 's');
  return {{"over_the_cap", std::string(3, '\0') + Repeated(full, 19)},
          {"close_among_many", "\x01\x05\x00" + Repeated(small, 10000)},
          {"reconnect_among_many", "\x02\x00\x10" + Repeated(small, 10000)}};
}

// Six files, one large, in the update target's form.
Seeds UpdateSeeds() {
  std::string input(1, '\0');
  for (int i = 0; i < 6; ++i) {
    const std::string name = fmt::format("Folder{}/file{}.ab", i % 2, i);
    const std::string body(i == 0 ? 60000 : 100 * i, static_cast<char>('a' + i));
    input += static_cast<char>(name.size()) + name;
    input += {static_cast<char>(body.size() & 0xff), static_cast<char>(body.size() >> 8)};
    input += body + '\0';
  }
  return {{"six_files", input}};
}

void Write(const fs::path& folder, const Seeds& seeds) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : seeds) base::WriteFile(folder / name, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fuzz_seeds SAMPLE_FOLDER OUT_FOLDER\n";
    return 2;
  }
  const fs::path out = argv[2];
  try {
    const base::ProcessScope scope;
    const pack::PackedContent packed = pack::PackedContent::Pack(argv[1]);
    const std::vector<engine::BundleEntry> files = AssetFiles(packed);
    Write(out / "bundle_archive", BundleSeeds(packed));
    Seeds json = AssetSeeds(files, fuzz::kJsonEndings);
    AddLargeJson(json, std::string(1, '\0'));
    Write(out / "asset_json", json);
    Seeds media = AssetSeeds(files, fuzz::kMediaEndings);
    media["tone.wav"] = fuzz::AssetInput<5>::Seed(fuzz::kMediaEndings, ".wav", test::Wav(0.05f, 2));
    Write(out / "asset_media", media);
    const std::string manifest = std::string(engine::AssetBundleManifest::kObjectName) +
                                 std::string(engine::AssetBundleManifest::kEnding);
    Seeds manifests;
    for (const engine::BundleEntry& file : files) {
      if (file.file.ends_with(manifest)) manifests[SeedName(file.file)] = file.bytes;
    }
    Write(out / "bundle_manifest", manifests);
    Seeds version = HotUpdateSeeds(packed, "version_file");
    version["long_line"] = "1.0." + std::string(60000, '9');
    Write(out / "version_file", version);
    Seeds build = HotUpdateSeeds(packed, "build_manifest");
    build["many_files"] =
        Repeated("Scenes/a.ab|0123456789abcdef|0123456789abcdef0123456789abcdef|9\n", 1000);
    build["long_line"] = std::string(60000, 'a') + "|h|m|1\n";
    Write(out / "build_manifest", build);
    Seeds config = HotUpdateSeeds(packed, "config_files");
    for (const char kind : {'\0', '\1', '\2'}) {
      Seeds large;
      AddLargeJson(large, std::string(1, kind));
      for (const auto& [name, bytes] : large) config[fmt::format("{}_{}", name, int{kind})] = bytes;
    }
    Write(out / "config_files", config);
    Seeds language, maps;
    for (const engine::BundleEntry& file : files) {
      if (file.file.starts_with("Language/")) language[SeedName(file.file)] = file.bytes;
      if (file.file.starts_with("Scenes/Config/MapData/")) maps[SeedName(file.file)] = file.bytes;
    }
    language["many_lines"] = Repeated("source&&translation\n", 3000);
    language["long_line"] = std::string(30000, 's') + "&&" + std::string(30000, 't');
    Write(out / "language", language);
    // Small maps too, whose mutations stay maps more often than those of a large one.
    maps["slopes_and_buildings"] = test::MapTemplate({"0000", "0B0x", "0>1.", "00^0"});
    maps["flat"] = test::MapTemplate(test::FlatSketch(3, 2), 0.5f, {1, 0, -1});
    Write(out / "map_data", maps);
    Seeds preferences = PreferenceSeeds();
    preferences["many_keys"] = ManyPreferences();
    Write(out / "preferences", preferences);
    Write(out / "kcp_endpoint", KcpSeeds());
    // Markup: many tags, nested ones, one long word. The rich label's first byte expands them all.
    const Seeds markup = {
        {"many_tags", Repeated("<a href=1>x</a><img src=a scale=1. size=24 click=x />#01 ", 1000)},
        {"nested", Repeated("<b><i><size=30><color=#ff0000>", 2000) + "x" +
                       Repeated("</color></size></i></b>", 2000)},
        {"long_word", std::string(60000, 'w')}};
    Write(out / "tag_patterns", markup);
    Seeds rich_text;
    for (const auto& [name, bytes] : markup) rich_text[name] = '\7' + bytes;
    Write(out / "rich_text", rich_text);
    Write(out / "script_parsers", {{"many_numbers", "," + Repeated("12345,", 10000) + "1"},
                                   {"long_number", "," + std::string(60000, '9')}});
    const std::string app = R"({"identifier": "a", "version": "1", "resourceVersion": "1", )";
    Write(out / "app_json",
          {{"deep", app + R"("x": )" + DeepJson(30000) + "}"},
           {"long_name", R"({"identifier": ")" + std::string(60000, 'a') + "\"}"}});
    Write(
        out / "sdk_messages",
        {{"deep", std::string(1, '\0') + R"({"code": 104, "x": )" + DeepJson(30000) + "}"},
         {"many_keys", std::string(1, '\0') + R"({"code": 104, "x": )" + ManyEntries(5000) + "}"}});
    Write(out / "tcp_stream", TcpSeeds());
    Write(out / "icmp_reply", {{"large_reply", "\x01\x60\xea" + std::string(60000, '\0')}});
    Write(out / "chat_datagrams", {{"full", Repeated("\xdc\x05" + std::string(1500, 'c'), 16)}});
    Write(out / "update_install", UpdateSeeds());
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "fuzz_seeds: " << error.what() << '\n';
    return 1;
  }
}
