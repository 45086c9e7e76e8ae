/*
 * Collects the matching frame names from the sprite's atlas and shows them in turn.
 * RebuildSpriteList fills frames_, and Update spends elapsed time on stepping index_ through it.
 */
#include "ui/effects/c_sprite_animation.h"

#include <algorithm>

#include "engine/device/time.h"
#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(CSpriteAnimation, "CSpriteAnimation") {
  type.Field<&Self::frames_per_second_>("FramesPerSecond", "_mFps");
  type.Field<&Self::name_prefix_, &Self::set_name_prefix>("NamePrefix", "_mPrefix");
  type.Field<&Self::loop_>("Loop", "_mLoop");
}

void CSpriteAnimation::set_name_prefix(std::string prefix) {
  if (prefix == name_prefix_) return;
  name_prefix_ = std::move(prefix);
  RebuildSpriteList();
}

void CSpriteAnimation::RebuildSpriteList() {
  if (!sprite_) sprite_ = GetComponent<CSprite>();
  frames_.clear();
  if (!sprite_ || !sprite_->atlas()) return;

  for (const engine::Handle<engine::Sprite>& sprite : sprite_->atlas()->sprite_list()) {
    if (sprite && sprite->name().starts_with(name_prefix_)) frames_.push_back(sprite->name());
  }
  // Plain text order: "run_10" comes before "run_2", so numbers need leading zeros.
  std::ranges::sort(frames_);
  // Update ignores lists of fewer than two, so a lone frame is shown here.
  if (frames_.size() == 1) ShowFrame(0);
}

void CSpriteAnimation::Update() {
  if (!playing_ || frames_.size() < 2 || frames_per_second_ <= 0) return;
  const float frame_seconds = 1.0f / static_cast<float>(frames_per_second_);
  unspent_seconds_ += engine::Time::delta_time();
  if (unspent_seconds_ <= frame_seconds) return;

  // One step at most per update, the rest carried over: at 10 frames a second, 0.25 seconds shows
  // one frame and keeps 0.15.
  unspent_seconds_ -= frame_seconds;
  if (++index_ >= frames_.size()) {
    index_ = 0;
    // Without looping, this skips the call below, so the last frame stays on screen.
    playing_ = loop_;
  }
  if (playing_) ShowFrame(index_);
}

void CSpriteAnimation::ShowFrame(size_t index) {
  if (!sprite_) return;
  CSprite& sprite = *sprite_;
  sprite.set_sprite_name(frames_[index]);
  sprite.SetNativeSize();
}

}  // namespace tz
