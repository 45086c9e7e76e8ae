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
      std::shared_ptr<ScriptGrid> grid = std::make_shared<ScriptGrid>();
    };
    return base::ProcessState<Held>::Get().grid;
  }

  std::shared_ptr<Meshor> Get(int x, int y) const { return ReflorRender::mesh_meshor().Get(x, y); }
};

}  // namespace

SCRIPT_BINDINGS(Lighting) {
  bind.Class<Reflor, Entity>("Vek.TZ.Reflor").Property("centerlight", &Reflor::centerlight);

  bind.Class<ReflorRender>("Vek.TZ.ReflorRender")
      .StaticProperty("meshsize", &ReflorRender::meshsize, &ReflorRender::set_meshsize)
      .StaticProperty("meshMeshor", &ScriptGrid::Instance)
      .StaticProperty("rendercounter", &ReflorRender::rendercounter)
      .Static("EnbleLight", &ReflorRender::EnbleLight)
      .Static("AddMeshor", &ReflorRender::AddMeshor)
      .Static("DelMeshor", &ReflorRender::DelMeshor)
      .Static("AddReflor", &ReflorRender::AddReflor)
      .Static("AddReflorEx", &ReflorRender::AddReflorEx)
      .Static("RemoveReflor", &ReflorRender::RemoveReflor)
      .Static("Destroy", &ReflorRender::Destroy);

  bind.Class<ScriptGrid>("Vek.TZ.MeshorGrid").Method("Get", &ScriptGrid::Get);

  bind.Class<Meshor>("Vek.TZ.Meshor")
      .Property("x", &Meshor::x)
      .Property("y", &Meshor::y)
      .Property("color", &Meshor::color)
      .Property("lightupdate", &Meshor::lightupdate);

  bind.Class<TzLight, Entity>("Vek.TZ.TzLight")
      .Factory([](float red, float green, float blue, float power, float decay) {
        return Entity::Make<TzLight>(red, green, blue, power, decay);
      })
      .Property("color", &TzLight::color, &TzLight::set_color)
      .Property("power", &TzLight::power, &TzLight::set_power)
      .Property("decay", &TzLight::decay, &TzLight::set_decay)
      .Property("basiccolor", &TzLight::basiccolor)
      .Property("basicpower", &TzLight::basicpower)
      .Property("basicdecay", &TzLight::basicdecay)
      .Property("cellposition", &TzLight::cellposition, &TzLight::set_cellposition)
      .Property("m_sharp", &TzLight::sharp, &TzLight::set_sharp)
      .Method("CreateMeshSharp", &TzLight::CreateMeshSharp)
      .Method("CheckMeshSharp", &TzLight::CheckMeshSharp)
      .Method("AttachAction", &TzLight::AttachAction)
      .Method("DetachAction", &TzLight::DetachAction)
      .Method("GetLight", &TzLight::GetLight, script::Out())
      .Method("UpdateLight", &TzLight::UpdateLight)
      .Method("UpdateMeshor", &TzLight::UpdateMeshor)
      .Method("updateLight", [](TzLight&, TzLight* /*other*/) {});

  bind.Class<LightAction>("Vek.TZ.LightAction")
      .Constructor<>()
      .Property("light", &LightAction::light, &LightAction::set_light);

  bind.Class<BoomLightAction, LightAction>("Vek.TZ.BoomLightAction")
      .Constructor<float, float, float>();
  bind.Class<BreathLightAction, LightAction>("Vek.TZ.BreathLightAction")
      .Constructor<float, float>();

  bind.Class<GameRenderAdapt>("Vek.TZ.GameRenderAdapt")
      .Static("SetDefaultLight", &GameRenderAdapt::SetDefaultLight)
      .Static("RemoveDefaultLight", &GameRenderAdapt::RemoveDefaultLight)
      .Static("AddLight", &GameRenderAdapt::AddLight, script::Defaults(nullptr, nullptr))
      .Static("RemoveLight", &GameRenderAdapt::RemoveLight);
}

}  // namespace tz
