// A map-data asset as a battle loads it from the package: the terrain is built from its cells,
// then a sprite is placed on it, walks, and asks for a path across it.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "assets/loading/asset_loader.h"
#include "base/files.h"
#include "battle/world/adapters/battle_scene_adapt.h"
#include "battle/world/adapters/sprite_control_adapt.h"
#include "battle/world/adapters/terrian_control_adapt.h"
#include "core/config/system_config.h"
#include "engine/assets/bundle_archive.h"
#include "engine/scene/game_object.h"
#include "pack/output.h"
#include "pack/packed_content.h"
#include "support/assets/started_loader.h"
#include "support/battle/map_template.h"
#include "support/fuzz_app.h"
#include "support/pack/content.h"

namespace {

using tz::BattleSceneAdapt;

// The package of a game without assets of its own: its manifests and configuration.
const pack::Files& EmptyPackage() {
  static const test::Content content;
  static const pack::Files files = pack::PackageAssets(pack::PackedContent::Pack(content.path()));
  return files;
}

void Install(std::string_view map) {
  pack::Files files = EmptyPackage();
  files["scenes/config/mapdata/mapdata_7.ab"] =
      engine::WriteBundleArchive({{test::MapFile(7), std::string(map)}});
  const std::filesystem::path folder = engine::Application::streaming_assets_path();
  for (const auto& [name, bytes] : files) {
    std::filesystem::create_directories((folder / name).parent_path());
    base::WriteFile(folder / name, bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzApp app;
  Install(fuzz::Bytes(data, size));
  tz::SystemConfig::Init(base::ReadFile(tz::SystemConfig::SyscfgPath()));
  tz::AssetLoader::Init(engine::GameObject::Create("AssetHost").transform(), true,
                        tz::SystemConfig::OutsideResPath(), nullptr);
  test::FinishLoading(app);

  BattleSceneAdapt::StartGame(100, true);
  const auto map = BattleSceneAdapt::InitMapData(7, 3);
  const auto centre = [](int32_t cell) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(cell * int64_t{1000} + 500, INT32_MIN, INT32_MAX));
  };
  const int32_t from_x = centre(map->start_cell_x), from_y = centre(map->start_cell_y);
  tz::TerrianControlAdapt::GetPath(from_x, from_y, centre(map->end_cell_x), centre(map->end_cell_y),
                                   true);
  try {
    int32_t x, y, z;
    const int32_t sprite =
        tz::SpriteControlAdapt::CreateSprite(0, from_x, from_y, 0, 1000, 1000, 300, 1000, x, y, z);
    for (int frame = 1; frame <= 10; ++frame) {
      tz::SpriteControlAdapt::MoveSprite(sprite, 3000, 2000, 1000, 0, false, x, y, z);
      BattleSceneAdapt::UpdateAll(frame);
    }
  } catch (const std::exception&) {
    // a map without room for a sprite, which the scripts are told of
  }
  BattleSceneAdapt::Destroy();
  BattleSceneAdapt::DestroyGame();
  return 0;
}
