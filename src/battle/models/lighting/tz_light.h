#pragma once

#include <vector>

#include "battle/view/entity.h"
#include "battle/world/terrain/tz_vector.h"

namespace tz {

class LightAction;
class Meshor;

// A coloured point light, placed by a face anchor. It reaches power / decay far, and belongs to the
// grid points of its square, which its first reach sizes and scripts may rewrite.
class TzLight final : public Entity {
 public:
  static constexpr int kMaxReach = 1000;

  // A reach that is not finite or exceeds kMaxReach is an error, here and in CreateMeshSharp.
  TzLight(float red, float green, float blue, float power, float decay);

  std::shared_ptr<TzLight> shared() {
    return std::static_pointer_cast<TzLight>(shared_from_this());
  }

  engine::Vector3 color() const { return current_.color; }
  void set_color(engine::Vector3 color);
  float power() const { return current_.power > 0 ? current_.power : 0; }
  void set_power(float power);
  float decay() const { return current_.decay; }
  void set_decay(float decay);

  engine::Vector3 basiccolor() const { return basic_.color; }
  float basicpower() const { return basic_.power; }
  float basicdecay() const { return basic_.decay; }

  // Both first go back to the basic values.
  void AttachAction(std::shared_ptr<LightAction> action);
  void DetachAction();

  // What it gives a place on the ground. False out of its reach.
  bool GetLight(engine::Vector2 place, engine::Vector3& color, float& power) const;

  // The square, as offsets from the light's cell.
  const std::vector<TzVector2>& sharp() const { return sharp_; }
  void set_sharp(std::vector<TzVector2> offsets);
  void CreateMeshSharp(float radius);       // appends
  bool CheckMeshSharp(int x, int y) const;  // by the square that its first reach sized

  // Writing moves it from the points around the old cell to those around the new one.
  TzVector2 cellposition() const { return cell_; }
  void set_cellposition(TzVector2 cell);

  // Its share of the lighting pass.
  void UpdateLight(float cur_time, float tick);
  // Joins a new point that its square covers.
  void UpdateMeshor(Meshor& point);

  void Destroy() override;

 protected:
  void OnCreated() override;

 private:
  struct Values {
    engine::Vector3 color;
    float power;
    float decay;
  };

  template <class Visit>
  void ForEachPoint(Visit visit) const;

  const Values basic_;
  Values current_;
  const int half_width_;
  std::vector<TzVector2> sharp_;
  int64_t sharp_reach_ = -1;  // the largest |x| or |y| of the square's offsets; -1 for none
  TzVector2 cell_;
  engine::Vector3 last_position_;  // where the points were last told it moved
  engine::Vector3 seen_position_;  // where the last pass found it
  std::shared_ptr<LightAction> action_;
};

}  // namespace tz
