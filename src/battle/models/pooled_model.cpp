/*
 * Borrows one instance from the model pool, lets the derived class set it up, and returns it as it
 * came. Load sends a request whose callback holds the model weakly; Receive takes the loan,
 * records the instance's state, runs the arrival hook and then the caller's callback. Destroy, a
 * failed arrival and a recall by the pool share RestoreInstance, which has to run while the loan
 * still holds the instance.
 */
#include "battle/models/pooled_model.h"

#include <utility>

#include "assets/pools/game_model_pool.h"

namespace tz {

void PooledModel::Load(const std::string& name, ResType type, base::Action on_loaded,
                       bool is_sync) {
  // Stored before the request, because the instance may arrive within GetModel.
  set_on_loaded(std::move(on_loaded));
  // The weak pointer keeps a pending request from prolonging the model's life; an instance that
  // finds no model is released at once.
  const auto receive = [weak = WeakFrom(*this)](const engine::Handle<GameItemObject>& item) {
    const std::shared_ptr<PooledModel> model = weak.lock();
    if (model && !model->destory()) {
      model->Receive(item);
    } else if (item) {
      item->Release();
    }
  };
  try {
    GameModelPool::Instance().GetModel(name, type, receive, Priority::DEFAULT, is_sync);
  } catch (const std::exception&) {
    Destroy();  // the instance came at once and could not be taken in: the caller gets no model
    throw;
  }
}

void PooledModel::Receive(const engine::Handle<GameItemObject>& item) {
  if (!item) {
    OnInstanceMissing();
    // Dropped even if the hook did not run it, so it cannot run later and what it captured is
    // freed.
    on_loaded_ = nullptr;
    return;
  }
  // Taken back unasked, it goes as it came, for its next user.
  loan_ = ItemLoan(*item, [weak = WeakFrom(*this)] {
    if (const auto model = weak.lock()) model->RestoreInstance();
  });
  // Recorded before the hook, which may already change the instance.
  as_it_came_ = InstanceState(item->game_object());
  try {
    OnInstanceArrived();
  } catch (const std::exception&) {
    // The model goes on as one whose template is missing, and holds nothing half set up.
    RestoreInstance();
    loan_.Release();
    on_loaded_ = nullptr;
    throw;
  }
  NotifyLoaded();
}

void PooledModel::set_on_loaded(base::Action on_loaded) {
  if (!destory()) on_loaded_ = std::move(on_loaded);
}

// The member is emptied before the call, so a second call, even one from within the callback, does
// not run it again.
void PooledModel::NotifyLoaded() { std::exchange(on_loaded_, nullptr)(); }

void PooledModel::ParentUnder(engine::GameObject& root) {
  if (game_item()) game_item()->transform().SetParent(root.transform());
}

// Setting the model's own pose again carries it to the instance, which missed the moves made
// before it arrived.
void PooledModel::ApplyPose() {
  set_rotation(rotation());
  set_position(position());
}

void PooledModel::set_position(engine::Vector3 position) {
  TzRenderModel::set_position(position);
  if (engine::Transform* const carried = loan_.transform()) Carry(*carried, position);
}

void PooledModel::set_rotation(engine::Quaternion rotation) {
  TzRenderModel::set_rotation(rotation);
  if (engine::Transform* const carried = loan_.transform()) Carry(*carried, rotation);
}

// A call without an instance is not remembered for one that arrives later.
void PooledModel::ShowModel() {
  if (game_item()) game_item()->SetActive(true);
}

void PooledModel::HideModel() {
  if (game_item()) game_item()->SetActive(false);
}

bool PooledModel::IsShow() const { return game_item() && game_item()->active_self(); }

void PooledModel::ModelRotate(float x, float y, float z) {
  if (game_item()) game_item()->transform().set_euler_angles({x, y, z});
}

void PooledModel::ModelScale(float scale) {
  if (game_item()) game_item()->transform().set_local_scale(engine::Vector3(scale));
}

void PooledModel::ModelPosition(float x, float y, float z) {
  if (game_item()) game_item()->transform().set_position({x, y, z});
}

void PooledModel::ModelLocalPosition(float x, float y, float z) {
  if (game_item()) game_item()->transform().set_local_position({x, y, z});
}

engine::Transform* PooledModel::first_child() const {
  if (!game_item() || game_item()->transform().child_count() == 0) return nullptr;
  return &game_item()->transform().GetChild(0);
}

const RendererSet& PooledModel::renderers() const {
  static const RendererSet kNone;
  return has_renderers() ? *renderers_ : kNone;
}

const RendererSet& PooledModel::set_renderers(RendererSet renderers, bool restore) {
  restore_renderers_ = restore;
  return renderers_.emplace(std::move(renderers));
}

void PooledModel::RestoreInstance() {
  if (has_instance()) {
    // The derived class undoes its changes first, while renderers() and first_child() still
    // answer. The recorded state goes back last.
    OnGivingBack();
    if (renderers_ && restore_renderers_) renderers_->Release();
    as_it_came_.Restore();
  }
  renderers_.reset();
}

void PooledModel::Destroy() {
  TzRenderModel::Destroy();
  // The callback goes first, so nothing set off by giving the instance back can run it. The
  // restore comes before the release, after which it would find no instance and undo nothing.
  on_loaded_ = nullptr;
  RestoreInstance();
  loan_.Release();
}

}  // namespace tz
