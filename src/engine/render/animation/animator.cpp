/*
 * Turns a controller's states into local poses on a tree of transforms. Restart gives every
 * controller layer a playback and, when no bones are bound, looks them up and records their rest
 * pose. Play and CrossFade change what a layer plays; StepFrame then advances the times, builds
 * the frame's pose from the rest pose up through the layers, and writes it out. Layers, bones and
 * poses are indexed as in the controller, so a new controller has to empty layers_ and bones_
 * together.
 */
#include "engine/render/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/device/console.h"
#include "engine/device/time.h"
#include "engine/object/type_builder.h"

namespace engine {
namespace {

// Needs at least one key, in order of time. Before the first key and after the last the end values
// hold. Since `before` is at or before `time` and `after` strictly later, the divisor is above 0
// even when two keys share a time. Keys at 0 s and 2 s with x of 0 and 10 give 2.5 at 0.5 s.
Vector3 ValueAt(const std::vector<Keyframe>& keys, float time) {
  const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const Keyframe& before = after[-1];
  return Lerp(before.value, after->value, (time - before.time) / (after->time - before.time));
}

// One bad number must not spoil the pose for good.
float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }

}  // namespace

ENGINE_TYPE(Animator, "Engine.Animator") {
  type.Field<&Animator::controller_, &Animator::set_controller>("controller");
  type.Field<&Animator::speed_>("speed");
}

void Animator::set_controller(Handle<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Playbacks point into the old controller's states, and an empty bones_ is what makes Restart
  // bind anew. While disabled, both stay empty until OnEnable.
  layers_.clear();
  bones_.clear();
  if (active_and_enabled()) Restart();
}

float Animator::GetLayerWeight(int layer) const {
  return HasLayer(layer) ? layers_[static_cast<size_t>(layer)].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer > 0 && HasLayer(layer)) {
    layers_[static_cast<size_t>(layer)].weight = Clamp01(FiniteOrZero(weight));
  }
}

void Animator::Play(std::string_view state, int layer, float normalized_time) {
  const AnimatorState* const found = FindStateOrWarn(layer, state);
  if (!found) return;
  Layer& playing = layers_[static_cast<size_t>(layer)];
  // Half of a 4 second state starts it at 2 s.
  playing.current = {found, static_cast<double>(FiniteOrZero(normalized_time)) * found->length};
  // Ends a running fade: ApplyLayer then no longer samples `previous`.
  playing.fade_length = 0;
}

void Animator::CrossFade(std::string_view state, float normalized_duration, int layer) {
  const AnimatorState* const found = FindStateOrWarn(layer, state);
  if (!found) return;
  Layer& playing = layers_[static_cast<size_t>(layer)];
  // A looping state, or one not yet at its end, runs on. A finished state without a loop starts
  // again, fading from its own last pose.
  if (playing.current.state == found && (found->loop || playing.current.time < found->length)) {
    return;
  }
  // The outgoing playback keeps its time and goes on advancing during the fade. A duration of 0.25
  // into a 2 second state fades for 0.5 s.
  playing.previous = std::exchange(playing.current, {found, 0});
  playing.fade_length = normalized_duration * found->length;
}

std::string_view Animator::CurrentStateName(int layer) const {
  if (!HasLayer(layer)) return {};
  const AnimatorState* const state = layers_[static_cast<size_t>(layer)].current.state;
  return state ? std::string_view(state->name) : std::string_view();
}

float Animator::CurrentNormalizedTime(int layer) const {
  if (!HasLayer(layer)) return 0;
  const Playback& current = layers_[static_cast<size_t>(layer)].current;
  // The controller's constructor lets no length through that is not above 0, so this division is
  // sound.
  return current.state ? static_cast<float>(current.time / current.state->length) : 0;
}

const AnimatorState* Animator::FindState(int layer, std::string_view state) const {
  // HasLayer also covers a missing controller, for which layer_count() is 0.
  if (!HasLayer(layer)) return nullptr;
  return controller_->layers()[static_cast<size_t>(layer)].FindState(state);
}

const AnimatorState* Animator::FindStateOrWarn(int layer, std::string_view state) const {
  const AnimatorState* const found = FindState(layer, state);
  if (!found) {
    Console::Warning(fmt::format("the animator of \"{}\" has no state \"{}\" on layer {}", name(),
                                 state, layer));
  }
  return found;
}

