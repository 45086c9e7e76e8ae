#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/object.h"

namespace engine {

template <class Owner>
class FieldList;

struct Keyframe {
  static void Describe(FieldList<Keyframe>& fields);

  float time = 0;  // seconds
  Vector3 value;
};

// The keyframes of one bone's local pose. Values run straight from key to key.
struct AnimationTrack {
  static void Describe(FieldList<AnimationTrack>& fields);

  std::string path;  // from the animator's object; empty for that itself
  std::vector<Keyframe> position;
  std::vector<Keyframe> rotation;  // Euler angles, so that two keys can make a whole turn
  std::vector<Keyframe> scale;
  size_t bone = 0;  // index in the controller's bones
};

struct AnimatorState {
  static void Describe(FieldList<AnimatorState>& fields);

  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

struct AnimatorLayer {
  static void Describe(FieldList<AnimatorLayer>& fields);

  const AnimatorState* FindState(std::string_view name) const;

  float weight = 1;
  std::string default_state;  // empty: the layer starts by playing nothing
  std::vector<AnimatorState> states;
};

// The layers and states that animators share.
class AnimatorController : public Object {
  ENGINE_OBJECT(AnimatorController, Object)

 public:
  // An object that some track names, and which parts of its pose the animator writes.
  struct Bone {
    std::string path;
    bool position = false, rotation = false, scale = false;
  };

  AnimatorController() = default;

  // Throws for a length, a default state or an order of keys that makes no sense.
  explicit AnimatorController(std::vector<AnimatorLayer> layers);

  // Neither ever changes, so animators may point into them.
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  const std::vector<Bone>& bones() const { return bones_; }

  void CopyStateFrom(const Object& original) override;

 private:
  void AddBoneOf(AnimationTrack& track);

  std::vector<AnimatorLayer> layers_;
  std::vector<Bone> bones_;
};

}  // namespace engine
