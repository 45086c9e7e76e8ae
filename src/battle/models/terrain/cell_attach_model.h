#pragma once

#include "battle/models/game_item_model.h"

namespace tz {

// An ornament on the terrain. It is lit in one colour once the scripts register it with the
// lighting. Its particle systems are neither lit nor faded.
class CellAttachModel final : public GameItemModel {
 public:
  CellAttachModel(AnchorPtr anchor, engine::Vector3 scale)
      : GameItemModel(std::move(anchor), /*optimize=*/true), scale_(scale) {}
  // `res_type` has no effect: the template is always an ADH.
  static std::shared_ptr<CellAttachModel> Create(AnchorPtr anchor, const std::string& name,
                                                 float scale_x, float scale_y, float scale_z,
                                                 int res_type);

  void Transparent() { renderers().SetFloat("_Alpha", 0.5f); }
  void NormalShow() { renderers().SetFloat("_Alpha", 1); }

  void OnLighting() override;
  void Destroy() override;

 private:
  void OnInstanceArrived() override;

  engine::Vector3 scale_;
};

}  // namespace tz
