/*
 * Sizes, aims and tints the ground indicator of a skill. The sizes are stored first and applied
 * when the instance is there, so SetSkillArea and the arrival of the instance both end in SetUp.
 * Each aim goes to the anchor and then reshapes what the type calls for: a rectangle's scale, a
 * sector's mesh or a line's points. The tint is remembered, so that a repeated colour costs
 * nothing.
 */
#include "battle/models/skill_area/sprite_skill_area_model.h"

#include <algorithm>

#include "assets/scene/layer_manager.h"
#include "base/numbers.h"
#include "core/utils/utils_game_obj.h"
#include "engine/device/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace tz {
namespace {

using engine::Vector3;

constexpr engine::Color kSelectColor{0, 219 / 255.0f, 227 / 255.0f, 213 / 255.0f};
constexpr engine::Color kCancelColor{1, 53 / 255.0f, 53 / 255.0f, 1};
// Its green is far above 1, and reaches the shader unclamped.
constexpr engine::Color kYellowColor{216 / 255.0f, 2223 / 255.0f, 0, 213 / 255.0f};

// Per second: a frame of 1/60 s covers a third of the way that is left.
constexpr float kStretchRate = 20;

}  // namespace

std::shared_ptr<SpriteSkillAreaModel> SpriteSkillAreaModel::Create(AnchorPtr anchor,
                                                                   const std::string& name,
                                                                   int type, float radius,
                                                                   float length, float spread) {
  auto model = Make<SpriteSkillAreaModel>(std::move(anchor), static_cast<SkillAreaType>(type));
  // Comes before the load, so that the arriving instance finds its sizes set.
  model->SetSkillArea(radius, length, spread);
  model->Load(name, ResType::EFFECT, nullptr, /*is_sync=*/true);
  return model;
}

void SpriteSkillAreaModel::OnInstanceArrived() {
  const engine::GameObject& instance = *game_item();
  if (type_ == SkillAreaType::parabola || type_ == SkillAreaType::rebound) {
    line_ = UtilsGameObj::GetComponentInAllChild<engine::LineRenderer>(instance.transform());
  }
  // Either handle may be empty, as the set passes over those.
  set_renderers(RendererSet({instance.GetComponentInChildren<engine::MeshRenderer>(), line_}));
  ParentUnder(LayerManager::Instance().ModelRoot());
  // Gives the sector an uncut outline before the first aim comes in.
  if (type_ == SkillAreaType::sector) DrawSector({});
  SetUp();
}

void SpriteSkillAreaModel::SetSkillArea(float radius, float length, float spread) {
  radius_ = radius;
  // The rectangle at rest stays within the reach: a length of 8 with a radius of 5 becomes 5.
  length_ = std::min(length, radius);
  spread_ = spread;
  SetUp();
}

void SpriteSkillAreaModel::SetUp() {
  if (!game_item()) return;
  ApplySize();
  // Tint skips a colour it believes is shown, and a new instance does not show it yet. Forgetting
  // it makes SelectColor write to the renderers.
  tint_.reset();
  SelectColor();
  HideModel();
}

void SpriteSkillAreaModel::ApplySize() {
  engine::Transform& transform = game_item()->transform();
  const float width = 2 * spread_;
  switch (type_) {
    case SkillAreaType::outerCircle:
      transform.set_local_scale({2 * radius_, 1, 2 * radius_});
      break;
    case SkillAreaType::cube:
      transform.set_local_scale({width, 1, length_});
      break;
    case SkillAreaType::innerCircle:
      transform.set_local_scale({width, 1, width});
      break;
    case SkillAreaType::sector:
      break;
    case SkillAreaType::parabola:
      // With a width of 4 the line gets 0.25, which cancels the disc's scale. A width of 0 has no
      // inverse, so the line is then left as it is.
      transform.set_local_scale({width, 1, width});
      // The arc is in the scene's units, whatever the size of the disc above it.
      if (line_ && width != 0) line_->transform().set_local_scale({1 / width, 1, 1 / width});
      break;
    case SkillAreaType::rebound:
      if (line_) line_->set_start_width(width);
      break;
    default:
      transform.set_local_scale({1, 1, 1});
  }
}

