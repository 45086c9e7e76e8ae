/*
 * Registers the terrain models with the scripts under their Vek.TZ names. A Class call gives the
 * C++ type and its base, and the Doc texts name the script arguments in the order of the C++
 * parameters. CellModel, BuildModel and CellAttachModel have factories, while TerrainModel serves
 * as the base of the first two.
 */
#include "battle/models/terrain/build_model.h"
#include "battle/models/terrain/cell_attach_model.h"
#include "battle/models/terrain/cell_model.h"
#include "script/binding.h"

namespace tz {

using script::Doc;

SCRIPT_BINDINGS(TerrainModels) {
  using script::Defaults;

  bind.Class<TerrainModel, GameItemModel>("Vek.TZ.TerrainModel")
      .Method("Transparent", &TerrainModel::Transparent,
              Doc("Fades the model partly out over 20 frames"))
      .Method("NormalShow", &TerrainModel::NormalShow,
              Doc("Fades the model back in over 20 frames"))
      .Method("Shake", &TerrainModel::Shake, Doc("Sways the model for 0.7 seconds"))
      .Method("Growing", &TerrainModel::Growing,
              Doc("Grows the instance's first child from 0.1 to 0.9 of its height"));

  // The one default stands for the last parameter, so a script may leave out the callback but not
  // the template name. The factory gives the cell a cell-centre anchor, and Translate and
  // StartUpDown do nothing until an anchor of their own kind has replaced it.
  bind.Class<CellModel, TerrainModel>("Vek.TZ.CellModel")
      .Factory(&CellModel::Create, Defaults(nullptr),
               Doc("x, y, z, mapCellSide, strModelTemplate, callback",
                   "A lit terrain cell on its cell's centre; callback() when it arrives"))
      .Property("header", &CellModel::header,
                Doc("The side of a cell-centre anchor; None for other anchors"))
      .Property("lightness", &CellModel::lightness,
                Doc("The light's colour where the model stands"))
      .Method("OnLighting", &CellModel::OnLighting,
              Doc("Shades the corners by the lights; the lighting pass calls it"))
      .Method("Render", &CellModel::Render,
              Doc("curTime, tick", "The frame step, in seconds; the render list calls it"))
      .Method("Translate", &CellModel::Translate,
              Doc("x, y, z, speed", "Glides a cell-transform face anchor, in units a second"))
      .Method("StartUpDown", &CellModel::StartUpDown,
              Doc("speed", "Shakes a cell-shake anchor; the model renders until destroyed"));

  // isHasLight still takes its place before the callback, so a script has to pass a value for it.
  bind.Class<BuildModel, TerrainModel>("Vek.TZ.BuildModel")
      .Factory(&BuildModel::Create, Defaults(nullptr),
               Doc("x, y, z, mapCellSide, strModelTemplate, isHasLight, callback",
                   "A building on the cell; isHasLight is not used; callback() when it arrives"));

  // Has no defaults, so resType must be passed too. Its two fades write the alpha at once, unlike
  // the 20-frame fades of TerrainModel, which is not its base.
  bind.Class<CellAttachModel, GameItemModel>("Vek.TZ.CellAttachModel")
      .Factory(&CellAttachModel::Create,
               Doc("anchor, strModelTemplate, scalex, scaley, scalez, resType",
                   "An attachment on a cell, scaled; resType is not used"))
      .Method("Transparent", &CellAttachModel::Transparent, Doc("Makes the model half transparent"))
      .Method("NormalShow", &CellAttachModel::NormalShow, Doc("Makes the model opaque"));
}

}  // namespace tz
