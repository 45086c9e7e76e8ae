#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace tz {

class TzLight;

using LightList = std::vector<std::shared_ptr<TzLight>>;

// The colour that `lights` and the default light give a place on the ground.
engine::Vector3 MixLights(const LightList& lights, engine::Vector2 place);

// A point of the lighting grid. It keeps its colour until a light joins, leaves or moves; a change
// of a light's colour or power alone does not reach it.
class Meshor {
 public:
  Meshor(int x, int y) : x_(x), y_(y) {}

  int x() const { return x_; }
  int y() const { return y_; }

  void AddLight(TzLight& light);
  void DelLight(const TzLight& light);
  void WavedLight(const TzLight& light);  // it has moved

  engine::Vector3 color();
  bool lightupdate() const { return stale_; }
  engine::Vector3 GetColor() const { return MixLights(lights_, engine::Vector2(x_, y_)); }

 private:
  bool Has(const TzLight& light) const;
  void Stale();

  LightList lights_;
  engine::Vector3 color_;
  bool stale_ = true;
  int x_;
  int y_;
};

// The points that exist, at whole x and z of the scene from 0 to kSize - 1.
class MeshorGrid {
 public:
  static constexpr int kSize = 100;

  static bool Covers(int64_t x, int64_t y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }

  // Null off the grid, and while the cell there is out of view.
  const std::shared_ptr<Meshor>& Get(int64_t x, int64_t y) const {
    return Covers(x, y) ? points_[x * kSize + y] : none_;
  }

 private:
  friend class ReflorRender;

  std::shared_ptr<Meshor>& At(int x, int y) { return points_[x * kSize + y]; }

  std::vector<std::shared_ptr<Meshor>> points_{kSize * kSize};
  std::shared_ptr<Meshor> none_;
};

}  // namespace tz
