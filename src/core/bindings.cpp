/*
 * Publishes the configuration, the interface language and some vector and scene helpers to
 * scripts, under the names given as strings. The small adapters at the top serve where a script's
 * view differs from the C++ signature; the other entries point straight at the C++ functions.
 * Loading the configuration takes two calls: AsyncLoadCfg gives the script a handle that holds a
 * routine, and StartRoutine moves the routine out of it into a component. The settings are
 * meaningful only after that routine has called back.
 */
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

using script::Doc;
using script::Out;
using script::Pick;

// A routine in a script's hands, until it is given to a component to run.
struct PendingRoutine {
  // Empty once StartRoutine has taken the routine, which is how a second start is told from the
  // first.
  std::optional<engine::Routine> routine;
};

// The callback is moved into the coroutine's own parameter, so it outlives this call and any wait
// for the file. It runs only after the settings are in place; when syscfg.json cannot be loaded,
// the routine ends through Application::Fail and the callback is not called.
std::shared_ptr<PendingRoutine> AsyncLoadCfg(base::Action callback) {
  return std::make_shared<PendingRoutine>(
      PendingRoutine{SystemConfig::AsyncLoadCfg(std::move(callback))});
}

// Takes the routine out of the handle and gives it to the component. The handle may stay in the
// script's hands afterwards, but is of no more use.
void StartRoutine(engine::Component& host, PendingRoutine& pending) {
  if (!pending.routine) base::Throw("the routine has been started before");
  engine::Routine routine = std::move(*pending.routine);
  // Moving from an optional leaves it engaged, so without this reset the check above would let a
  // second call through with a moved-from routine. It comes before the start, so that the handle
  // is already empty whatever the start does.
  pending.routine.reset();
  host.StartRoutine(std::move(routine));
}

// A script's nil arrives as an empty optional and becomes an empty list. Assigning the list does
// not call the release callback, so atlases dropped this way are never told to it. Duplicates in
// the new list are kept, since only AddSpriteAtlas looks for them.
void SetSpriteList(LanguageUtils& language, std::optional<LanguageUtils::AtlasList> list) {
  language.SetLanguageSpriteList(std::move(list).value_or(LanguageUtils::AtlasList()));
}

}  // namespace

