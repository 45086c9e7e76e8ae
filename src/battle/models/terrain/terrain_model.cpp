/*
 * Drives the fade, sway and growth of a terrain model through shader values and the scale of its
 * first child. A public call takes its end values from the model's Style and gives a Ramp a
 * callback that works from the steps left, so that none left means the target itself. StandUnder
 * prepares an instance for this when it arrives.
 */
#include "battle/models/terrain/terrain_model.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/application.h"

namespace tz {
namespace {

constexpr int kFadeSteps = 20;
constexpr float kShakeSeconds = 0.7f;
constexpr float kShakePower = 16;
constexpr float kRestingSwingRange = 0.01f;

// Turns 0.45 seconds into frames, 27 at a target of 60. The floor of 1 matters because Growing
// divides by the result.
int GrowthSteps() {
  constexpr double kSeconds = 0.45;
  constexpr int kWithoutFrameRate = 20;
  const int rate = engine::Application::target_frame_rate();
  return rate > 0 ? std::max(base::ToInt(rate * kSeconds), 1) : kWithoutFrameRate;
}

}  // namespace

// Dereferences game_item(), so the instance has to be there already.
void TerrainModel::StandUnder(engine::GameObject& root) {
  set_renderers(RendererSet::All(*game_item())).ClearOverrides();
  ForgetLighting();
  ModelScale(1);
  ParentUnder(root);
  ApplyPose();
}

// Each kind of model numbers its fades to transparency by themselves, and all its other ramps
// together.
std::string TerrainModel::NextKey(std::string_view prefix) const {
  return Ramp::NextKey(prefix, prefix == style_.transparent_key ? prefix : style_.normal_show_key);
}

void TerrainModel::Transparent() {
  if (!game_item()) return;
  FadeTo(NextKey(style_.transparent_key), style_.faded_alpha, -style_.alpha_step);
}

void TerrainModel::NormalShow() {
  if (!game_item()) return;
  FadeTo(NextKey(style_.normal_show_key), style_.shown_alpha, style_.alpha_step);
}

void TerrainModel::FadeTo(std::string key, float alpha, float step) {
  Ramp().Start(*this, std::move(key), Ramp::kEveryFrame, kFadeSteps, [this, alpha, step](int left) {
    // Depends on `left` alone, not on the alpha shown before. With a step of 0.05 and 10 left, it
    // is 0.5 away from `alpha`.
    renderers().SetFloat(kMainAlpha, alpha - step * left);
  });
}

void TerrainModel::Shake() {
  if (!game_item()) return;
  Sway(style_.swing_range, kShakePower, style_.swing_x, style_.swing_z.value_or(0));
  Ramp().Start(*this, NextKey(style_.shake_key), kShakeSeconds, 1,
               [this](int /*left*/) { Sway(kRestingSwingRange, 0, 0, 0); });
}

void TerrainModel::Sway(float range, float power, float x, float z) {
  renderers().SetFloat("_Swingrange", range);
  renderers().SetFloat("_Power", power);
  renderers().SetFloat("_XOffset", x);
  if (style_.swing_z) renderers().SetFloat("_ZOffset", z);
}

void TerrainModel::Growing() {
  if (!first_child()) return;
  SetHeight(0.1f);
  const int steps = GrowthSteps();
  // With 27 steps and 9 left, the height is 18 * 0.9 / 27 = 0.6.
  Ramp().Start(*this, NextKey(style_.growing_key), Ramp::kEveryFrame, steps,
               [this, steps](int left) { SetHeight((steps - left) * 0.9f / steps); });
}

void TerrainModel::SetHeight(float height) {
  // Looked up at each call, as the ramp runs on after Growing has returned.
  if (engine::Transform* const child = first_child()) child->set_local_scale({1, height, 1});
}

void TerrainModel::Destroy() {
  StopActive();
  GameItemModel::Destroy();
}

}  // namespace tz
