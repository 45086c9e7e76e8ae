#pragma once

#include <optional>
#include <string>

#include "battle/models/lighting/reflor.h"

namespace tz {

// What every model offers the scripts: sequences, showing and hiding. None of it does anything yet
// at this level.
class TzRenderModel : public Reflor {
 public:
  using Reflor::Reflor;

  // `active` is a key of the sequence table: "<group>_<sequence>".
  virtual void StartActive(const std::string& /*active*/, float /*header_x*/ = 0,
                           float /*header_y*/ = 0, float /*speed*/ = 1) {}
  virtual void StopActive() {}
  virtual void StopNamedActive(const std::string& /*active*/) {}
  virtual bool IsActiving(const std::optional<std::string>& /*active*/) const { return false; }
  virtual void PauseActive() {}
  virtual void ResumeActive() {}
  virtual void SpeedActive(float /*rate*/) {}

  virtual void HideModel() {}
  virtual void ShowModel() {}
  virtual bool IsShow() const { return false; }
};

}  // namespace tz
