/*
 * Shows a character's state through its renderers: alpha, outline, tint, a sideways shake and the
 * ice material. Most operations first call LookUpRenderers, then either write at once or start a
 * Ramp whose step gets the count still left, down to 0. The tints live in tints_, the frozen look
 * in ice_, and crazed_ keeps hits and shows from changing the colour.
 */
#include "assets/loading/asset_loader.h"
#include "assets/loading/asset_loader_util.h"
#include "battle/models/sprites/sprite_model.h"

namespace tz {
namespace {

constexpr engine::PropertyId kOutLine = "_OutLine";
constexpr float kOutlineWidth = 0.0011f;
constexpr ByteColor kHitColor{161, 161, 161, 255};
constexpr ByteColor kCrazedColor{255, 150, 150, 255};
constexpr float kShakeOffset = 0.025f;

}  // namespace

bool SpriteModel::LookUpRenderers() {
  if (!game_item()) return false;
  // The original colour is read together with the first lookup, before a tint or the ice can go
  // on, since both wait for these renderers.
  if (!has_renderers()) tints_.ReadOriginal(set_renderers(RendererSet::Showing(*game_item())));
  return true;
}

void SpriteModel::SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (!has_renderers()) return;
  renderers().SetEnabled(true);
  tints_.Tint({r, g, b, a}, renderers());
}

void SpriteModel::ResetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (!has_renderers()) return;
  renderers().SetEnabled(true);
  tints_.Untint({r, g, b, a}, renderers());
}

