/*
 * Gives scripts their view of the lighting: lit entities, the grid and its points, the lights, the
 * actions that animate them and a front for the default light. Each class is tied to a script
 * name, and the quoted names are what scripts look up, so changing one breaks the scripts that use
 * it. Scripts can construct only lights and actions here; they reach the points through meshMeshor
 * and then Get.
 */
#include "base/process_state.h"
#include "battle/models/lighting/game_render_adapt.h"
#include "battle/models/lighting/power_light_actions.h"
#include "battle/models/lighting/reflor_render.h"
#include "script/binding.h"

namespace tz {
namespace {

// Stands for the grid in a script, which may keep it for longer than the grid lasts. There is one,
// so that every read gives a script the same value.
struct ScriptGrid {
  static std::shared_ptr<ScriptGrid> Instance() {
    struct Held {
      // Made together with Held, so Instance() has an object to return from its first call on.
      std::shared_ptr<ScriptGrid> grid = std::make_shared<ScriptGrid>();
    };
    return base::ProcessState<Held>::Get().grid;
  }

  // Holds no points itself but asks ReflorRender at each call, so a grid that a script has kept
  // still sees points come and go. With a kSize of 100, Get(3, 7) reads index 307, while Get(100,
  // 0) lies off the grid and gives null.
  std::shared_ptr<Meshor> Get(int x, int y) const { return ReflorRender::mesh_meshor().Get(x, y); }
};

}  // namespace

using script::Doc;

SCRIPT_BINDINGS(Lighting) {
  // There is no setter: each read asks ReflorRender for the colour at the entity's present x and
  // z.
  bind.Class<Reflor, Entity>("Vek.TZ.Reflor")
      .Property("centerlight", &Reflor::centerlight,
                Doc("The lights' colour on the ground under the entity"));

  // Scripts use these on the class itself, as no constructor is bound. Of the properties only
  // meshsize can be set.
  bind.Class<ReflorRender>("Vek.TZ.ReflorRender")
      .StaticProperty("meshsize", &ReflorRender::meshsize, &ReflorRender::set_meshsize,
                      Doc("The side of the lighting grid, in cells; 100"))
      .StaticProperty("meshMeshor", &ScriptGrid::Instance, Doc("The grid of lit points"))
      .StaticProperty("rendercounter", &ReflorRender::rendercounter, Doc("Always 0"))
      .Static("EnbleLight", &ReflorRender::EnbleLight,
              Doc("blight", "Switches lighting on or off; off at first"))
      .Static("AddMeshor", &ReflorRender::AddMeshor,
              Doc("x, y", "Lights the point of a cell come into view; lighting on only"))
      .Static("DelMeshor", &ReflorRender::DelMeshor,
              Doc("x, y", "Forgets the point of a cell gone out of view; lighting on only"))
      .Static("AddReflor", &ReflorRender::AddReflor,
              Doc("reflor", "Lights the entity at every fixed step; lighting on only"))
      .Static("AddReflorEx", &ReflorRender::AddReflorEx,
              Doc("reflor, bstatic", "Lists the entity under its grid cell; bstatic is not used"))
      .Static("RemoveReflor", &ReflorRender::RemoveReflor,
              Doc("reflor", "Takes the entity off its grid cell's list; it stays lit"))
      .Static("Destroy", &ReflorRender::Destroy,
              Doc("Forgets every light and lit entity; the points stay"));

  // A script must test what Get returns before it reads x, y or color, since a cell out of view
  // has no point.
  bind.Class<ScriptGrid>("Vek.TZ.MeshorGrid")
      .Method("Get", &ScriptGrid::Get, Doc("x, y", "The lit point of the cell, or nil"));

  // Reading color can do work: while lightupdate is true it mixes the lights afresh, keeps the
  // result and turns lightupdate false. To learn whether the kept colour was out of date, a script
  // has to read lightupdate first.
  bind.Class<Meshor>("Vek.TZ.Meshor")
      .Property("x", &Meshor::x, Doc("Column along x"))
      .Property("y", &Meshor::y, Doc("Column along y"))
      .Property("color", &Meshor::color, Doc("The lights' colour at the point, as last worked out"))
      .Property("lightupdate", &Meshor::lightupdate,
                Doc("Whether the colour is to be worked out again"));

  // The basic values can only be read, while color, power and decay can be set. Setting color or
  // power alone leaves the grid's points as they are until a light joins, leaves or moves.
  // GetLight returns a bool and fills two references in C++; script::Out makes these further
  // results, so a script gets three values. UpdateLight and updateLight are two methods that
  // differ only in case, and the second ignores its argument.
  bind.Class<TzLight, Entity>("Vek.TZ.TzLight")
      .Factory([](float red, float green, float blue, float power,
                  float decay) { return Entity::Make<TzLight>(red, green, blue, power, decay); },
               Doc("red, green, blue, power, decay",
                   "A point light; it reaches power / decay cells; the colour is normalised"))
      .Property("color", &TzLight::color, &TzLight::set_color, Doc("The colour now"))
      .Property("power", &TzLight::power, &TzLight::set_power, Doc("The power now; never below 0"))
      .Property("decay", &TzLight::decay, &TzLight::set_decay, Doc("The decay now"))
      .Property("basiccolor", &TzLight::basiccolor, Doc("The colour it was made with, normalised"))
      .Property("basicpower", &TzLight::basicpower, Doc("The power it was made with"))
      .Property("basicdecay", &TzLight::basicdecay, Doc("The decay it was made with"))
      .Property("cellposition", &TzLight::cellposition, &TzLight::set_cellposition,
                Doc("The cell it lights from; moving it moves the points it reaches"))
      .Property("m_sharp", &TzLight::sharp, &TzLight::set_sharp,
                Doc("The square it reaches, as offsets from its cell"))
      .Method("CreateMeshSharp", &TzLight::CreateMeshSharp,
              Doc("radius", "Adds the offsets of a square of that radius in cells"))
      .Method("CheckMeshSharp", &TzLight::CheckMeshSharp,
              Doc("x, y", "Whether the offset lies in its square"))
      .Method("AttachAction", &TzLight::AttachAction,
              Doc("action", "Lets the action drive the light, after detaching the one before"))
      .Method("DetachAction", &TzLight::DetachAction,
              Doc("Detaches the action and restores the basic colour, power and decay"))
      .Method("GetLight", &TzLight::GetLight, script::Out(),
              Doc("position -> reached, color, power",
                  "What it gives a ground position; false out of its reach"))
      .Method("UpdateLight", &TzLight::UpdateLight,
              Doc("curTime, tick", "Its part of the lighting pass, in seconds"))
      .Method("UpdateMeshor", &TzLight::UpdateMeshor, Doc("mesh", "Offers it a newly lit point"))
      .Method(
          "updateLight", [](TzLight&, TzLight* /*other*/) {}, Doc("light", "Does nothing"));

  // The action holds its light weakly, so light becomes nil once the light is gone. Setting light
  // only stores the reference and does not run Attach, which in BoomLightAction also puts the
  // power to 0.
  bind.Class<LightAction>("Vek.TZ.LightAction")
      .Constructor<>(Doc("An action that leaves its light as it is"))
      .Property("light", &LightAction::light, &LightAction::set_light,
                Doc("The light it drives, or nil"));

  // With (0.5, 2, 8) the power climbs to 8 in half a second, then falls to 0 over 2 seconds.
  // Attaching the action again does not rewind its stage, so each flash needs an action of its
  // own.
  bind.Class<BoomLightAction, LightAction>("Vek.TZ.BoomLightAction")
      .Constructor<float, float, float>(
          Doc("boomtime, fadetime, maxpower", "A flash: power rises for seconds, then fades"));
  // With (2, 3) on a light of basic power 5, the power moves by 1.5 a second between about 2 and
  // 8, so a full cycle up and down takes about 8 seconds.
  bind.Class<BreathLightAction, LightAction>("Vek.TZ.BreathLightAction")
      .Constructor<float, float>(
          Doc("looptime, powerdrift", "Breathing: power swings by powerdrift, a swing in seconds"));

  // The defaults let a script leave out action and anchor. A null one leaves the light as it is,
  // so AddLight with the light alone changes nothing and returns true.
  bind.Class<GameRenderAdapt>("Vek.TZ.GameRenderAdapt")
      .Static("SetDefaultLight", &GameRenderAdapt::SetDefaultLight,
              Doc("x, y, z", "The light where none reaches; its length is the power"))
      .Static("RemoveDefaultLight", &GameRenderAdapt::RemoveDefaultLight,
              Doc("Sets the default light to none, (0, 0, 0)"))
      .Static("AddLight", &GameRenderAdapt::AddLight, script::Defaults(nullptr, nullptr),
              Doc("light, action, anchor",
                  "Gives the light an action and a face anchor; false without light"))
      .Static("RemoveLight", &GameRenderAdapt::RemoveLight, Doc("light", "Destroys the light"));
}

}  // namespace tz
