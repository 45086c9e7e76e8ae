/*
 * Opens the interface root and the update manager to scripts, with help texts for both. Scripts
 * use the quoted names, so changing one breaks the scripts that call it, even though the C++ side
 * still compiles.
 */
#include "launcher/shell.h"
#include "launcher/update/update_manager.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(Launcher) {
  using script::Doc;

  bind.Class<Shell>().StaticProperty("uiRoot", &Shell::ui_root,
                                     Doc("The interface root object, UIRoot"));

  bind.Class<UpdateManager>()
      .Singleton()
      .Property("bStartDownload", &UpdateManager::start_download,
                Doc("Whether a confirmed download is under way"))
      .Method("OnStart", &UpdateManager::OnStart,
              Doc("enterGame, startUpdate, progress",
                  "Checks for an update; progress gets bytes done, bytes, files done, files"))
      .Method("OnInit", &UpdateManager::OnInit,
              Doc("Starts the update check, or asks for the network when there is none"))
      .Method("CheckIsNeedUpdate", &UpdateManager::CheckIsNeedUpdate,
              Doc("allowEnterGame", "Compares versions only; calls back true if none is newer"))
      .Method(
          "VersionToNum",
          [](UpdateManager&, std::string_view version) {
            // VersionToNum is called on the class, so the lambda takes the singleton instance and
            // ignores it; that lets it be bound beside the ordinary methods. By the formula below,
            // 2.5.1 becomes 20501.
            return UpdateManager::VersionToNum(version);
          },
          Doc("version", "a.b.c as a × 10000 + b × 100 + c, or a single number as it is"));
}

}  // namespace tz
