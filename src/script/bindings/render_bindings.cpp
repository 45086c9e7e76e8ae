/*
 * Registers for scripts what draws and what moves: textures, sprites, materials, cameras and
 * renderers in one block, animators and particle systems in the other. Methods and computed
 * properties are bound to C++ callables, while FieldDoc adds just a description to a field by its
 * name. A string there that no longer matches its field is not caught by the compiler. The pieces
 * meet in Renderer, which draws with a Material, whose texture a Sprite or a Camera's
 * targetTexture may also refer to.
 */
#include "engine/render/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "script/binding.h"

namespace engine {

using script::Defaults;
using script::Doc;
using Name = std::string_view;

SCRIPT_BINDINGS(Rendering) {
  // The enums come with a type and a script name alone; their values are not listed here.
  bind.Enum<FilterMode>("Engine.FilterMode");
  bind.Enum<TextureWrapMode>("Engine.TextureWrapMode");
  bind.Enum<CameraClearFlags>("Engine.CameraClearFlags");

  // The size has no setter here, so scripts can read it but not resize a texture through these
  // properties.
  bind.Class<Texture>()
      .Property("width", &Texture::width, Doc("In pixels"))
      .Property("height", &Texture::height, Doc("In pixels"))
      .FieldDoc("filterMode", Doc("How pixels are blended when drawn larger or smaller"))
      .FieldDoc("wrapMode", Doc("What lies beyond the edges: the picture again, or its edge"));

  // The border counts in from each side in the order left, bottom, right, top. For a rect of 20 by
  // 10 pixels, a border of 4, 2, 4, 2 leaves a middle of 12 by 6 to stretch.
  bind.Class<Sprite>()
      .FieldDoc("texture", Doc("The texture it is a part of"))
      .FieldDoc("rect",
                Doc("Its place in the texture, in pixels from the bottom left; empty for all"))
      .FieldDoc("border", Doc("The margins slicing leaves unstretched: left, bottom, right, top"));

  // The lambdas fix the property key as text on the script side, whatever form the Material
  // methods themselves take. Setting a property the shader lacks has no effect and gives no error,
  // so a misspelt name goes unnoticed unless HasProperty is asked. A set reaches everything that
  // shares the material; to change one object alone, go through Renderer's material, which makes a
  // copy first. The shader property hands out just the name, not the shader.
  bind.Class<Material>()
      .Constructor<Name>(
          Doc("shader", "A material of the shader of that name, such as \"UI/Default\""))
      .Property(
          "shader", [](const Material& material) { return material.shader().name; },
          Doc("The shader's name"))
      .Property("mainTexture", &Material::main_texture, &Material::set_main_texture,
                Doc("The texture of the main texture property"))
      .Method(
          "HasProperty", [](Material& m, Name name) { return m.HasProperty(name); },
          Doc("name", "Whether the shader has the property; others can be set to no effect"))
      .Method(
          "GetFloat", [](Material& m, Name name) { return m.GetFloat(name); },
          Doc("name", "The property's value; the shader's initial one when never set"))
      .Method(
          "GetColor", [](Material& m, Name name) { return m.GetColor(name); },
          Doc("name", "The property's value; the shader's initial one when never set"))
      .Method(
          "SetFloat", [](Material& m, Name name, float value) { m.SetFloat(name, value); },
          Doc("name, value", "Sets the property for everything that uses this material"))
      .Method(
          "SetColor", [](Material& m, Name name, Color value) { m.SetColor(name, value); },
          Doc("name, value", "Sets the property for everything that uses this material"));

  // The two conversions undo each other only if z is kept: WorldToScreenPoint puts the distance
  // there and ScreenToWorldPoint needs it. With a perspective camera and z 0, every pixel leads
  // back to the camera's own position. An orthographicSize of 5 shows 10 units of height and, at
  // an aspect of 2, 20 of width. The cullingMask has a bit for each layer, so layers 0 and 3
  // together are 1 + 8 = 9.
  bind.Class<Camera>()
      .StaticProperty("main", &Camera::main,
                      Doc("The longest-enabled camera tagged \"MainCamera\"; nil when none"))
      .Property("aspect", &Camera::aspect, Doc("Width over height of what it draws into"))
      .Method(
          "WorldToScreenPoint", &Camera::WorldToScreenPoint,
          Doc("position", "In pixels from the bottom left, z the distance in front of the camera"))
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint,
              Doc("position",
                  "The world point at pixels from the bottom left, z in front of the camera"))
      .FieldDoc("clearFlags", Doc("What it wipes before it draws"))
      .FieldDoc("backgroundColor", Doc("The colour it wipes to"))
      .FieldDoc("depth", Doc("Cameras draw by rising depth, those with a texture first"))
      .FieldDoc("cullingMask", Doc("The layers it sees, one bit a layer"))
      .FieldDoc("orthographic", Doc("Whether it draws without perspective"))
      .FieldDoc("orthographicSize", Doc("Half the height seen when orthographic, in world units"))
      .FieldDoc("fieldOfView", Doc("The vertical angle seen, in degrees"))
      .FieldDoc("nearClipPlane", Doc("The nearest distance drawn"))
      .FieldDoc("farClipPlane", Doc("The farthest distance drawn"))
      .FieldDoc("targetTexture", Doc("The texture it draws into; nil for the screen"));

