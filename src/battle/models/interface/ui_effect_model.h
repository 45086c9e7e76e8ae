#pragma once

#include <optional>

#include "battle/models/game_item_model.h"

namespace tz {

// An effect inside the interface, hidden until it is shown. What is set before the instance
// arrives is applied then; tweens asked for before are dropped.
class UIEffectModel final : public GameItemModel {
 public:
  explicit UIEffectModel(engine::Handle<engine::GameObject> parent) : parent_(std::move(parent)) {}
  // Without a parent it goes under the "UIModel" root.
  static std::shared_ptr<UIEffectModel> Create(const std::string& name, base::Action on_loaded,
                                               engine::Handle<engine::GameObject> parent);

  // All are local. A new parent counts only when the instance is there.
  void SetPosition(float x, float y, float z, const engine::Handle<engine::GameObject>& parent);
  void SetRotation(float x, float y, float z);
  void SetScale(float x, float y, float z);
  void SetOrderLayer(int order);

  void ShowModel() override;
  void HideModel() override;

  void DOLocalMove(engine::Vector3 to, float seconds, base::Action on_complete, bool snapping);
  void DOScale(engine::Vector3 to, float seconds, base::Action on_complete);

  // The rectangle to which the shaders clip. It stays on the instance in the pool.
  void SetMaskArea(float min_x, float max_x, float min_y, float max_y);
  void InitMaskArea();

  void Render(float cur_time, float tick) override;
  void Destroy() override;

 private:
  struct Mask {
    void WriteTo(engine::Renderer& renderer) const;

    float min_x, max_x, min_y, max_y;
  };

  void OnInstanceArrived() override;
  void OnGivingBack() override;  // its tweens end

  engine::Handle<engine::GameObject> parent_;
  engine::Vector3 local_position_;
  engine::Quaternion local_rotation_;
  engine::Vector3 local_scale_{1, 1, 1};
  int order_ = 1;
  bool shown_ = false;
  std::optional<Mask> mask_;
  bool anchor_served_ = false;
};

}  // namespace tz
