#pragma once

#include <string>
#include <vector>

#include "ui/controls/c_sprite.h"

namespace tz {

// Flips its object's sprite widget through the atlas sprites whose names share a prefix, in the
// order of their names. The first step shows the second frame.
class CSpriteAnimation : public engine::Component {
  ENGINE_OBJECT(CSpriteAnimation, engine::Component)

 public:
  int frames_per_second() const { return frames_per_second_; }
  void set_frames_per_second(int rate) { frames_per_second_ = rate; }
  const std::string& name_prefix() const { return name_prefix_; }
  void set_name_prefix(std::string prefix);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }

  // An animation that does not loop stops for good on its last frame.
  bool is_playing() const { return playing_; }

  void RebuildSpriteList();

 protected:
  void Start() override { RebuildSpriteList(); }
  void Update() override;

 private:
  void ShowFrame(size_t index);

  int frames_per_second_ = 30;
  std::string name_prefix_;
  bool loop_ = true;
  engine::Handle<CSprite> sprite_;
  std::vector<std::string> frames_;
  size_t index_ = 0;
  float unspent_seconds_ = 0;
  bool playing_ = true;
};

}  // namespace tz
