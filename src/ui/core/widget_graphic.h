/*
 * Layers alpha, grey drawing and pointer filtering over an engine graphic. Turning grey on swaps
 * the material, and GetModifiedMaterial then writes the state of gray_ into the material that is
 * drawn. Pointer hits are filtered by alpha first, if asked, and then by the base class.
 */
#pragma once

#include "engine/ui/graphics/graphic.h"
#include "ui/core/loose_assets.h"
#include "ui/core/sized.h"

namespace tz {

// A widget that can be drawn in shades of grey.
class IGray {
 public:
  virtual bool gray() const = 0;
  virtual void set_gray(bool gray) = 0;

 protected:
  ~IGray() = default;
};

// What labels, sprites and textures add alike to their engine graphic: size, alpha, grey, and
// letting the pointer through while they cannot be seen.
template <class Base>
class WidgetGraphic : public Sized<Base>, public IGray {
 public:
  float alpha() const { return this->color().a; }
  void set_alpha(float wanted) {
    // A NaN fails this comparison as well and leaves the colour alone.
    if (std::abs(wanted - alpha()) > 0) this->set_color(this->color().WithAlpha(wanted));
  }

  bool gray() const override { return gray_; }
  void set_gray(bool gray) override {
    // Setting the same state again returns here, before another material is made.
    if (std::exchange(gray_, gray) == gray) return;
    this->set_material(gray ? NewLooseMaterial("UI/Gray") : nullptr);
  }

  void set_raycast_consider_alpha(bool consider) { raycast_consider_alpha_ = consider; }

  bool IsRaycastLocationValid(engine::Vector2 screen_point,
                              const engine::Handle<engine::Camera>& camera) override {
    const bool visible = alpha() > 0 && this->inherited_alpha() > 0;
    if (raycast_consider_alpha_ && !visible) return false;
    return Base::IsRaycastLocationValid(screen_point, camera);
  }

  engine::Handle<engine::Material> GetModifiedMaterial(
      const engine::Handle<engine::Material>& base) override {
    constexpr engine::PropertyId kGraySwitch = "_GraySwitch";
    engine::Handle<engine::Material> drawn = Base::GetModifiedMaterial(base);
    // Written for 0 too, so a material last drawn grey is switched back.
    if (drawn && drawn->HasProperty(kGraySwitch)) drawn->SetFloat(kGraySwitch, gray_ ? 1 : 0);
    return drawn;
  }

  void OnFieldsLoaded() override {
    Base::OnFieldsLoaded();
    // gray_ may already be true here, so it is cleared first; otherwise set_gray would see no
    // change and set no material.
    if (std::exchange(gray_, false)) set_gray(true);
  }

 protected:
  template <class Builder>
  static void DescribeWidgetGraphic(Builder& type) {
    type.template Field<&WidgetGraphic::gray_, &WidgetGraphic::set_gray>("Gray");
    type.template Field<&WidgetGraphic::raycast_consider_alpha_>("raycastConsiderAlpha");
  }

 private:
  bool gray_ = false;
  bool raycast_consider_alpha_ = false;
};

}  // namespace tz
