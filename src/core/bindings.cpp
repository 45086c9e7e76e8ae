#include <optional>
#include <utility>

#include "base/error.h"
#include "core/config/language_utils.h"
#include "core/config/system_config.h"
#include "core/utils/fixed_extensions.h"
#include "core/utils/utils_game_obj.h"
#include "engine/scene/routine.h"
#include "script/binding.h"

namespace tz {
namespace {

using script::Out;
using script::Pick;

// A routine in a script's hands, until it is given to a component to run.
struct PendingRoutine {
  std::optional<engine::Routine> routine;
};

std::shared_ptr<PendingRoutine> AsyncLoadCfg(base::Action callback) {
  return std::make_shared<PendingRoutine>(
      PendingRoutine{SystemConfig::AsyncLoadCfg(std::move(callback))});
}

void StartRoutine(engine::Component& host, PendingRoutine& pending) {
  if (!pending.routine) base::Throw("the routine has been started before");
  engine::Routine routine = std::move(*pending.routine);
  pending.routine.reset();
  host.StartRoutine(std::move(routine));
}

void SetSpriteList(LanguageUtils& language, std::optional<LanguageUtils::AtlasList> list) {
  language.SetLanguageSpriteList(std::move(list).value_or(LanguageUtils::AtlasList()));
}

}  // namespace

SCRIPT_BINDINGS(Configuration) {
  bind.Class<PendingRoutine>("Engine.Routine");
  bind.Extend<engine::Component>().Method("StartRoutine", &StartRoutine);

  bind.Enum<AppType>("Vek.TZ.AppType");
  bind.Enum<AppWeb>("Vek.TZ.AppWeb");

  bind.Class<SystemConfig>("Vek.TZ.SystemConfig")
      .Static("AsyncLoadCfg", &AsyncLoadCfg)
      .Static("GetSysCfg", &SystemConfig::GetSysCfg)
      .Static("GetAllCfg", &SystemConfig::GetAllCfg)
      .Static("InitAppConfig", &SystemConfig::InitAppConfig)
      .Static("GetAppCfg", &SystemConfig::GetAppCfg)
      .Static("GetAppCfgString", &SystemConfig::GetAppCfgString)
      .Static("isPymPlatform", &SystemConfig::isPymPlatform)
      .Static("GetLoaclResUrl", &SystemConfig::GetLoaclResUrl)
      .Static("GetPlatForm", &SystemConfig::GetPlatForm)
      .StaticProperty("RemoteResPath", &SystemConfig::RemoteResPath,
                      &SystemConfig::SetRemoteResPath)
      .StaticProperty("ResVersion", &SystemConfig::ResVersion, &SystemConfig::SetResVersion)
      .StaticProperty("SyscfgPath", &SystemConfig::SyscfgPath)
      .StaticProperty("ExtSyscfgPath", &SystemConfig::ExtSyscfgPath)
      .StaticProperty("DownPath", &SystemConfig::DownPath)
      .StaticProperty("OutsideResPath", &SystemConfig::OutsideResPath)
      .StaticProperty("IsDebug", &SystemConfig::IsDebug)
      .StaticProperty("CurAppType", &SystemConfig::CurAppType)
      .StaticProperty("CurAppWeb", &SystemConfig::CurAppWeb)
      .StaticProperty("AppUpdate", &SystemConfig::AppUpdate)
      .StaticProperty("AgentName", &SystemConfig::AgentName)
      .StaticProperty("AgentID", &SystemConfig::AgentID)
      .StaticProperty("AgentPackageID", &SystemConfig::AgentPackageID)
      .StaticProperty("IsObbPackage", &SystemConfig::IsObbPackage)
      .StaticProperty("IsPymTest", &SystemConfig::IsPymTest)
      .StaticProperty("IsResFromAB", &SystemConfig::IsResFromAB)
      .StaticProperty("IsLuaFromAb", &SystemConfig::IsLuaFromAb);

  bind.Class<LanguageUtils>("Vek.TZ.LanguageUtils")
      .Singleton()
      .Method("Init", &LanguageUtils::Init)
      .Method("Destroy", &LanguageUtils::Destroy)
      .Method("SetAppLanguageInit", &LanguageUtils::SetAppLanguageInit)
      .Method("GetLanguageIdx", &LanguageUtils::GetLanguageIdx)
      .Method("GetLanguageDes", &LanguageUtils::GetLanguageDes)
      .Method("GetWord", &LanguageUtils::GetWord)
      .Method("AddSpriteAtlas", &LanguageUtils::AddSpriteAtlas)
      .Method("SetSpriteReleaseCallBack", &LanguageUtils::SetSpriteReleaseCallBack)
      .Property("LanguageSpriteList", &LanguageUtils::LanguageSpriteList, &SetSpriteList)
      .Method("LoadOutsideInfo", &LanguageUtils::LoadOutsideInfo)
      .Method("InitLanguageDic", &LanguageUtils::InitLanguageDic)
      .Method("GetLoaclResUrl", &LanguageUtils::GetLoaclResUrl);
}

SCRIPT_BINDINGS(CoreUtilities) {
  bind.Class<FixedExtensions>("FixedExtensions")
      .Static("ToLua", &FixedExtensions::ToLua, Out())
      .Static("ToFixedVec3", &FixedExtensions::ToFixedVec3)
      .Static("ToVector", Pick<FixedVec2>(&FixedExtensions::ToVector))
      .Static("ToVector", Pick<FixedVec3>(&FixedExtensions::ToVector));

  bind.Extend<FixedVec2>()
      .Method("ToLua", &FixedExtensions::ToLua, Out())
      .Method("ToVector", Pick<FixedVec2>(&FixedExtensions::ToVector));
  bind.Extend<FixedVec3>().Method("ToVector", Pick<FixedVec3>(&FixedExtensions::ToVector));

  bind.Class<UtilsGameObj>("UtilsGameObj")
      .Static("RotateRound", &UtilsGameObj::RotateRound)
      .Static("GetWorldCorners", &UtilsGameObj::GetWorldCorners);
}

}  // namespace tz
