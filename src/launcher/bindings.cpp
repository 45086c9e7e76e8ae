#include "launcher/shell.h"
#include "launcher/update/update_manager.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(Launcher) {
  bind.Class<Shell>().StaticProperty("uiRoot", &Shell::ui_root);

  bind.Class<UpdateManager>()
      .Singleton()
      .Property("bStartDownload", &UpdateManager::start_download)
      .Method("OnStart", &UpdateManager::OnStart)
      .Method("OnInit", &UpdateManager::OnInit)
      .Method("CheckIsNeedUpdate", &UpdateManager::CheckIsNeedUpdate)
      .Method("VersionToNum", [](UpdateManager&, std::string_view version) {
        return UpdateManager::VersionToNum(version);
      });
}

}  // namespace tz
