/*
 * Keeps a character's tints in order and writes the top one, or the original colour, to the
 * renderers. Tint, Untint and ApplyTop end in Write, which also records the current colour.
 */
#include "battle/models/sprites/tint_stack.h"

#include "base/numbers.h"
#include "battle/models/shading/renderer_set.h"

namespace tz {
namespace {

constexpr engine::PropertyId kMainColor = "_MainColor";
constexpr engine::PropertyId kRimGlow = "_RimGlow";
constexpr float kTintedRim = 0.5f;

}  // namespace

ByteColor ByteColor::From(engine::Color color) {
  const auto byte = [](float channel) { return base::ToInt<uint8_t>(channel * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void TintStack::ReadOriginal(const RendererSet& renderers) {
  const engine::Handle<engine::Renderer> first = renderers.first();
  // Without a renderer or material the former value stays, white at first.
  if (first && first->shared_material()) {
    original_ = ByteColor::From(first->shared_material()->GetColor(kMainColor));
  }
}

void TintStack::Tint(ByteColor color, const RendererSet& renderers) {
  if (color != current_) {
    // A colour already present moves to the top: tinting A over [A, B] gives [B, A], and removing
    // A shows B again.
    std::erase(colors_, color);
    colors_.push_back(color);
  }
  Write(color, renderers);
}

void TintStack::Untint(ByteColor color, const RendererSet& renderers) {
  std::erase(colors_, color);
  ApplyTop(renderers);
}

void TintStack::ApplyTop(const RendererSet& renderers) {
  Write(colors_.empty() ? original_ : colors_.back(), renderers);
}

void TintStack::Write(ByteColor color, const RendererSet& renderers) {
  current_ = color;
  renderers.SetColor(kMainColor, color.AsColor());
  renderers.SetFloat(kRimGlow, color == original_ ? 0 : kTintedRim);
}

}  // namespace tz
