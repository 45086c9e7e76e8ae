#pragma once

#include "engine/scene/game_object.h"

// Components that give an effect template its delays and lifetimes, in seconds of engine time.
namespace tz {

// Hides its object and all below it for a while, at its first start only.
class Delay : public engine::Component {
  ENGINE_OBJECT(Delay, engine::Component)

 protected:
  void Start() override;

 private:
  void DelayFunc();

  float delay_ = 1;
};

// Shows another object some time after each activation of its own.
class DelayTime : public engine::Component {
  ENGINE_OBJECT(DelayTime, engine::Component)

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { Hide(); }
  void Update() override;

 private:
  void Hide();

  float delay_ = 0;
  engine::Handle<engine::GameObject> target_;
  float enabled_at_ = 0;  // engine time
  bool shown_ = false;
};

// Hides its object at its first start, shows it after a delay and, given a life, hides it again.
class Lumex_DelayAndLife : public engine::Component {
  ENGINE_OBJECT(Lumex_DelayAndLife, engine::Component)

 protected:
  void Start() override;

 private:
  void Show() { game_object().SetActive(true); }
  void Hide() { game_object().SetActive(false); }

  float life_ = 0;
  float start_delay_ = 0;
  float other_delay_ = 0;  // with `random_`, the delay lies between the two
  bool random_ = false;
  float chosen_delay_ = 0;
};

// Spawns a copy of another effect below its object after a delay, and a lifetime later destroys
// the object with the copy.
class Lumex_attachEffect : public engine::Component {
  ENGINE_OBJECT(Lumex_attachEffect, engine::Component)

 protected:
  void Start() override;
  void Update() override;

 private:
  void Spawn();

  static constexpr float kNotSpawned = -1;

  engine::Handle<engine::GameObject> effect_;
  float delay_ = 0;
  float life_ = 0;
  float started_at_ = -1;  // engine times
  float spawned_at_ = kNotSpawned;
};

}  // namespace tz
