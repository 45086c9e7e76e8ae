/*
 * Writes a content folder file by file, runs it through the packer, and installs, publishes or
 * loads the result. The writing methods change only the temporary folder and return the object, so
 * calls can be chained. Install, Publish and Load each pack the folder afresh, so they see
 * whatever was written before them. Load takes the bundles from memory, which is how Template and
 * Spawn get their objects without a package.
 */
#include "support/pack/content.h"

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/application.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/asset_file.h"
#include "engine/scene/instantiate.h"
#include "pack/output.h"
#include "support/base/paths.h"

namespace test {
namespace {

using engine::AssetBundle;
using engine::Handle;

// Returns only the first asset, so it suits bundles made for a single one.
Handle<engine::Object> LoadFirstObject(const pack::PackedContent& packed,
                                       const std::string& bundle) {
  return AssetBundle::LoadFromMemory(packed.bundles.at(bundle), bundle)->LoadAllAssets().at(0);
}

}  // namespace

Content::Content() { App("1.0.0").ReadOnly("syscfg.json", "{}"); }

Content& Content::File(std::string_view file, std::string_view bytes) {
  dir_.Write(file, bytes);
  return *this;
}

Content& Content::Asset(std::string_view file, std::string_view bytes) {
  return File(fmt::format("bundles/{}", file), bytes);
}

Content& Content::Script(std::string_view file, std::string_view source) {
  return File(fmt::format("scripts/{}", file), source);
}

Content& Content::ReadOnly(std::string_view file, std::string_view bytes) {
  return File(fmt::format("readonly/{}", file), bytes);
}

Content& Content::App(std::string_view resource_version, std::string_view lan_server) {
  // Doubled braces stand for single ones in fmt. Both arguments go in without JSON escaping, so
  // they must not contain quotes.
  return File("app.json", fmt::format(R"({{"identifier": "com.example.test", "version": "1.0.0",
      "resourceVersion": "{}", "lanServer": "{}", "cloudServer": "https://127.0.0.1:1/"}})",
                                      resource_version, lan_server));
}

Content& Content::Sample() {
  using enum std::filesystem::copy_options;
  // Replaces files of the same name that were written earlier and leaves the others, so a test's
  // own changes to the sample belong after this call.
  std::filesystem::copy(SourceDir() / "sample", dir_.path(), recursive | overwrite_existing);
  return *this;
}

Content& Content::Install() {
  const pack::PackedContent packed = pack::PackedContent::Pack(path());
  const std::filesystem::path package = engine::Application::data_path();
  for (const auto& [name, bytes] : pack::PackageAssets(packed)) {
    const std::filesystem::path file = package / "assets" / name;
    // A name can include folders, so the parent is created for each file.
    std::filesystem::create_directories(file.parent_path());
    base::WriteFile(file, bytes);
  }
  base::WriteFile(package / "app.json", packed.app_json);
  return *this;
}

Content& Content::Publish(const std::string& folder) {
  pack::Publish(pack::PackedContent::Pack(path()), folder);
  return *this;
}

Handle<engine::Object> Content::Load(std::string_view file) {
  const pack::PackedContent packed = pack::PackedContent::Pack(path());
  const std::string bundle = base::ToLower(engine::AssetFile::WithoutEnding(file)) + ".ab";
  const auto manifest = LoadFirstObject(packed, pack::PackedContent::kDependencyManifest)
                            .As<engine::AssetBundleManifest>();
  // The returned objects are not needed here. The loads are made so that the asset's references
  // have their targets when its own bundle is loaded last.
  for (const std::string& other : manifest->GetAllDependencies(bundle))
    LoadFirstObject(packed, other);
  // Each Load brings in a manifest of its own, which would otherwise be left behind.
  engine::DestroyImmediate(manifest);
  return LoadFirstObject(packed, bundle);
}

engine::GameObject& Content::Template(std::string_view json) {
  constexpr char kFile[] = "Template.template.json";
  return Asset(kFile, json).Load<engine::GameObject>(kFile);
}

// The Content ends with this statement. The template it returns was loaded from packed bytes in
// memory and is not a part of it.
engine::GameObject& Template(std::string_view json) { return Content().Template(json); }

engine::GameObject& Spawn(std::string_view json, const Handle<engine::Transform>& parent) {
  engine::GameObject& copy = engine::Instantiate(Template(json), parent);
  // The two flags make bad JSON throw and allow comments in it. Without a "name", the copy is
  // called "Template".
  copy.set_name(nlohmann::json::parse(json, nullptr, true, true).value("name", "Template"));
  return copy;
}

}  // namespace test
