// A map-data asset as a battle loads it from the package: the terrain is built from its cells,
// then a sprite is placed on it, walks, and asks for a path across it.
//
// An input that begins with "{" is the asset's text. Any other spells a map whose text is always
// well formed, so that the terrain sees every kind of grid, cell and building: the two cells that
// a path joins and the grid's size, then up to 256 cells of position, side, type, model and
// building.

#include <fuzzer/FuzzedDataProvider.h>
#include <algorithm>
#include <array>
#include <cstdint>

#include <filesystem>
#include <nlohmann/json.hpp>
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

struct Battle {
  std::string map;
  std::optional<std::array<int32_t, 4>> path;  // from x, y to x, y, in thousandths
};

Battle SpelledBattle(std::string_view input) {
  using nlohmann::json;
  FuzzedDataProvider in(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  const size_t from = in.ConsumeIntegral<uint8_t>(), to = in.ConsumeIntegral<uint8_t>();
  const double size = in.PickValueInArray({1.0, 0.5, 2.0, 0.001, 0.0, -1.0, 1e9});
  const int offset_x = in.ConsumeIntegralInRange(-3, 3),
            offset_y = in.ConsumeIntegralInRange(-3, 3);
  json map = {{"type", "MapData"},
              {"mapId", 7},
              {"cellWidthNum", in.ConsumeIntegralInRange(-1, 40)},
              {"cellLengthNum", in.ConsumeIntegralInRange(-1, 40)},
              {"cellSize", size},
              {"offsetX", offset_x},
              {"offsetY", offset_y},
              {"offsetZ", in.ConsumeIntegralInRange(-3, 3)}};
  json& cells = map["mapCellList"] = json::array();
  const auto types = [&] {
    json list = json::array();
    for (int count = in.ConsumeIntegralInRange(0, 2); count > 0; --count) {
      list.push_back(in.ConsumeIntegralInRange(-1, 6));
    }
    return list;
  };
  while (in.remaining_bytes() > 0 && cells.size() < 256) {
    json cell = {{"x", in.ConsumeIntegralInRange(-2, 41)},
                 {"y", in.ConsumeIntegralInRange(-2, 41)},
                 {"z", in.ConsumeIntegralInRange(-1, 8)},
                 {"header", in.ConsumeIntegral<uint8_t>()},
                 {"type", types()},
                 {"model", in.ConsumeIntegralInRange(0, 4)}};
    if (in.ConsumeBool()) {
      cell["build"] = {{"height", in.ConsumeIntegralInRange(-1, 5)},
                       {"header", in.ConsumeIntegral<uint8_t>()},
                       {"type", types()},
                       {"model", in.ConsumeIntegralInRange(0, 4)}};
    }
    cells.push_back(std::move(cell));
  }
  Battle battle{json{{"components", {map}}}.dump()};
  if (cells.empty()) return battle;
  // From the middle of one cell to the middle of another.
  const auto middle = [&](const json& cell, const char* axis, int offset) {
    const double at = ((cell[axis].get<int>() + 0.5) * size + offset) * 1000;
    return static_cast<int32_t>(std::clamp<double>(at, INT32_MIN, INT32_MAX));
  };
  const json& start = cells[from % cells.size()];
  const json& end = cells[to % cells.size()];
  battle.path = {middle(start, "x", offset_x), middle(start, "y", offset_y),
                 middle(end, "x", offset_x), middle(end, "y", offset_y)};
  return battle;
}

void Install(const std::string& map) {
  pack::Files files = EmptyPackage();
  files["scenes/config/mapdata/mapdata_7.ab"] =
      engine::WriteBundleArchive({{test::MapFile(7), map}});
  const std::filesystem::path folder = engine::Application::streaming_assets_path();
  for (const auto& [name, bytes] : files) {
    std::filesystem::create_directories((folder / name).parent_path());
    base::WriteFile(folder / name, bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Bytes(data, size);
  const Battle battle = input.starts_with('{') ? Battle{std::string(input)} : SpelledBattle(input);
  fuzz::FuzzApp app;
  Install(battle.map);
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
