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

}  // namespace

ENGINE_TYPE(Lumex_LineAnimition, "Lumex_LineAnimition") {
  type.Field<&Self::mover_>("effectTarget");
  type.Field<&Self::points_>("child");
  type.Field<&Self::collect_points_>("auto");
  type.Field<&Self::speed_>("speed");
  type.Field<&Self::delay_>("delay");
  type.Field<&Self::loop_>("loop");
  type.Field<&Self::restart_>("playLineEffect");
}

void Lumex_LineAnimition::OnEnable() {
  restart_ = true;
  if (HasPath()) Rewind();
}

void Lumex_LineAnimition::Update() {
  if (std::exchange(collect_points_, false)) CollectPoints();
  if (!HasPath()) return;
  if (std::exchange(restart_, false)) {
    Rewind();
    started_at_ = Time::precise_time();
  } else if (Time::precise_time() - started_at_ >= delay_) {
    Move();
  }
}

// Each point's name is its index.
void Lumex_LineAnimition::CollectPoints() {
  const engine::Handle<engine::Transform> holder = transform().Find(kPointsHolder);
  if (!holder) return Console::Warning(name() + " has no child " + kPointsHolder);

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
  restart_ = true;
}

void Lumex_LineAnimition::Rewind() {
  index_ = 0;
  goal_ = points_.front();
  mover_->set_position(goal_->position());
}

void Lumex_LineAnimition::Move() {
  if (goal_) {
    const engine::Vector3 way = goal_->position() - mover_->position();
    const float stride = std::min(speed_ * Time::delta_time(), engine::Magnitude(way));
    mover_->set_position(mover_->position() + engine::Normalized(way) * stride);
    if (engine::Distance(mover_->position(), goal_->position()) > kArrivalDistance) return;
  }
  AimAtNextPoint();
}

void Lumex_LineAnimition::AimAtNextPoint() {
  if (index_ < points_.size()) ++index_;
  while (index_ < points_.size() && !points_[index_]) ++index_;
  if (loop_ && index_ >= points_.size()) index_ = 0;
  if (index_ < points_.size()) goal_ = points_[index_];
}

}  // namespace tz
