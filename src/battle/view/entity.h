#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "base/callback.h"
#include "battle/view/anchors/model_anchor.h"

namespace engine {
class Transform;
}

namespace tz {

class Entity;

using OnAnchorDetach = base::Callback<void(const std::shared_ptr<Entity>&)>;

// Something shown in the battle scene: a pose that an anchor keeps up to date. An optimised entity
// is stepped only while it has a reason to be, so resting ones cost nothing.
class Entity : public std::enable_shared_from_this<Entity> {
 public:
  // The only way to make an entity of any class: constructs it, then lets it join the view.
  template <class T = Entity, class... Args>
  static std::shared_ptr<T> Make(Args&&... args) {
    auto entity = std::make_shared<T>(std::forward<Args>(args)...);
    // A class that does not override LateUpdate names Entity's, which does nothing.
    static_cast<Entity&>(*entity).late_update_ =
        !std::is_same_v<decltype(&T::LateUpdate), void (Entity::*)()>;
    static_cast<Entity&>(*entity).OnCreated();
    return entity;
  }

  explicit Entity(AnchorPtr anchor = nullptr, bool optimize = false)
      : base_anchor_(std::move(anchor)), optimize_(optimize) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  engine::Vector3 position() const { return position_; }
  engine::Quaternion rotation() const { return rotation_; }
  virtual void set_position(engine::Vector3 position) { position_ = position; }
  virtual void set_rotation(engine::Quaternion rotation) { rotation_ = rotation; }

  // The face anchor while there is one, else the base anchor.
  const AnchorPtr& anchor() const { return face_anchor_ ? face_anchor_ : base_anchor_; }
  template <class T>
  std::shared_ptr<T> anchor_as() const {
    return std::dynamic_pointer_cast<T>(anchor());
  }

  // Replaces the base anchor. The one before is not told, and its reason to be stepped stays.
  void AttachBaseAnchor(AnchorPtr anchor);
  // Puts an anchor over the base anchor. False when there is one already.
  bool AttachFaceAnchor(AnchorPtr anchor, OnAnchorDetach on_detach = nullptr);
  void DetachFaceAnchor();

  // Whether EntityRender::DetachAllAnchor passes this entity by.
  virtual bool keeps_face_anchor() const { return false; }

  // Reasons to be stepped are counted.
  void OptRenderStart();
  void OptRenderStop();
  bool optrender() const { return render_reasons_ > 0; }
  bool boptimize() const { return optimize_; }

  virtual void Process(FixedNum cur_time, FixedNum tick);
  virtual void Render(float cur_time, float tick);
  virtual void LateUpdate() {}

  // An entity on the render list still gets the next frame step.
  virtual void Destroy();
  bool destory() const { return destroyed_; }

 protected:
  // The second step of creation. Overrides call this first.
  virtual void OnCreated();

  // For an entity that carries a scene object along. It moves or turns the object only when the
  // object stands or faces otherwise, so that writing the pose it has leaves it alone.
  static void Carry(engine::Transform& object, engine::Vector3 position);
  static void Carry(engine::Transform& object, engine::Quaternion rotation);

  // For completions and timers that may outlive the entity:  [weak = WeakFrom(*this)]
  template <class T>
  static std::weak_ptr<T> WeakFrom(T& entity) {
    return std::static_pointer_cast<T>(entity.shared_from_this());
  }

 private:
  friend class EntityRender;

  void Activate(AnchorPtr anchor);
  void PlaceFrom(IModelAnchor& anchor);
  void DropCallbacks();

  // What every frame reads comes first.
  engine::Vector3 position_;
  engine::Quaternion rotation_;
  AnchorPtr base_anchor_;
  AnchorPtr face_anchor_;
  int render_reasons_ = 0;
  const bool optimize_;
  bool destroyed_ = false;

  // Kept by EntityRender.
  bool late_update_ = false;  // so that the late pass passes the others by
  bool listed_ = false;
  uint64_t registry_key_ = 0;  // 0 while not registered

  OnAnchorDetach on_face_detach_;
};

}  // namespace tz
