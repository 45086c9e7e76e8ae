#pragma once

#include "battle/view/camera/camera_strategy.h"

namespace tz {

// Works out which cell the camera looks at and keeps the view areas around it: the cell window when
// that cell changes, and the sprite circle four times a second, since sprites move by themselves.
class ViewAreaReporter {
 public:
  // `offset` is the camera's place less the point it looks at; the radii are in cells.
  void SetView(engine::Vector3 offset, bool is_rotate, int radius_x, int radius_y);

  // Both areas, whatever was reported before.
  void ReportNow(const FakeCamera& camera) const;
  // What is due in this frame.
  void Update(const FakeCamera& camera, float tick);
  // Makes both areas due at the next Update.
  void Restart() { first_ = true; }

 private:
  engine::Vector3 ViewedCell(const FakeCamera& camera) const;

  engine::Vector3 offset_;
  bool is_rotate_ = false;
  int radius_x_ = 0;
  int radius_y_ = 0;

  bool first_ = true;
  int last_x_ = 0;
  int last_y_ = 0;
  float since_circle_ = 0;
};

}  // namespace tz
