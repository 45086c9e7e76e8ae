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

  // Takes it off, and gives up the copy and the reference to its bundle.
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
