#pragma once

#include <memory>

#include "engine/math/quaternion.h"
#include "fixed/fixed_num.h"

namespace tz {

// Knows where an entity stands and which way it faces. An anchor serves one entity: its steps, and
// even reading its pose, move it on.
class IModelAnchor {
 public:
  virtual ~IModelAnchor() = default;

  // A frozen anchor is no reason to keep an optimised entity on the render list.
  virtual bool forzen() const = 0;
  virtual engine::Vector3 position() = 0;
  virtual engine::Quaternion rotation() = 0;

  virtual void OnAttach() = 0;
  // A face anchor has been put over this base anchor, or taken off it.
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnProcess(FixedNum cur_time, FixedNum tick) = 0;
  // False detaches a face anchor; for a base anchor it only skips this frame's placement.
  virtual bool OnRender(float cur_time, float tick) = 0;
  virtual void OnDetach() = 0;

  // Its entity is gone for good. A script function kept any longer would keep both alive.
  virtual void DropCallbacks() = 0;
};

using AnchorPtr = std::shared_ptr<IModelAnchor>;

// Stands at the origin and does nothing.
class BasicModelAnchor : public IModelAnchor {
 public:
  bool forzen() const override { return false; }
  engine::Vector3 position() override { return {}; }
  engine::Quaternion rotation() override { return {}; }

  void OnAttach() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnProcess(FixedNum /*cur_time*/, FixedNum /*tick*/) override {}
  bool OnRender(float /*cur_time*/, float /*tick*/) override { return true; }
  void OnDetach() override {}
  void DropCallbacks() override {}
};

}  // namespace tz
