/*
 * Holds animation data and prepares it for playback. The constructor checks every state, then
 * gives each track the index of its bone, so that an animator can reach poses by index instead of
 * comparing paths each frame. The bone list is shared by all layers and states, and gathers which
 * parts of a pose any of them writes. The Describe functions name the fields of the plain data
 * types.
 */
#include "engine/render/animation/animator_controller.h"

#include <algorithm>

#include "base/error.h"
#include "engine/object/type_builder.h"

namespace engine {
namespace {

// Animators divide by the length and search the keys by halves, so both are checked up front.
void Check(const AnimatorState& state) {
  // Written as a negation so that a length that is not a number fails as well. Keys with equal
  // times pass the next check.
  if (!(state.length > 0)) base::Throw("the length of state \"{}\" must be above 0", state.name);
  for (const AnimationTrack& track : state.tracks) {
    for (const auto* const keys : {&track.position, &track.rotation, &track.scale}) {
      if (std::ranges::is_sorted(*keys, {}, &Keyframe::time)) continue;
      base::Throw("the keys of \"{}\" in state \"{}\" are not in order of time", track.path,
                  state.name);
    }
  }
}

}  // namespace

void Keyframe::Describe(FieldList<Keyframe>& fields) {
  fields.Field<&Keyframe::time>("time");
  fields.Field<&Keyframe::value>("value");
}

// `bone` is left out because AddBoneOf works it out from the path.
void AnimationTrack::Describe(FieldList<AnimationTrack>& fields) {
  fields.Field<&AnimationTrack::path>("path");
  fields.Field<&AnimationTrack::position>("position");
  fields.Field<&AnimationTrack::rotation>("rotation");
  fields.Field<&AnimationTrack::scale>("scale");
}

void AnimatorState::Describe(FieldList<AnimatorState>& fields) {
  fields.Field<&AnimatorState::name>("name");
  fields.Field<&AnimatorState::length>("length");
  fields.Field<&AnimatorState::loop>("loop");
  fields.Field<&AnimatorState::tracks>("tracks");
}

void AnimatorLayer::Describe(FieldList<AnimatorLayer>& fields) {
  fields.Field<&AnimatorLayer::weight>("weight");
  fields.Field<&AnimatorLayer::default_state>("defaultState");
  fields.Field<&AnimatorLayer::states>("states");
}

// The first of several states with the same name wins. The pointer leads into `states` and lasts
// only as long as that vector is unchanged.
const AnimatorState* AnimatorLayer::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found == states.end() ? nullptr : &*found;
}

ENGINE_TYPE(AnimatorController, "Engine.AnimatorController") {}

AnimatorController::AnimatorController(std::vector<AnimatorLayer> layers)
    : layers_(std::move(layers)) {
  for (AnimatorLayer& layer : layers_) {
    // An empty name is allowed and skips the search.
    if (!layer.default_state.empty() && !layer.FindState(layer.default_state)) {
      base::Throw("the default state \"{}\" is no state of its layer", layer.default_state);
    }
    for (AnimatorState& state : layer.states) {
      Check(state);
      for (AnimationTrack& track : state.tracks) AddBoneOf(track);
    }
  }
}

void AnimatorController::AddBoneOf(AnimationTrack& track) {
  // For an unknown path, the search ends at bones_.size(), which is the very index the new entry
  // gets. Tracks for "Arm", "Leg" and "Arm" get 0, 1 and 0.
  track.bone =
      static_cast<size_t>(std::ranges::find(bones_, track.path, &Bone::path) - bones_.begin());
  if (track.bone == bones_.size()) bones_.push_back({track.path});
  Bone& bone = bones_[track.bone];
  // Flags are only ever added: one track with position keys, in any state, is enough for the
  // bone's position to be written throughout.
  bone.position |= !track.position.empty();
  bone.scale |= !track.scale.empty();
  // A turn that the late step adds to a bone must not pile up, so its rotation is always written.
  bone.rotation |= !track.rotation.empty() || !track.path.empty();
}

void AnimatorController::CopyStateFrom(const Object& original) {
  const auto& controller = static_cast<const AnimatorController&>(original);
  // The tracks hold indexes into bones_, so the two lists have to be copied together. `original`
  // must be an AnimatorController, as the cast does not check.
  layers_ = controller.layers_;
  bones_ = controller.bones_;
}

}  // namespace engine
