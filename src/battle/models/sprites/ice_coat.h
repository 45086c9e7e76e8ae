#pragma once

#include <memory>
#include <vector>

#include "engine/object/handle.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace tz {

class AssetVo;
class RendererSet;

// A character's copy of the freezing material, which stands in for the materials of its skin.
class IceCoat {
 public:
  bool has_material() const { return static_cast<bool>(material_); }

  // Takes a copy of the main asset, when that is a material.
  void TakeMaterial(const std::shared_ptr<AssetVo>& asset);

  void PutOn(const RendererSet& renderers);
  void TakeOff();

  // Gives up the copy and the reference to its bundle, and forgets what it covers without taking it
  // off: that is for the model to do while the renderers are still its own.
  void Discard();

 private:
  struct Covered {
    engine::Handle<engine::Renderer> renderer;
    engine::Handle<engine::Material> own_material;
  };

  std::shared_ptr<AssetVo> asset_;
  engine::Handle<engine::Material> material_;
  std::vector<Covered> covered_;
};

}  // namespace tz
