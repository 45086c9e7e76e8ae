/*
 * Keeps the default light and lets an entity read the colour of the ground under it. Each setter
 * reports its change to ReflorRender.
 */
#include "battle/models/lighting/reflor.h"

#include "base/process_state.h"
#include "battle/models/lighting/reflor_render.h"

namespace tz {
namespace {

using engine::Vector3;

struct DefaultLight {
  Vector3 color;
  float power = 0;
};

DefaultLight& Default() { return base::ProcessState<DefaultLight>::Get(); }

}  // namespace

void Reflor::set_default_light(Vector3 light) {
  // Splits the vector into direction and length: (0, 3, 4) is kept as colour (0, 0.6, 0.8) and
  // power 5.
  Default() = {engine::Normalized(light), engine::Magnitude(light)};
  ReflorRender::NoteChange();
}

Vector3 Reflor::default_color() { return Default().color; }
void Reflor::set_default_color(Vector3 color) {
  Default().color = engine::Normalized(color);
  ReflorRender::NoteChange();
}
float Reflor::default_power() { return Default().power; }
void Reflor::set_default_power(float power) {
  Default().power = power;
  ReflorRender::NoteChange();
}

Vector3 Reflor::centerlight() const { return ReflorRender::GetColor({position().x, position().z}); }

void Reflor::OnCreated() {
  Entity::OnCreated();
  // Entities without lit_ do not register themselves.
  if (lit_) ReflorRender::AddReflor(*this);
}

}  // namespace tz
