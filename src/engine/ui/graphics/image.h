#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
ENUM_NAMES(ImageType, Simple, Sliced, Tiled, Filled);

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

// Shows a sprite, or a plain rectangle without one. A pixel of the sprite is one unit.
class Image : public Graphic, public LayoutSource {
  ENGINE_OBJECT(Image, Graphic)

 public:
  const Handle<Sprite>& sprite() const { return sprite_; }
  void set_sprite(Handle<Sprite> sprite);
  ImageType image_type() const { return image_type_; }
  void set_image_type(ImageType type) { Change(image_type_, type); }

  void set_preserve_aspect(bool preserve) { Change(preserve_aspect_, preserve); }  // Simple, Filled
  void set_fill_center(bool fill) { Change(fill_center_, fill); }                  // Sliced, Tiled

  float fill_amount() const { return fill_amount_; }
  void set_fill_amount(float amount) { Change(fill_amount_, Fraction(amount)); }
  FillMethod fill_method() const { return fill_method_; }
  void set_fill_method(FillMethod method) { Change(fill_method_, method); }
  void set_fill_clockwise(bool clockwise) { Change(fill_clockwise_, clockwise); }

  // Where the fill starts.   Horizontal: left, right.   Vertical: bottom, top.
  // Radial90: bottom left, top left, top right, bottom right.
  // Radial180: bottom, left, top, right.   Radial360: bottom, right, top, left.
  void set_fill_origin(int origin) { Change(fill_origin_, origin); }

  Handle<Texture> main_texture() const override;
  void SetNativeSize() override;
  LayoutSize Measure(Axis axis) override;
  void OnFieldsLoaded() override { fill_amount_ = Fraction(fill_amount_); }

 protected:
  void OnPopulateMesh(UiMesh& mesh) override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) SetVerticesDirty();
  }

  Rect DrawnArea() const;
  void AddSliced(UiMesh& mesh) const;
  void AddLinearFill(UiMesh& mesh, Rect area, Rect uv) const;
  void AddRadialFill(UiMesh& mesh, Rect area, Rect uv) const;

  Handle<Sprite> sprite_;
  ImageType image_type_ = ImageType::Simple;
  bool preserve_aspect_ = false;
  bool fill_center_ = true;
  float fill_amount_ = 1;
  FillMethod fill_method_ = FillMethod::Radial360;
  bool fill_clockwise_ = true;
  int fill_origin_ = 0;
};

}  // namespace engine