void Animator::OnEnable() {
  Enabled::Add(*this);
  Restart();
}

void Animator::Restart() {
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorLayer& layer : controller_->layers()) {
    // The first layer to be added gets weight 1, whatever the controller says.
    const float weight = layers_.empty() ? 1 : Clamp01(layer.weight);
    layers_.push_back({weight, {layer.FindState(layer.default_state)}, {}});
  }
  // Enabling again keeps the first binding. Reading the rest pose anew would take a half-played
  // animation for it.
  if (bones_.empty()) BindBones();
}

// Where no state has keys, a bone takes the pose it is found in here.
void Animator::BindBones() {
  rest_.clear();
  for (const AnimatorController::Bone& bone : controller_->bones()) {
    // A bone that is not found still gets an entry, so that index i means the same bone here and
    // in the controller.
    const Handle<Transform> found = bone.path.empty() ? transform() : transform().Find(bone.path);
    bones_.push_back(found);
    rest_.push_back(
        found ? Pose{found->local_position(), found->local_rotation(), found->local_scale()}
              : Pose{});
  }
}

void Animator::StepFrame() {
  if (!controller_) return;
  const float seconds = FiniteOrZero(Time::delta_time() * speed_);
  // Starting over from the rest pose keeps blends from piling up over frames, and returns a bone
  // to rest when the states now playing have no keys for it.
  poses_ = rest_;
  for (Layer& layer : layers_) {
    // Time runs on at weight 0 too, so a layer that is faded in later is not behind.
    layer.current.time += seconds;
    layer.previous.time += seconds;
    if (layer.weight > 0) ApplyLayer(layer);
  }

  for (size_t i = 0; i < bones_.size(); ++i) {
    Transform* const bone = bones_[i].get();
    if (!bone) continue;
    // Parts that no track writes are left to whoever else moves the bone.
    const AnimatorController::Bone& written = controller_->bones()[i];
    if (written.position) bone->set_local_position(poses_[i].position);
    if (written.rotation) bone->set_local_rotation(poses_[i].rotation);
    if (written.scale) bone->set_local_scale(poses_[i].scale);
  }
}

void Animator::ApplyLayer(const Layer& layer) {
  // Both sides of a fade start from the result of the layers below, so what a state has no keys
  // for shows through.
  layer_poses_ = poses_;
  Sample(layer.current, layer_poses_);
  if (layer.fade_length > 0 && layer.current.time < layer.fade_length) {
    fading_poses_ = poses_;
    Sample(layer.previous, fading_poses_);
    // The share of the outgoing pose falls from 1 to 0: 0.1 s into a fade of 0.4 s it is 0.75.
    Blend(layer_poses_, fading_poses_,
          1 - static_cast<float>(layer.current.time) / layer.fade_length);
  }
  Blend(poses_, layer_poses_, layer.weight);
}

void Animator::Sample(const Playback& playback, std::vector<Pose>& poses) {
  if (!playback.state) return;
  const double length = playback.state->length;
  // Whole laps are taken off, rounding down so that backward play wraps too. With a length of 2,
  // time 5 becomes 1 and -0.5 becomes 1.5. Without a loop, the clamp holds the first or last pose.
  const double laps = playback.state->loop ? std::floor(playback.time / length) : 0;
  const auto time = static_cast<float>(std::clamp(playback.time - laps * length, 0.0, length));
  for (const AnimationTrack& track : playback.state->tracks) {
    Pose& pose = poses[track.bone];
    if (!track.position.empty()) pose.position = ValueAt(track.position, time);
    // Angles are interpolated before they become a quaternion; between quaternions, a full turn
    // from 0 to 360 degrees would vanish.
    if (!track.rotation.empty()) pose.rotation = Euler(ValueAt(track.rotation, time));
    if (!track.scale.empty()) pose.scale = ValueAt(track.scale, time);
  }
}

// Moves `poses` toward `toward` in place; both need the same number of entries.
void Animator::Blend(std::vector<Pose>& poses, const std::vector<Pose>& toward, float amount) {
  if (amount >= 1) {
    poses = toward;
    return;
  }
  for (size_t i = 0; i < poses.size(); ++i) {
    poses[i] = {Lerp(poses[i].position, toward[i].position, amount),
                Slerp(poses[i].rotation, toward[i].rotation, amount),
                Lerp(poses[i].scale, toward[i].scale, amount)};
  }
}

}  // namespace engine
