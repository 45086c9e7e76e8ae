#pragma once

#include <optional>

#include "battle/models/game_item_model.h"
#include "battle/models/skill_area/sector_shape.h"
#include "battle/view/anchors/sprite_skill_area_anchor.h"

namespace tz {

// Shows on the ground where a skill that is being aimed will strike. It takes its aim through a
// SpriteSkillAreaAnchor, and ignores input under any other.
class SpriteSkillAreaModel final : public GameItemModel {
 public:
  // Points on the ground: the scene's x and z in thousandths, as x and y.
  using Path = SpriteSkillAreaAnchor::Path;

  SpriteSkillAreaModel(AnchorPtr anchor, SkillAreaType type)
      : GameItemModel(std::move(anchor)), type_(type) {}
  static std::shared_ptr<SpriteSkillAreaModel> Create(AnchorPtr anchor, const std::string& name,
                                                      int type, float radius, float length,
                                                      float spread);

  // `radius` is the reach, and `length` the rectangle's at rest. `spread` is the inner radius, half
  // the rectangle's or the line's width, or the sector's opening in thousands of degrees. Leaves
  // the indicator blue and hidden, as its arrival does.
  void SetSkillArea(float radius, float length, float spread);

  // The aim, in units of the reach. `paths` are a sector's obstacle cells or a rebound's path; a
  // rectangle stretches to the second of them.
  void MoveInput(float x, float y, std::optional<Path> paths);
  void SetJoyInput(int x, int y);
  void SetIsMoveState(bool moving);

  void SelectColor();
  void YellowColor();
  void CancelColor();

  void ShowModel() override;
  void HideModel() override;
  void Destroy() override;

 private:
  void OnInstanceArrived() override;
  void SetUp();
  void ApplySize();
  void Tint(engine::Color color);
  void DrawSector(const Path& obstacles);
  void StretchRectangle(const Path& paths);
  void StartUnderModel(Path& path) const;

  const SkillAreaType type_;
  float radius_ = 0;
  float length_ = 0;
  float spread_ = 0;
  std::optional<engine::Color> tint_;
  engine::Handle<engine::LineRenderer> line_;
  SectorShape sector_;
};

}  // namespace tz
