/*
 * Builds the mesh of a sprite, or of a plain rectangle, from fields whose setters merely mark it
 * dirty. OnPopulateMesh picks the shape: one quad, a grid of bands for sliced and tiled images, a
 * cut quad for a linear fill, or a fan of triangles for a radial one. Fills are worked out in
 * fractions of a unit square, which PointIn maps onto both the drawn area and the UV rectangle, so
 * shape and picture are cut alike.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/object/type_builder.h"

namespace engine {
namespace {

// Along one axis. More would not fit a mesh, so the tiles grow instead.
constexpr int kMaxTiles = 120;

Vector2 PointIn(Rect rect, Vector2 fraction) { return rect.min() + rect.size() * fraction; }

// The columns or the rows of a sliced or tiled image: a border, the middle ones, a border.
class Bands {
 public:
  struct Band {
    float from, to, uv_from, uv_to;
  };

  Bands(int axis, Rect area, const Sprite& sprite, bool tiled)
      : outer_uv_{sprite.outer_uv().min()[axis], sprite.outer_uv().max()[axis]},
        inner_uv_{sprite.inner_uv().min()[axis], sprite.inner_uv().max()[axis]},
        outer_{area.min()[axis], area.max()[axis]} {
    Vector2 borders{sprite.border()[axis], sprite.border()[axis + 2]};
    const float both = borders[0] + borders[1];
    // Borders too wide for the area shrink in proportion: 30 and 10 in a width of 20 become 15 and
    // 5, with no middle left. UpdateGeometry builds nothing for a negative size, so the divisor is
    // above 0 here.
    if (both > area.size()[axis]) borders *= area.size()[axis] / both;
    inner_ = {outer_[0] + borders[0], outer_[1] - borders[1]};

    const float middle = inner_[1] - inner_[0];
    const float tile = sprite.rect().size()[axis] - both;
    // A tiled middle of 250 with tiles of 100 keeps the step at 100 and gets 3 bands; one of 24000
    // raises the step to 200, for 120 bands. A sliced middle is a single step.
    step_ = tiled && tile > 0 ? std::max(tile, middle / kMaxTiles) : middle;
    // A step of 0 leaves no middle bands and avoids the division. The extra 1 allows for rounding
    // that lifts the quotient just above kMaxTiles.
    if (step_ > 0) middles_ = std::clamp(base::ToInt(std::ceil(middle / step_)), 0, kMaxTiles + 1);
  }

  int count() const { return middles_ + 2; }
  bool IsBorder(int index) const { return index == 0 || index == count() - 1; }

  Band operator[](int index) const {
    if (index == 0) return {outer_[0], inner_[0], outer_uv_[0], inner_uv_[0]};
    if (IsBorder(index)) return {inner_[1], outer_[1], inner_uv_[1], outer_uv_[1]};
    const float from = inner_[0] + step_ * static_cast<float>(index - 1);
    const float to = std::min(from + step_, inner_[1]);
    // The last tile may be cut short, and its UVs with it: 50 units of a 100 unit tile show its
    // first half.
    return {from, to, inner_uv_[0], Lerp(inner_uv_[0], inner_uv_[1], (to - from) / step_)};
  }

 private:
  Vector2 outer_uv_, inner_uv_, outer_, inner_;  // each a span, from [0] to [1]
  float step_ = 0;
  int middles_ = 0;
};

// The full sweep of a radial fill over the unit square. Degrees run clockwise from straight up.
struct Sweep {
  Vector2 hub;
  float start, degrees;
};

// The origin indexes the tables, so it must be 0 to 3. Radial180 from origin 0 has its hub at the
// middle of the bottom edge and runs from -90, pointing left, over the top to 90.
Sweep SweepOf(FillMethod method, int origin) {
  const float turned = 90.0f * static_cast<float>(origin);
  const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const Vector2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
  if (method == FillMethod::Radial90) return {corners[origin], turned, 90};
  if (method == FillMethod::Radial180) return {edges[origin], turned - 90, 180};
  return {{0.5f, 0.5f}, 180 - turned, 360};
}

// Where a ray from the hub leaves the square. Each quadrant around the hub counts as a square of
// its own, so that corners lie at odd multiples of 45 degrees.
Vector2 Rim(Vector2 hub, float degrees) {
  Vector2 way{std::sin(degrees * kDeg2Rad), std::cos(degrees * kDeg2Rad)};
  // Dividing by the larger part stretches the direction to the edge of a square. From hub (0.5, 0)
  // at 45 degrees it becomes (1, 1), and the ray ends at the corner (1, 1).
  way /= std::max(std::abs(way.x), std::abs(way.y));
  return hub + way * Vector2(way.x > 0 ? 1 - hub.x : hub.x, way.y > 0 ? 1 - hub.y : hub.y);
}

}  // namespace

ENGINE_TYPE(Image, "Engine.Image") {
  type.Field<&Self::sprite_, &Self::set_sprite>("sprite");
  type.Field<&Self::image_type_, &Self::set_image_type>("imageType");
  type.Field<&Self::preserve_aspect_, &Self::set_preserve_aspect>("preserveAspect");
  type.Field<&Self::fill_center_, &Self::set_fill_center>("fillCenter");
  type.Field<&Self::fill_amount_, &Self::set_fill_amount>("fillAmount");
  type.Field<&Self::fill_method_, &Self::set_fill_method>("fillMethod");
  type.Field<&Self::fill_clockwise_, &Self::set_fill_clockwise>("fillClockwise");
  type.Field<&Self::fill_origin_, &Self::set_fill_origin>("fillOrigin");
}

void Image::set_sprite(Handle<Sprite> sprite) {
  // Another sprite can change the preferred size, the texture and the UVs, so all three kinds of
  // dirt are needed.
  if (std::exchange(sprite_, sprite) != sprite) SetAllDirty();
}

Handle<Texture> Image::main_texture() const {
  return sprite_ ? sprite_->texture() : Graphic::main_texture();
}

void Image::SetNativeSize() {
  if (sprite_) SetFixedSize(sprite_->rect().size());
}

LayoutSize Image::Measure(Axis axis) {
  if (!sprite_) return {.min = 0, .preferred = 0};
  const int index = IndexOf(axis);
  const bool stretches = image_type_ == ImageType::Sliced || image_type_ == ImageType::Tiled;
  const float borders = sprite_->border()[index] + sprite_->border()[index + 2];
  // The middle of a sliced or tiled image can take any size, so it asks just for its borders: 10
  // and 6 prefer 16.
  return {.min = 0, .preferred = stretches ? borders : sprite_->rect().size()[index]};
}

void Image::OnPopulateMesh(UiMesh& mesh) {
  const Rect uv = sprite_ ? sprite_->outer_uv() : Rect{0, 0, 1, 1};
  // Without a sprite there are no borders to slice by, so these types fall through to the plain
  // quad.
  if (sprite_ && (image_type_ == ImageType::Sliced || image_type_ == ImageType::Tiled)) {
    AddSliced(mesh);
  } else if (image_type_ != ImageType::Filled || fill_amount_ >= 1) {
    mesh.AddQuad(DrawnArea(), Color32::From(color()), uv);
  } else if (fill_amount_ > 0) {
    const bool linear =
        fill_method_ == FillMethod::Horizontal || fill_method_ == FillMethod::Vertical;
    linear ? AddLinearFill(mesh, DrawnArea(), uv) : AddRadialFill(mesh, DrawnArea(), uv);
  }
}

Rect Image::DrawnArea() const {
  const Rect area = rect_transform().rect();
  const Vector2 native = sprite_ ? sprite_->rect().size() : Vector2();
  if (!preserve_aspect_ || native.x <= 0 || native.y <= 0) return area;
  // The tighter axis sets the scale: a 200 by 100 sprite in a 100 by 100 area is drawn at 100 by
  // 50. With the pivot at (0.5, 0.5) its corner is then (-50, -25).
  const Vector2 size = native * std::min(area.width / native.x, area.height / native.y);
  const Vector2 corner = -size * rect_transform().pivot();
  return Rect::MinMax(corner, corner + size);
}

void Image::AddSliced(UiMesh& mesh) const {
  const bool tiled = image_type_ == ImageType::Tiled;
  const Bands columns(0, rect_transform().rect(), *sprite_, tiled);
  const Bands rows(1, rect_transform().rect(), *sprite_, tiled);
  const Color32 paint = Color32::From(color());
  for (int column = 0; column < columns.count(); ++column) {
    for (int row = 0; row < rows.count(); ++row) {
      // Leaves out the cells that are in the middle both ways; those along the edges stay.
      if (!fill_center_ && !columns.IsBorder(column) && !rows.IsBorder(row)) continue;
      const Bands::Band x = columns[column];
      const Bands::Band y = rows[row];
      if (x.to <= x.from || y.to <= y.from) continue;
      mesh.AddQuad(Rect::MinMax({x.from, y.from}, {x.to, y.to}), paint,
                   Rect::MinMax({x.uv_from, y.uv_from}, {x.uv_to, y.uv_to}));
    }
  }
}

void Image::AddLinearFill(UiMesh& mesh, Rect area, Rect uv) const {
  const int axis = fill_method_ == FillMethod::Horizontal ? 0 : 1;
  Vector2 from{0, 0};
  Vector2 to{1, 1};
  // With an amount of 0.25, origin 1 covers 0.75 to 1 of the axis, and any other origin covers 0
  // to 0.25.
  if (fill_origin_ == 1) {
    from[axis] = 1 - fill_amount_;
  } else {
    to[axis] = fill_amount_;
  }
  mesh.AddQuad(Rect::MinMax(PointIn(area, from), PointIn(area, to)), Color32::From(color()),
               Rect::MinMax(PointIn(uv, from), PointIn(uv, to)));
}

void Image::AddRadialFill(UiMesh& mesh, Rect area, Rect uv) const {
  const auto vertex = [&](Vector2 at) {
    return UiVertex{{PointIn(area, at), 0}, Color32::From(color()), PointIn(uv, at)};
  };
  // The mask keeps any stored origin inside the tables: 5 acts as 1.
  const Sweep sweep = SweepOf(fill_method_, fill_origin_ & 3);
  const auto rim = [&](float swept) {
    // Counterclockwise starts at the far end and runs back: 30 into a sweep of 90 is 60 from its
    // start.
    return vertex(Rim(sweep.hub, sweep.start + (fill_clockwise_ ? swept : sweep.degrees - swept)));
  };
  const float filled = sweep.degrees * fill_amount_;
  // Steps of 45 degrees put a vertex on each corner passed, which a longer chord would cut off.
  // Filling 0.3 of 360 gives 108 degrees, in triangles of 45, 45 and 18.
  for (float swept = 0; swept < filled; swept += 45) {
    mesh.AddTriangle(vertex(sweep.hub), rim(swept), rim(std::min(swept + 45, filled)));
  }
}

}  // namespace engine