void SpriteModel::GetCurrentColor(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const {
  const ByteColor color = tints_.current();
  r = color.r;
  g = color.g;
  b = color.b;
  a = color.a;
}

void SpriteModel::Crazed() {
  // The flag is kept even without renderers. While it is set, BeAttack adds no hit tint and Show
  // does not rewrite the colour.
  crazed_ = true;
  if (has_renderers()) tints_.Tint(kCrazedColor, renderers());
}

void SpriteModel::UnCrazed() {
  crazed_ = false;
  if (has_renderers()) tints_.Untint(kCrazedColor, renderers());
}

void SpriteModel::SetAlpha(int alpha) {
  renderers().SetEnabled(true);
  renderers().SetFloat(kMainAlpha, static_cast<float>(alpha) / 255);
}

void SpriteModel::StartRamp(Ramp& ramp, std::string_view key_prefix, float delay, int count,
                            Ramp::Step step) {
  ramp.Start(*this, Ramp::NextKey(key_prefix, "SpriteModel"), delay, count, std::move(step));
}

void SpriteModel::Show(float alpha) {
  renderers().SetEnabled(true);
  renderers().SetFloat(kMainAlpha, alpha);
  renderers().SetFloat(kOutLine, kOutlineWidth);
  if (!crazed_) tints_.ApplyTop(renderers());
}

void SpriteModel::Fade(float alpha) {
  renderers().SetFloat(kMainAlpha, alpha);
  renderers().SetFloat(kOutLine, 0);
}

void SpriteModel::NormalShow() {
  if (!LookUpRenderers()) return;
  // These ramps write the same alpha and would undo the show. The hit ramp may go on beside it.
  for (Ramp* ramp : {&hide_ramp_, &death_ramp_, &stealth_ramp_}) ramp->Stop();
  StartRamp(show_ramp_, "SpriteModelNormalShow", Ramp::kEveryFrame, 20,
            [this](int left) { Show(1 - 0.04f * left); });
}

bool SpriteModel::NormalHide() {
  if (!LookUpRenderers()) return false;
  StartRamp(hide_ramp_, "SpriteModelNormalHide", Ramp::kEveryFrame, 25, [this](int left) {
    // The last step, with 0 left, switches the renderers off. Until then they are switched on,
    // also after an earlier hide.
    renderers().SetEnabled(left > 0);
    Fade(0.04f * left);
  });
  return true;
}

void SpriteModel::ShowNow() {
  if (!LookUpRenderers()) return;
  hide_ramp_.Stop();
  death_ramp_.Stop();
  Show(1);
}

void SpriteModel::Stealth() {
  if (!LookUpRenderers()) return;
  StartRamp(stealth_ramp_, "SpriteModelStealth", Ramp::kEveryFrame, 10, [this](int left) {
    if (const auto last = renderers().last()) last->set_enabled(true);
    // Falls from 1 with 10 left to 0.5 with none, so the character stays half visible.
    renderers().SetFloat(kMainAlpha, 0.5f + 0.05f * left);
  });
}

void SpriteModel::DeathDisappear() {
  if (!LookUpRenderers()) return;
  renderers().SetEnabled(true);
  Fade(0.8f);
  // Carries on from the 0.8 written above: 5 left gives 0.4, and 0 left gives 0 and hides the
  // model.
  StartRamp(death_ramp_, "SpriteModelDeathDisappear", 0.3f, 10, [this](int left) {
    Fade(0.08f * left);
    if (left == 0) HideModel();
  });
}

void SpriteModel::BeAttack() {
  if (!LookUpRenderers()) return;
  renderers().SetEnabled(true);
  // Repeated hits leave one kHitColor in the stack, so the single Untint in EndHit takes it off.
  if (!crazed_) tints_.Tint(kHitColor, renderers());
  ShakeAside();
  StartRamp(hit_ramp_, "BeAttack", 0.05f, 3,
            [this](int left) { left > 0 ? ShakeAside() : EndHit(); });
}

void SpriteModel::ShakeAside() {
  engine::Transform* const child = first_child();
  if (!child) return;
  const engine::Vector3 place = child->local_position();
  // x is set outright to 0.025 or -0.025 in turn, so shifts do not add up. y and z stay as they
  // are.
  child->set_local_position({shake_side_ * kShakeOffset, place.y, place.z});
  shake_side_ = -shake_side_;
}

void SpriteModel::EndHit() {
  if (!crazed_) tints_.Untint(kHitColor, renderers());
  if (engine::Transform* const child = first_child()) {
    // Height is kept, since the shake never touched it.
    child->set_local_position({0, child->local_position().y, 0});
  }
}

void SpriteModel::Frozen(const std::string& material_name) {
  if (!game_item()) return;
  ice_wanted_ = true;
  if (ice_.has_material()) return Freeze();
  if (ice_loading_) return;

  // Set before the load starts, so that a callback arriving at once can clear it.
  ice_loading_ = true;
  AssetLoader::LoadCom(AssetLoaderUtil::GetAbNamePerforMaterial(material_name),
                       [weak = WeakFrom(*this)](const std::shared_ptr<AssetVo>& asset) {
                         if (const auto model = weak.lock()) model->ReceiveIce(asset);
                       });
}

void SpriteModel::ReceiveIce(const std::shared_ptr<AssetVo>& asset) {
  ice_loading_ = false;
  // ResetLooks has already run for a destroyed model, so nothing would discard a material taken
  // now.
  if (destory()) return;
  ice_.TakeMaterial(asset);
  // An Unfreeze during the load leaves the copy unused but ready for the next Frozen.
  if (ice_wanted_ && ice_.has_material()) Freeze();
}

void SpriteModel::Freeze() {
  if (!LookUpRenderers()) return;
  ice_.PutOn(renderers());
  SpeedSpriteActive(0);
}

void SpriteModel::Unfreeze() {
  ice_wanted_ = false;
  if (!LookUpRenderers()) return;
  ice_.TakeOff();
  // The rate becomes 1 whatever it was before the freeze.
  SpeedSpriteActive(1);
}

void SpriteModel::ResetLooks() {
  // The steps hold a bare pointer to the model and write to its renderers, so they must not run on
  // after Destroy.
  for (Ramp* ramp : {&show_ramp_, &hide_ramp_, &stealth_ramp_, &death_ramp_, &hit_ramp_}) {
    ramp->Stop();
  }
  ice_.Discard();
  crazed_ = false;
}

void SpriteModel::OnGivingBack() {
  // The instance goes back with its bone and its materials restored, which has to happen before
  // ResetLooks forgets them.
  turn_.Undo();
  ice_.TakeOff();
}

}  // namespace tz
