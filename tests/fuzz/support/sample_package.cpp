/*
 * Packs the sample content once into a temporary folder, then restarts each caller's application
 * on that package. The order matters: the settings file is read after the restart, and the loader
 * takes its outside resource path from those settings.
 */
#include "support/sample_package.h"

#include "assets/loading/asset_loader.h"
#include "base/files.h"
#include "core/config/system_config.h"
#include "engine/scene/game_object.h"
#include "pack/output.h"
#include "pack/packed_content.h"
#include "support/assets/started_loader.h"
#include "support/base/temp_dir.h"
#include "support/pack/content.h"
#include "ui/core/game_ui_agent.h"

namespace fuzz {
namespace {

// Packing needs a running application, so the first caller's does it.
std::filesystem::path SamplePackage() {
  // Declared before the flag below, so the folder exists by the time the packing writes into it.
  static const test::TempDir folder;
  static const bool packed = [] {
    test::Content content;
    pack::WritePackage(pack::PackedContent::Pack(content.Sample().path()), folder / "package");
    return true;
  }();
  // Reading the flag ties the path to a finished write.
  return packed ? folder / "package" : std::filesystem::path();
}

}  // namespace

void StartSampleLoader(FuzzApp& app) {
  app.options.data_path = SamplePackage();
  app.Restart();
  tz::SystemConfig::Init(base::ReadFile(tz::SystemConfig::SyscfgPath()));
  tz::AssetLoader::Init(engine::GameObject::Create("AssetHost").transform(), true,
                        tz::SystemConfig::OutsideResPath(), nullptr);
  tz::GameUIAgent::InitLoadProxy(&tz::AssetLoader::UILoaderUITexture,
                                 &tz::AssetLoader::UILoaderTemplate);
  test::FinishLoading(app);
}

}  // namespace fuzz