// Scripts find these entries by the quoted names, so a changed string breaks the scripts that use
// it, while a C++ function can be renamed without their notice.
SCRIPT_BINDINGS(Configuration) {
  // No methods are given to this class here: a script holds the handle only to pass it on to
  // StartRoutine.
  bind.Class<PendingRoutine>("Engine.Routine");
  // StartRoutine is a free function whose first parameter is the component, which lets it serve as
  // a method of that component.
  bind.Extend<engine::Component>().Method(
      "StartRoutine", &StartRoutine,
      Doc("routine", "Runs the routine on this component, a step each frame; once only"));

  // These are the types of CurAppType and CurAppWeb below. syscfg.json gives both as numbers, and
  // a missing one counts as 1.
  bind.Enum<AppType>("Vek.TZ.AppType");
  bind.Enum<AppWeb>("Vek.TZ.AppWeb");

  // Only RemoteResPath and ResVersion can be set, and neither need read back as it was written:
  // with application version 1.4.2, setting ResVersion to "57" gives "1.4.57". The defaults that
  // the help texts name are filled in by the loading routine. Until it has run, the plain zero
  // values show through, so AgentID is 0 rather than 1, and IsResFromAB is false.
  bind.Class<SystemConfig>("Vek.TZ.SystemConfig")
      .Static("AsyncLoadCfg", &AsyncLoadCfg,
              Doc("callback",
                  "A routine, for StartRoutine, that loads the configuration, then calls back"))
      .Static("GetSysCfg", &SystemConfig::GetSysCfg,
              Doc("key", "The key's text in syscfg.json, \"AppType\"; empty text when absent"))
      .Static(
          "GetAllCfg", &SystemConfig::GetAllCfg,
          Doc("key", "The key's text in syscfg.json, else in extcfg.json; empty text when neither"))
      .Static(
          "InitAppConfig", &SystemConfig::InitAppConfig,
          Doc("message", "Keeps the publisher's app configuration, a JSON text, over any before"))
      .Static("GetAppCfg", &SystemConfig::GetAppCfg,
              Doc("key, objects",
                  "The text at key, or at the path objects below it, (\"rawString\", {\"Update\", "
                  "\"bundleURL\"}); empty text and a logged error when none"))
      .Static("GetAppCfgString", &SystemConfig::GetAppCfgString,
              Doc("The app configuration as JSON text; empty text before InitAppConfig"))
      .Static("isPymPlatform", &SystemConfig::isPymPlatform,
              Doc("Whether AgentID is 2, the publisher's platform"))
      .Static("GetLoaclResUrl", &SystemConfig::GetLoaclResUrl,
              Doc("resName",
                  "The path of a file, \"ui/textures/bg.ab\", in the hot-update cache when there, "
                  "else in the "
                  "package"))
      .Static("GetPlatForm", &SystemConfig::GetPlatForm,
              Doc("The platform folder name, \"android\""))
      .StaticProperty("RemoteResPath", &SystemConfig::RemoteResPath,
                      &SystemConfig::SetRemoteResPath,
                      Doc("The resource server's base address, ending in \"android/\"; "
                          "set appends that"))
      .StaticProperty(
          "ResVersion", &SystemConfig::ResVersion, &SystemConfig::SetResVersion,
          Doc("The resource version; set puts the application's first two numbers before it"))
      .StaticProperty("SyscfgPath", &SystemConfig::SyscfgPath,
                      Doc("Where syscfg.json is, among the read-only data files"))
      .StaticProperty("ExtSyscfgPath", &SystemConfig::ExtSyscfgPath,
                      Doc("Where extcfg.json is, above the application's data folder"))
      .StaticProperty("DownPath", &SystemConfig::DownPath,
                      Doc("The folder of downloads in progress, \"patch\""))
      .StaticProperty("OutsideResPath", &SystemConfig::OutsideResPath,
                      Doc("The writable resource root, the hot-update cache"))
      .StaticProperty("IsDebug", &SystemConfig::IsDebug, Doc("Whether \"DebugMode\" is \"true\""))
      .StaticProperty("CurAppType", &SystemConfig::CurAppType,
                      Doc("The build type, Debug by default"))
      .StaticProperty("CurAppWeb", &SystemConfig::CurAppWeb,
                      Doc("The resource server's network, Lan by default"))
      .StaticProperty("AppUpdate", &SystemConfig::AppUpdate,
                      Doc("Whether the launcher checks for a hot update; on by default"))
      .StaticProperty("AgentName", &SystemConfig::AgentName,
                      Doc("The publisher agent's name, \"debug\" by default"))
      .StaticProperty("AgentID", &SystemConfig::AgentID,
                      Doc("The publisher agent's id, 1 by default; 2 is the publisher's platform"))
      .StaticProperty("AgentPackageID", &SystemConfig::AgentPackageID,
                      Doc("The agent's package id, 1000 by default"))
      .StaticProperty("IsObbPackage", &SystemConfig::IsObbPackage,
                      Doc("Whether resources come in an expansion file"))
      .StaticProperty("IsPymTest", &SystemConfig::IsPymTest,
                      Doc("Whether the publisher's SDK runs in test mode"))
      .StaticProperty("IsResFromAB", &SystemConfig::IsResFromAB,
                      Doc("Whether resources load from asset bundles; on by default"))
      .StaticProperty("IsLuaFromAb", &SystemConfig::IsLuaFromAb,
                      Doc("Whether scripts load from asset bundles; on by default"));

  // Init already runs SetAppLanguageInit, LoadOutsideInfo and InitLanguageDic in the order they
  // need. A script that takes the steps itself must pass the text from LoadOutsideInfo on to
  // InitLanguageDic, as loading alone adds no words. Init begins with a release, so a callback set
  // before it is called during Init too, with the atlases recorded up to then.
  bind.Class<LanguageUtils>("Vek.TZ.LanguageUtils")
      .Singleton()
      .Method("Init", &LanguageUtils::Init,
              Doc("Releases the current language and loads the one the preferences hold"))
      .Method("Destroy", &LanguageUtils::Destroy,
              Doc("Releases the dictionary and tells the release callback the atlases"))
      .Method("SetAppLanguageInit", &LanguageUtils::SetAppLanguageInit,
              Doc("On the first run, stores the device's language in the preferences"))
      .Method("GetLanguageIdx", &LanguageUtils::GetLanguageIdx,
              Doc("The stored language: 0 Simplified Chinese, 1 Traditional, 2 English; a fresh "
                  "install holds its device's (zh_TW, zh_HK, zh_MO 1, other zh 0, else 2)"))
      .Method("GetLanguageDes", &LanguageUtils::GetLanguageDes,
              Doc("The stored language's name, \"English\" when none is stored"))
      .Method("GetWord", &LanguageUtils::GetWord,
              Doc("key", "The translation, or key itself; line feeds in key do not count"))
      .Method("AddSpriteAtlas", &LanguageUtils::AddSpriteAtlas,
              Doc("path",
                  "Records a language-specific atlas bundle once, for the release callback: "
                  "\"ui/login/prefabs/login_english.ab\""))
      .Method("SetSpriteReleaseCallBack", &LanguageUtils::SetSpriteReleaseCallBack,
              Doc("callback", "Sets what is told the recorded atlases at every release"))
      .Property("LanguageSpriteList", &LanguageUtils::LanguageSpriteList, &SetSpriteList,
                Doc("The atlases recorded since the last release; nil empties it"))
      .Method("LoadOutsideInfo", &LanguageUtils::LoadOutsideInfo,
              Doc("abname",
                  "Loads a dictionary bundle by its file name, \"language/word/language_2.ab\"; "
                  "its first "
                  "text, or empty text when missing"))
      .Method("InitLanguageDic", &LanguageUtils::InitLanguageDic,
              Doc("text", "Reads the dictionary's lines of \"source&&translation\""))
      .Method("GetLoaclResUrl", &LanguageUtils::GetLoaclResUrl,
              Doc("resName",
                  "The path of a bundle's file, \"language/word/language_2.ab\", in the \"res\" "
                  "cache when "
                  "there, else in the package"));
}