  // Reading material is not a plain read: it may first give this renderer its own copy, which then
  // no longer follows changes to the shared one. Use sharedMaterial to look without copying, or to
  // change every user at once.
  bind.Class<Renderer>()
      .Property("material", &Renderer::material, &Renderer::set_material,
                Doc("The material, first made this renderer's own copy; nil for none"))
      .FieldDoc("sharedMaterial", Doc("The material in use, whoever else uses it"))
      .FieldDoc("sortingOrder", Doc("Among see-through things, a higher order is drawn later"));

  // An ordinary mesh is held by the MeshFilter, apart from the renderer that draws it; a skinned
  // renderer holds its own.
  bind.Class<MeshFilter>().FieldDoc("sharedMesh", Doc("The mesh the object's MeshRenderer draws"));
  bind.Class<SkinnedMeshRenderer>().FieldDoc("sharedMesh", Doc("The mesh it draws"));

  // Set positionCount before the points: valid indices run from 0 to positionCount - 1, so with a
  // count of 3, SetPosition(2, p) works and SetPosition(3, p) is an error. Points added by raising
  // the count sit at zero until they are set, and the ribbon runs through there meanwhile.
  bind.Class<LineRenderer>()
      .Property("positionCount", &LineRenderer::position_count, &LineRenderer::set_position_count,
                Doc("How many points; new ones are zero"))
      .Method("GetPosition", &LineRenderer::GetPosition,
              Doc("index", "The point, from 0; an error from positionCount on"))
      .Method("SetPosition", &LineRenderer::SetPosition,
              Doc("index, position", "Moves the point, from 0; an error from positionCount on"))
      .FieldDoc("positions", Doc("The points the ribbon runs through"))
      .FieldDoc("useWorldSpace",
                Doc("Whether the points are in the world, not the transform's space"))
      .FieldDoc("startWidth", Doc("The width at the first point, in world units"))
      .FieldDoc("endWidth", Doc("The width at the last point; startWidth when nil"))
      .FieldDoc("startColor", Doc("The colour at the first point"))
      .FieldDoc("endColor", Doc("The colour at the last point"));
}

