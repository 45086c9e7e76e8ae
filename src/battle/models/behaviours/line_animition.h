#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace tz {

// Moves an object through a chain of points at a constant speed. Every activation starts the run
// again from the first point.
class Lumex_LineAnimition : public engine::Component {
  ENGINE_OBJECT(Lumex_LineAnimition, engine::Component)

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool HasPath() const { return mover_ && !points_.empty() && points_.front(); }
  void CollectPoints();
  void GoToFirstPoint();
  void Move();
  void AimAtNextPoint();
  bool IsPast(int32_t index) const { return index >= std::ssize(points_); }

  engine::Handle<engine::Transform> mover_;
  std::vector<engine::Handle<engine::Transform>> points_;  // gaps are passed over
  bool collect_points_ = false;
  float speed_ = 0.2f;  // units a second
  float delay_ = 0;     // seconds at the first point
  bool loop_ = false;

  bool restart_ = false;
  float started_at_ = 0;  // engine time; a far future until the run is set up
  int32_t index_ = 0;     // of the point being approached, or past the last
  engine::Handle<engine::Transform> goal_;
  bool waiting_ = true;  // at the first point: it has not moved since the run was set up
};

}  // namespace tz
