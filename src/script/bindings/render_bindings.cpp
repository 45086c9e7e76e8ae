#include "engine/render/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "script/binding.h"

namespace engine {

using script::Defaults;
using Name = std::string_view;

SCRIPT_BINDINGS(Rendering) {
  bind.Enum<FilterMode>("Engine.FilterMode");
  bind.Enum<TextureWrapMode>("Engine.TextureWrapMode");
  bind.Enum<CameraClearFlags>("Engine.CameraClearFlags");

  bind.Class<Texture>().Property("width", &Texture::width).Property("height", &Texture::height);

  bind.Class<Material>()
      .Constructor<Name>()
      .Property("shader", [](const Material& material) { return material.shader().name; })
      .Property("mainTexture", &Material::main_texture, &Material::set_main_texture)
      .Method("HasProperty", [](Material& m, Name name) { return m.HasProperty(name); })
      .Method("GetFloat", [](Material& m, Name name) { return m.GetFloat(name); })
      .Method("GetColor", [](Material& m, Name name) { return m.GetColor(name); })
      .Method("SetFloat", [](Material& m, Name name, float value) { m.SetFloat(name, value); })
      .Method("SetColor", [](Material& m, Name name, Color value) { m.SetColor(name, value); });

  bind.Class<Camera>()
      .StaticProperty("main", &Camera::main)
      .Property("aspect", &Camera::aspect)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint);

  bind.Class<Renderer>().Property("material", &Renderer::material, &Renderer::set_material);

  bind.Class<LineRenderer>()
      .Property("positionCount", &LineRenderer::position_count, &LineRenderer::set_position_count)
      .Method("GetPosition", &LineRenderer::GetPosition)
      .Method("SetPosition", &LineRenderer::SetPosition);
}

SCRIPT_BINDINGS(Motion) {
  bind.Class<Animator>()
      .Property("layerCount", &Animator::layer_count)
      .Method("GetLayerWeight", &Animator::GetLayerWeight)
      .Method("SetLayerWeight", &Animator::SetLayerWeight)
      .Method("Play", &Animator::Play, Defaults(0, 0.0f))
      .Method("CrossFade", &Animator::CrossFade, Defaults(0))
      .Method("HasState", &Animator::HasState)
      .Method("CurrentStateName", &Animator::CurrentStateName, Defaults(0))
      .Method("CurrentNormalizedTime", &Animator::CurrentNormalizedTime, Defaults(0));

  bind.Enum<ParticleSimulationSpace>("Engine.ParticleSimulationSpace");
  bind.Enum<ParticleScalingMode>("Engine.ParticleScalingMode");
  bind.Enum<ParticleShape>("Engine.ParticleShape");
  bind.Enum<ParticleAnimationType>("Engine.ParticleAnimationType");
  bind.Class<ParticleSystem>()
      .Property("isPlaying", &ParticleSystem::is_playing)
      .Property("particleCount", &ParticleSystem::particle_count)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Clear", &ParticleSystem::Clear);
}

}  // namespace engine