SCRIPT_BINDINGS(Motion) {
  // Defaults fill parameters from the end. Play("Run") means layer 0 at time 0, but CrossFade has
  // just its layer filled, so the duration must be given. The layer's place varies: second in
  // Play, third in CrossFade and first in HasState. Times and durations are in lengths of a state,
  // not seconds: 0.5 in a state of 4 seconds is 2 seconds in, and 2.25 means two full lengths and
  // a quarter. As layerCount is 0 until the animator is first enabled, do not size anything by it
  // earlier.
  bind.Class<Animator>()
      .Property("layerCount", &Animator::layer_count,
                Doc("The controller's layers; 0 until first enabled"))
      .Method("GetLayerWeight", &Animator::GetLayerWeight,
              Doc("layerIndex", "From 0 to 1; 0 for a layer that does not exist"))
      .Method(
          "SetLayerWeight", &Animator::SetLayerWeight,
          Doc("layerIndex, weight", "How much the layer counts, 0 to 1; the first counts in full"))
      .Method("Play", &Animator::Play, Defaults(0, 0.0f),
              Doc("stateName, layer, normalizedTime",
                  "Starts the state at a time in lengths of it; warns of a missing state"))
      .Method("CrossFade", &Animator::CrossFade, Defaults(0),
              Doc("stateName, normalizedTransitionDuration, layer",
                  "Fades to the state over lengths of it; a playing state runs on"))
      .Method("HasState", &Animator::HasState,
              Doc("layerIndex, stateName", "Whether the layer has the state"))
      .Method("CurrentStateName", &Animator::CurrentStateName, Defaults(0),
              Doc("layer", "The state faded to or playing; empty text when none"))
      .Method("CurrentNormalizedTime", &Animator::CurrentNormalizedTime, Defaults(0),
              Doc("layer", "The current state's time in lengths of it, past 1 too; 0 when none"))
      .FieldDoc("controller", Doc("The states it plays"))
      .FieldDoc("speed", Doc("How fast the states play; 1 as made"));

  bind.Enum<ParticleSimulationSpace>("Engine.ParticleSimulationSpace");
  bind.Enum<ParticleScalingMode>("Engine.ParticleScalingMode");
  bind.Enum<ParticleShape>("Engine.ParticleShape");
  bind.Enum<ParticleAnimationType>("Engine.ParticleAnimationType");
  // Stop ends the births but not the particles, so isPlaying stays true until the last one dies;
  // call Stop and then Clear to end everything at once. Play does not clear either, so a restart
  // mixes old particles with new. The number alive settles near rateOverTime times startLifetime:
  // 10 a second living 2 seconds make about 20, and a maxParticles of 15 would hold it at 15. The
  // end factors multiply the birth values: a startSize of 2 with an endSizeFactor of 0.5 ends at
  // 1.
  bind.Class<ParticleSystem>()
      .Property("isPlaying", &ParticleSystem::is_playing,
                Doc("Whether it emits or has live particles"))
      .Property("particleCount", &ParticleSystem::particle_count, Doc("The live particles"))
      .Method("Play", &ParticleSystem::Play,
              Doc("Starts the emission from its beginning; live particles stay"))
      .Method("Stop", &ParticleSystem::Stop, Doc("Stops emitting; live particles live on"))
      .Method("Clear", &ParticleSystem::Clear, Doc("Removes the live particles"))
      .FieldDoc("duration", Doc("The length of a cycle, in seconds"))
      .FieldDoc("loop", Doc("Whether the cycle starts over; else emission stops at its end"))
      .FieldDoc("playOnAwake", Doc("Whether it plays when enabled"))
      .FieldDoc("simulationSpeed", Doc("How fast it runs; 1 as made"))
      .FieldDoc("simulationSpace", Doc("Whether particles move along with the system"))
      .FieldDoc("scalingMode", Doc("Which scale counts"))
      .FieldDoc("maxParticles", Doc("The most that live at once"))
      .FieldDoc("rateOverTime", Doc("Particles born a second"))
      .FieldDoc("bursts", Doc("Particles born together: {time = seconds into each cycle, count}"))
      .FieldDoc("shape", Doc("Where particles are born and which way they go"))
      .FieldDoc("angle", Doc("How far a cone opens, in degrees"))
      .FieldDoc("radius", Doc("The size of the shape, in the system's units"))
      .FieldDoc("startLifetime", Doc("How long a particle lives, in seconds"))
      .FieldDoc("startSpeed", Doc("A particle's speed at birth, in units a second"))
      .FieldDoc("startSize", Doc("A particle's size at birth"))
      .FieldDoc("startRotation", Doc("A particle's turn at birth, in degrees"))
      .FieldDoc("startColor", Doc("A particle's colour at birth"))
      .FieldDoc("gravityModifier", Doc("How much gravity pulls particles; 0 for none"))
      .FieldDoc("endSizeFactor",
                Doc("What a particle's size is multiplied by at the end of its life"))
      .FieldDoc("endColorFactor",
                Doc("What a particle's colour is multiplied by at the end of its life"))
      .FieldDoc("textureSheetAnimation",
                Doc("Tiles a particle shows in turn: {enabled, numTilesX, numTilesY, "
                    "animation, cycleCount, rowIndex}"));
}

}  // namespace engine
