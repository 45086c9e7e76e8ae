/*
 * Drives one audio source and adds a pause flag and a free mark, by which AudioManager and
 * GameAudioPool tell whether the item is in use.
 */
#include "assets/sound/game_audio_item.h"

#include "assets/sound/game_audio_pool.h"
#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(GameAudioItem, "GameAudioItem") {}

void GameAudioItem::PlaySound(float volume, bool loop, float pitch) {
  if (!source_) return;
  StopSound();
  source_->set_volume(volume);
  source_->set_loop(loop);
  source_->set_pitch(pitch);
  source_->Play();
}

void GameAudioItem::StopSound() {
  paused_ = false;
  if (source_) source_->Stop();
}

void GameAudioItem::Pause() {
  // Only the first of several calls reaches the source. Resume likewise acts only on a paused
  // item, so it cannot start a stopped one.
  if (source_ && !std::exchange(paused_, true)) source_->Pause();
}

void GameAudioItem::Resume() {
  if (source_ && std::exchange(paused_, false)) source_->Play();
}

void GameAudioItem::SetVolume(float volume) {
  if (source_) source_->set_volume(volume);
}

void GameAudioItem::SetPitch(float pitch) {
  if (source_) source_->set_pitch(pitch);
}

float GameAudioItem::GetSoundLength() const {
  return source_ && source_->clip() ? source_->clip()->length() : 0;
}

// The object stays in its pool's list, inactive, until TakeFree clears the mark and activates it
// again.
void GameAudioItem::Free() {
  free_in_pool_ = true;
  game_object().SetActive(false);
}

void GameAudioItem::Destroy() { GameAudioPool::Instance().DestroySound(*this); }

}  // namespace tz
