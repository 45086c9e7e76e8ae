#include "battle/models/terrain/build_model.h"
#include "battle/models/terrain/cell_attach_model.h"
#include "battle/models/terrain/cell_model.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(TerrainModels) {
  using script::Defaults;

  bind.Class<TerrainModel, GameItemModel>("Vek.TZ.TerrainModel")
      .Method("Transparent", &TerrainModel::Transparent)
      .Method("NormalShow", &TerrainModel::NormalShow)
      .Method("Shake", &TerrainModel::Shake)
      .Method("Growing", &TerrainModel::Growing);

  bind.Class<CellModel, TerrainModel>("Vek.TZ.CellModel")
      .Factory(&CellModel::Create, Defaults(nullptr))
      .Property("header", &CellModel::header)
      .Property("lightness", &CellModel::lightness)
      .Method("OnLighting", &CellModel::OnLighting)
      .Method("Render", &CellModel::Render)
      .Method("Translate", &CellModel::Translate)
      .Method("StartUpDown", &CellModel::StartUpDown);

  bind.Class<BuildModel, TerrainModel>("Vek.TZ.BuildModel")
      .Factory(&BuildModel::Create, Defaults(nullptr));

  bind.Class<CellAttachModel, GameItemModel>("Vek.TZ.CellAttachModel")
      .Factory(&CellAttachModel::Create)
      .Method("Transparent", &CellAttachModel::Transparent)
      .Method("NormalShow", &CellAttachModel::NormalShow);
}

}  // namespace tz
