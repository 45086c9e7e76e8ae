#pragma once

#include "engine/render/animation/animator_controller.h"
#include "engine/render/stepped_set.h"
#include "engine/scene/transform.h"

namespace engine {

// Poses the objects below its own from a controller's states, every frame before the late step,
// even at speed 0. A layer overrides those before it, by its weight, where it has keys. Enabling
// starts every layer anew. A layer that does not exist has no states and ignores what it is told.
class Animator : public Component {
  ENGINE_OBJECT(Animator, Component)

 public:
  const Handle<AnimatorController>& controller() const { return controller_; }
  void set_controller(Handle<AnimatorController> controller);

  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }

  // Layers exist from the first enabling on.
  int layer_count() const { return controller_ ? static_cast<int>(layers_.size()) : 0; }
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);  // the first layer always counts in full

  // Both warn of a state that the layer lacks. Times are in lengths of that state. CrossFade lets
  // the state run on when it is playing already.
  void Play(std::string_view state, int layer = 0, float normalized_time = 0);
  void CrossFade(std::string_view state, float normalized_duration, int layer = 0);

  bool HasState(int layer, std::string_view state) const { return FindState(layer, state); }

  // A state is current from the start of the fade to it. Empty, and 0, when the layer plays none.
  std::string_view CurrentStateName(int layer) const;
  float CurrentNormalizedTime(int layer) const;  // goes on counting past 1

 protected:
  void OnEnable() override;
  void OnDisable() override { Enabled::Remove(*this); }

 private:
  using Enabled = SteppedSet<Animator, FramePhase::kAnimation>;
  friend Enabled;

  struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  struct Playback {
    const AnimatorState* state = nullptr;
    double time = 0;
  };

  struct Layer {
    float weight = 1;
    Playback current, previous;
    float fade_length = 0;  // the fade lasts while current.time is below it
  };

  bool HasLayer(int layer) const { return layer >= 0 && layer < layer_count(); }
  const AnimatorState* FindState(int layer, std::string_view state) const;
  const AnimatorState* FindStateOrWarn(int layer, std::string_view state) const;
  void Restart();
  void BindBones();
  void StepFrame();
  void ApplyLayer(const Layer& layer);
  static void Sample(const Playback& playback, std::vector<Pose>& poses);
  static void Blend(std::vector<Pose>& poses, const std::vector<Pose>& toward, float amount);

  Handle<AnimatorController> controller_;
  float speed_ = 1;
  std::vector<Layer> layers_;

  // One entry for each of the controller's bones.
  std::vector<Handle<Transform>> bones_;
  std::vector<Pose> rest_, poses_, layer_poses_, fading_poses_;
};

}  // namespace engine
