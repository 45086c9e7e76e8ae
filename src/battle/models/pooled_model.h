#pragma once

#include <optional>
#include <string>

#include "assets/pools/item_loan.h"
#include "assets/res_type.h"
#include "battle/models/instance_state.h"
#include "battle/models/shading/renderer_set.h"
#include "battle/models/tz_render_model.h"

namespace tz {

// A model that shows one instance from the model pool, from its arrival until Destroy, or until the
// pool takes it back unasked (HideAll, ResetAll), after which it may be another model's. Either way
// the model first undoes what it did to the instance. Everything a model writes to its instance
// goes through game_item(), first_child() and renderers(), which are empty from then on; so the
// model writes nothing to an instance it has lost. A class below it is made by a static Create:
//
//   auto model = Make<Statue>(std::move(anchor));
//   model->Load(name, ResType::ACTOR, std::move(on_loaded));
class PooledModel : public TzRenderModel {
 public:
  using TzRenderModel::TzRenderModel;

  // The instance's root; empty while there is none, and once the pool has taken it back.
  engine::Handle<engine::GameObject> game_item() const { return loan_.instance(); }
  bool has_instance() const { return loan_.transform() != nullptr; }

  // These move the instance along.
  void set_position(engine::Vector3 position) override;
  void set_rotation(engine::Quaternion rotation) override;

  void ShowModel() override;
  void HideModel() override;
  bool IsShow() const override;

  // These change the instance alone, when there is one. An anchor overrules them at its next step.
  void ModelRotate(float x, float y, float z);  // in the world, in degrees
  void ModelScale(float scale);
  void ModelPosition(float x, float y, float z);
  virtual void ModelLocalPosition(float x, float y, float z);

  void Destroy() override;

 protected:
  // The instance may arrive within this call, later or never. One that finds the model destroyed
  // goes straight back, and then neither a hook nor `on_loaded` runs. When one that comes within
  // this call cannot be taken in, the model is destroyed and the error goes on to the caller.
  void Load(const std::string& name, ResType type, base::Action on_loaded = nullptr,
            bool is_sync = false);

  // The model's own arrival steps, before `on_loaded`. After an error here the instance goes back,
  // and the model is left without one.
  virtual void OnInstanceArrived() {}
  // The template failed to load. `on_loaded` runs only if this calls NotifyLoaded.
  virtual void OnInstanceMissing() {}

  void set_on_loaded(base::Action on_loaded);
  void NotifyLoaded();  // at most once

  // For arrival steps. The first keeps the instance's world pose; the second gives it the model's,
  // as an optimised model needs.
  void ParentUnder(engine::GameObject& root);
  void ApplyPose();

  engine::Transform* first_child() const;  // of the instance; null when there is none

  // The renderers of the instance that the model writes to, as its own steps chose them. Empty
  // until they are set, and once the instance is no longer the model's.
  const RendererSet& renderers() const;
  bool has_renderers() const { return renderers_ && has_instance(); }
  // With `restore`, Destroy wipes their overrides and switches them as they were found.
  const RendererSet& set_renderers(RendererSet renderers, bool restore = true);

  // Undoes what the model has done to its instance beyond the renderers and the first child, as the
  // instance goes back to the pool, by Destroy or unasked.
  virtual void OnGivingBack() {}

 private:
  void Receive(const engine::Handle<GameItemObject>& item);
  void RestoreInstance();

  ItemLoan loan_;
  InstanceState as_it_came_;
  std::optional<RendererSet> renderers_;
  bool restore_renderers_ = true;
  base::Action on_loaded_;
};

}  // namespace tz
