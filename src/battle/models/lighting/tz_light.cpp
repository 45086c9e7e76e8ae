/*
 * Works out what one point light gives a place, and keeps the light filed with the grid points of
 * its square. In a pass, UpdateLight notes a move, refiles the light if its cell changed, tells
 * the points about the move and then runs the action. Writes to the values, the square or the cell
 * are noted at the grid lighting, so that entities are lit again. The square is counted from the
 * current cell, so the light leaves its points before the cell changes and joins the new ones
 * after.
 */
#include "battle/models/lighting/tz_light.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/error.h"
#include "base/numbers.h"
#include "battle/models/lighting/light_action.h"
#include "battle/models/lighting/reflor_render.h"

namespace tz {
namespace {

using engine::Vector2;
using engine::Vector3;

// Negative for a square without any point.
int HalfWidth(float reach) {
  // Checked before the conversion to int, which could not hold such values. A decay of 0 gives
  // infinity or NaN and ends here.
  if (!std::isfinite(reach) || reach > TzLight::kMaxReach) {
    base::Throw("TzLight: a reach (power / decay) of {} is not a finite number up to {}", reach,
                TzLight::kMaxReach);
  }
  return base::ToInt(std::fmax(reach, -1.0f));
}

// A write of the bits it has changes nothing that the lighting shows.
template <class T>
void Write(T& field, T value) {
  if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
  field = value;
  ReflorRender::NoteChange();
}

}  // namespace

TzLight::TzLight(float red, float green, float blue, float power, float decay)
    : basic_{engine::Normalized(Vector3(red, green, blue)), power, decay},
      current_(basic_),
      half_width_(HalfWidth(power / decay)) {
  CreateMeshSharp(static_cast<float>(half_width_));
}

void TzLight::set_color(Vector3 color) { Write(current_.color, color); }
void TzLight::set_power(float power) { Write(current_.power, power); }
void TzLight::set_decay(float decay) { Write(current_.decay, decay); }

// Adding the light needs shared_from_this, which works only once a shared_ptr owns the object, so
// the constructor cannot do it.
void TzLight::OnCreated() {
  Entity::OnCreated();
  ReflorRender::AddLight(*this);
}

void TzLight::AttachAction(std::shared_ptr<LightAction> action) {
  DetachAction();
  action_ = std::move(action);
  if (action_) action_->Attach(shared());
}

void TzLight::DetachAction() {
  set_color(basic_.color);
  set_power(basic_.power);
  set_decay(basic_.decay);
  // The member is emptied before Detach runs, so a call back into this light finds no action to
  // detach twice.
  if (const auto action = std::exchange(action_, nullptr)) action->Detach();
}

// The power falls with the square of the distance. With power 10 and decay 2 the reach is 5, and
// at distance 3 the light gives (1 - 9/25) * 10 = 6.4. The negated comparison also turns away NaN,
// as from 0 / 0. On false, the outputs stay untouched.
bool TzLight::GetLight(Vector2 place, Vector3& color, float& power) const {
  const float reach = this->power() / decay();
  const float sqr_reach = reach * reach;
  const float sqr_distance = engine::SqrMagnitude(place - Vector2(position().x, position().z));
  if (!(sqr_distance < sqr_reach)) return false;
  color = this->color();
  power = (1 - sqr_distance / sqr_reach) * this->power();
  return true;
}

void TzLight::set_sharp(std::vector<TzVector2> offsets) {
  sharp_ = std::move(offsets);
  // The offsets (2, -3) and (1, 0) give 3. An empty list leaves -1, with which UpdateMeshor turns
  // every point away.
  sharp_reach_ = -1;
  for (const TzVector2 offset : sharp_) {
    sharp_reach_ =
        std::max({sharp_reach_, std::abs(int64_t{offset.x}), std::abs(int64_t{offset.y})});
  }
  ReflorRender::NoteChange();
}

void TzLight::CreateMeshSharp(float radius) {
  const int half_width = HalfWidth(radius);
  for (int x = -half_width; x <= half_width; ++x) {
    for (int y = -half_width; y <= half_width; ++y) sharp_.push_back({x, y});
  }
  sharp_reach_ = std::max<int64_t>(sharp_reach_, half_width);
  ReflorRender::NoteChange();
}

bool TzLight::CheckMeshSharp(int x, int y) const {
  return std::abs(int64_t{x}) <= half_width_ && std::abs(int64_t{y}) <= half_width_;
}

template <class Visit>
void TzLight::ForEachPoint(Visit visit) const {
  const MeshorGrid& grid = ReflorRender::mesh_meshor();
  for (const TzVector2 offset : sharp_) {
    const auto& point = grid.Get(int64_t{cell_.x} + offset.x, int64_t{cell_.y} + offset.y);
    if (point) visit(*point);
  }
}

void TzLight::set_cellposition(TzVector2 cell) {
  if (cell == cell_ || destory()) return;
  // Must run before the cell is written, since the points to leave are found from the old cell.
  ForEachPoint([&](Meshor& point) { point.DelLight(*this); });
  cell_ = cell;
  ForEachPoint([&](Meshor& point) { point.AddLight(*this); });
  ReflorRender::NoteChange();
}

void TzLight::UpdateLight(float cur_time, float tick) {
  // Any move changes what the light gives, however small.
  if (position() != seen_position_) {
    seen_position_ = position();
    ReflorRender::NoteChange();
  }
  set_cellposition({base::ToInt(position().x), base::ToInt(position().z)});
  // The stored position changes only when the points are told, so small steps add up until they
  // count as a move. The cell is already up to date here, so the points told are those of the new
  // square.
  if (!engine::Approximately(position(), last_position_)) {
    last_position_ = position();
    const int limit = ReflorRender::meshsize();
    ForEachPoint([&](Meshor& point) {
      if (point.x() < limit && point.y() < limit) point.WavedLight(*this);
    });
  }
  if (action_) action_->Update(cur_time, tick);
}

// By the square as it now is, whoever wrote it, as a change of cell files the light.
void TzLight::UpdateMeshor(Meshor& point) {
  // Each new point asks every light, and most lie beyond the square.
  const int64_t dx = int64_t{point.x()} - cell_.x;
  const int64_t dy = int64_t{point.y()} - cell_.y;
  if (std::abs(dx) > sharp_reach_ || std::abs(dy) > sharp_reach_) return;
  const auto covers = [&](TzVector2 offset) {
    return int64_t{cell_.x} + offset.x == point.x() && int64_t{cell_.y} + offset.y == point.y();
  };
  if (std::ranges::any_of(sharp_, covers)) point.AddLight(*this);
}

void TzLight::Destroy() {
  if (destory()) return;
  Entity::Destroy();
  // The points are left first, because the lighting's list may hold the last pointer to this
  // light.
  ForEachPoint([&](Meshor& point) { point.DelLight(*this); });
  ReflorRender::DelLight(*this);
}

}  // namespace tz