SCRIPT_BINDINGS(CoreUtilities) {
  // ToVector is overloaded, so Pick names the parameter type that selects each overload; both
  // share one script name. The two conversions round differently below zero: ToLua goes down, so
  // -1.2345 gives -1235, while ToFixedVec3 cuts toward zero.
  bind.Class<FixedExtensions>("FixedExtensions")
      .Static("ToLua", &FixedExtensions::ToLua, Out(),
              Doc("v -> x, y", "The vector in thousandths, rounded down"))
      .Static("ToFixedVec3", &FixedExtensions::ToFixedVec3,
              Doc("v", "The engine vector in fixed point, each part truncated toward zero"))
      .Static("ToVector", Pick<FixedVec2>(&FixedExtensions::ToVector),
              Doc("v", "The engine vector (x, y, 0)"))
      .Static("ToVector", Pick<FixedVec3>(&FixedExtensions::ToVector),
              Doc("v", "The engine vector (x, y, z), axes in the same order"));

  // The same functions once more, now as methods: the vector they take as first parameter becomes
  // the object they are called on. ToFixedVec3 is not among them, because it starts from an engine
  // vector.
  bind.Extend<FixedVec2>()
      .Method("ToLua", &FixedExtensions::ToLua, Out(),
              Doc("-> x, y", "The vector in thousandths, rounded down"))
      .Method("ToVector", Pick<FixedVec2>(&FixedExtensions::ToVector),
              Doc("The engine vector (x, y, 0)"));
  // ToLua is left out here because it takes the vector of two parts.
  bind.Extend<FixedVec3>().Method("ToVector", Pick<FixedVec3>(&FixedExtensions::ToVector),
                                  Doc("The engine vector (x, y, z), axes in the same order"));

  // GetWorldCorners gives four edges, not corner points or a size: the width is the second part
  // less the first, and the height the fourth less the third.
  bind.Class<UtilsGameObj>("UtilsGameObj")
      .Static("RotateRound", &UtilsGameObj::RotateRound,
              Doc("position, center, axis, angle",
                  "position turned by angle degrees about axis through center"))
      .Static(
          "GetWorldCorners", &UtilsGameObj::GetWorldCorners,
          Doc("go", "An interface object's rectangle in the world: (left, right, bottom, top)"));
}

}  // namespace tz