void SpriteSkillAreaModel::MoveInput(float x, float y, std::optional<Path> paths) {
  const auto aimer = anchor_as<SpriteSkillAreaAnchor>();
  if (!aimer) return;
  // The anchor follows the aim even while there is no instance to draw.
  aimer->Input(radius_, x, y);
  if (!game_item()) return;

  // No paths count as empty ones: a rectangle goes back to its resting length and a sector is
  // drawn uncut.
  Path points = std::move(paths).value_or(Path());
  if (type_ == SkillAreaType::cube) {
    StretchRectangle(points);
  } else if (type_ == SkillAreaType::sector) {
    DrawSector(points);
  } else if (line_) {
    StartUnderModel(points);
    aimer->SetLineRender(line_, points);
  }
}

// Shifts the whole path so that its first point lies under the model and its form is kept. For a
// model at x 2 and z 3, a path from (1500, 3000) moves by 500 along x.
void SpriteSkillAreaModel::StartUnderModel(Path& path) const {
  if (path.empty()) return;
  const Vector3 place = game_item()->transform().local_position();
  const Vector3 offset = Vector3(place.x * 1000, place.z * 1000, 0) - path.front();
  for (Vector3& point : path) point += offset;
}

void SpriteSkillAreaModel::StretchRectangle(const Path& paths) {
  engine::Transform& transform = game_item()->transform();
  float length = length_;
  if (paths.size() >= 2) {
    const Vector3 place = transform.local_position();
    // Measured from the model, not from the first point, and level with it. From the origin, a
    // second point of (3000, 4000) gives a length of 5.
    length = engine::Distance(place, Vector3(paths[1].x / 1000, place.y, paths[1].y / 1000));
  } else if (transform.local_scale().z == length_) {
    return;
  }
  transform.set_local_scale(engine::Lerp(transform.local_scale(), Vector3(2 * spread_, 1, length),
                                         kStretchRate * engine::Time::delta_time()));
}

void SpriteSkillAreaModel::DrawSector(const Path& obstacles) {
  if (!game_item()) return;
  const auto filter = game_item()->GetComponentInChildren<engine::MeshFilter>();
  if (!filter) return;
  // Rounding gives whole degrees even where the product is slightly off: 0.06 is 60.
  const float degrees = base::ToInt<int16_t>(std::nearbyint(spread_ * 1000));
  sector_.Update(game_item()->transform(), radius_, degrees, obstacles);
  sector_.Fill(filter->mesh(), radius_);
}

void SpriteSkillAreaModel::SetJoyInput(int x, int y) {
  if (const auto aimer = anchor_as<SpriteSkillAreaAnchor>()) aimer->SetJoyInput(x, y);
}

void SpriteSkillAreaModel::SetIsMoveState(bool moving) {
  if (const auto aimer = anchor_as<SpriteSkillAreaAnchor>()) aimer->SetIsMoveState(moving);
}

void SpriteSkillAreaModel::SelectColor() { Tint(kSelectColor); }
void SpriteSkillAreaModel::YellowColor() { Tint(kYellowColor); }
void SpriteSkillAreaModel::CancelColor() { Tint(kCancelColor); }

// The colour is remembered even with no renderers to take it, which is why SetUp resets it before
// tinting.
void SpriteSkillAreaModel::Tint(engine::Color color) {
  if (tint_ == color) return;
  tint_ = color;
  renderers().SetColor("_TintColor", color);
}

void SpriteSkillAreaModel::ShowModel() {
  if (const auto aimer = anchor_as<SpriteSkillAreaAnchor>()) aimer->ShowOrHideModel(true);
  GameItemModel::ShowModel();
}

void SpriteSkillAreaModel::HideModel() {
  if (const auto aimer = anchor_as<SpriteSkillAreaAnchor>()) aimer->ShowOrHideModel(false);
  GameItemModel::HideModel();
}

void SpriteSkillAreaModel::Destroy() {
  // The line is part of the instance, so its handle is not kept past it.
  line_ = nullptr;
  GameItemModel::Destroy();
}

}  // namespace tz
