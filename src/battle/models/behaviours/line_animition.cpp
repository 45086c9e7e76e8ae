/*
 * Moves a transform along a list of points at constant speed, once or in a loop. Each Update first
 * collects the points if asked, then moves if the delay has passed, and last serves a restart,
 * which puts the mover on the first point and starts the delay anew. Enabling the component asks
 * for such a restart.
 */
#include "battle/models/behaviours/line_animition.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/device/console.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"

namespace tz {
namespace {

using engine::Console;
using engine::Time;

constexpr char kPointsHolder[] = "EffectPlayWithTheLine";
constexpr float kArrivalDistance = 0.01f;
// Stands for a start far in the future: the time since then is negative, so Update does not move
// anything before the restart has set a real time.
constexpr float kNotSetUp = 1000000;

float Now() { return static_cast<float>(Time::precise_time()); }

}  // namespace

ENGINE_TYPE(Lumex_LineAnimition, "Lumex_LineAnimition") {
  type.Field<&Self::mover_>("effectTarget");
  type.Field<&Self::points_>("child");
  type.Field<&Self::collect_points_>("auto");
  type.Field<&Self::speed_>("speed");
  type.Field<&Self::delay_>("delay");
  type.Field<&Self::loop_>("loop");
  type.Field<&Self::restart_>("playLineEffect");
  type.Field<&Self::started_at_>("temDelayTime");
  type.Field<&Self::index_>("childNum");
  type.Field<&Self::goal_>("nextTarget");
  type.Field<&Self::waiting_>("playeffect");
}

void Lumex_LineAnimition::OnEnable() {
  started_at_ = kNotSetUp;
  restart_ = true;
  if (HasPath()) GoToFirstPoint();
}

void Lumex_LineAnimition::Update() {
  if (std::exchange(collect_points_, false)) CollectPoints();
  if (!HasPath()) return;
  if (Now() - started_at_ >= delay_) {
    waiting_ = false;
    Move();
  }
  // After the move, so that a step made in this same update is overridden by the jump to the first
  // point.
  if (std::exchange(restart_, false)) {
    index_ = 0;
    GoToFirstPoint();
    started_at_ = Now();
    waiting_ = true;
  }
}

// Each point's name is its index.
void Lumex_LineAnimition::CollectPoints() {
  const engine::Handle<engine::Transform> holder = transform().Find(kPointsHolder);
  if (!holder) return Console::Warning(name() + " has no child " + kPointsHolder);

  // Grows only, and keeps points set by the template unless a child replaces them. With two
  // children named "0" and "2", the list has two places and "2" draws the warning.
  points_.resize(std::max(points_.size(), holder->children().size()));
  for (engine::Transform* point : holder->children()) {
    const std::optional<size_t> index = base::Parse<size_t>(point->name());
    if (index && *index < points_.size()) {
      points_[*index] = point;
    } else {
      Console::Warning(name() + ": the name of the point \"" + point->name() + "\" is no index");
    }
  }
  Console::Log("Auto JieDian...OK");
  if (HasPath()) GoToFirstPoint();
}

// Callers check HasPath first, as neither the first point nor the mover is tested here.
void Lumex_LineAnimition::GoToFirstPoint() {
  goal_ = points_.front();
  mover_->set_position(goal_->position());
}

void Lumex_LineAnimition::Move() {
  if (goal_) {
    const engine::Vector3 way = goal_->position() - mover_->position();
    // Capped at the distance left, so the mover cannot overshoot: at speed 2 a frame of 0.1 s
    // allows 0.2, but with 0.05 to go it moves 0.05.
    const float stride = std::min(speed_ * Time::delta_time(), engine::Magnitude(way));
    mover_->set_position(mover_->position() + engine::Normalized(way) * stride);
    if (engine::Distance(mover_->position(), goal_->position()) > kArrivalDistance) return;
  }
  AimAtNextPoint();
}

void Lumex_LineAnimition::AimAtNextPoint() {
  // The index is a field that a template may set, so it can be negative.
  index_ = std::max(index_, 0);
  if (!IsPast(index_)) ++index_;
  while (!IsPast(index_) && !points_[index_]) ++index_;
  if (loop_ && IsPast(index_)) index_ = 0;
  // Past the end without a loop, the goal stays the last one and the mover rests there.
  if (!IsPast(index_)) goal_ = points_[index_];
}

}  // namespace tz
