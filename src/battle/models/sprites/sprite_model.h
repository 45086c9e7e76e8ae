#pragma once

#include <optional>
#include <vector>

#include "battle/models/game_item_model.h"
#include "battle/models/shading/ramp.h"
#include "battle/models/sprites/ice_coat.h"
#include "battle/models/sprites/tint_stack.h"
#include "battle/models/sprites/upper_body_turn.h"

namespace tz {

// A character of the battle. Besides the one sequence of every model it runs one for each animator
// layer, so that the legs can run while the upper body attacks, and it shows the character's state
// through its shader (sprite_model_looks.cpp). Nothing here acts before the instance has arrived.
class SpriteModel final : public GameItemModel {
 public:
  using GameItemModel::GameItemModel;
  static std::shared_ptr<SpriteModel> Create(AnchorPtr anchor, const std::string& name,
                                             base::Action on_loaded = nullptr);

  // A heading other than (0, 0) turns the upper body until an item ends. `speed` is not used.
  void StartSpriteActive(std::string active, int layer = 0, float header_x = 0, float header_y = 0,
                         float speed = 1);
  void StopSpriteActive(int layer);
  void StopAllSpriteActive();
  void SpeedSpriteActive(float rate);
  // By name alone: it stays true after the items have finished.
  bool IsSpriteActiving(const std::optional<std::string>& active, int layer) const;

  void ModelLocalPosition(float x, float y, float z) override;  // of the instance's first child

  // These write nothing until one of the operations below them has looked the renderers up.
  void SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  void ResetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  void GetCurrentColor(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const;
  void Crazed();
  void UnCrazed();
  void SetAlpha(int alpha);  // 255 is opaque

  void NormalShow();
  bool NormalHide();  // false without an instance
  void ShowNow();
  void Stealth();
  void DeathDisappear();
  void BeAttack();
  // Also halts the layers' sequences. A model loads one material, whatever later calls name.
  void Frozen(const std::string& material_name);
  void Unfreeze();

  void Render(float cur_time, float tick) override;
  void LateUpdate() override;
  void Destroy() override;

 private:
  struct Layer {
    int number;
    std::shared_ptr<ActiveSequence> sequence;
  };

  void OnInstanceArrived() override;
  void OnGivingBack() override;

  std::shared_ptr<ActiveSequence> FindLayer(int number) const;
  template <class Visit>
  void ForEachLayer(Visit visit);

  bool LookUpRenderers();  // false without an instance
  void StartRamp(Ramp& ramp, std::string_view key_prefix, float delay, int count, Ramp::Step step);
  void Show(float alpha);
  void Fade(float alpha);
  void ShakeAside();
  void EndHit();
  void ReceiveIce(const std::shared_ptr<AssetVo>& asset);
  void Freeze();
  void ResetLooks();

  std::vector<Layer> layers_;  // in the order of their first use
  UpperBodyTurn turn_;

  TintStack tints_;
  bool crazed_ = false;
  float shake_side_ = 1;
  Ramp show_ramp_, hide_ramp_, stealth_ramp_, death_ramp_, hit_ramp_;
  IceCoat ice_;
  bool ice_wanted_ = false;
  bool ice_loading_ = false;
};

}  // namespace tz
