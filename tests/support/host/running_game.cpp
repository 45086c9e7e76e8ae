/*
 * Sets up the configuration and the interface root, adds the game's main component after them, and
 * can run frames until the scripts have started.
 */
#include "support/host/running_game.h"

#include "base/error.h"
#include "base/files.h"
#include "core/config/system_config.h"
#include "engine/ui/rect_transform.h"
#include "host/lua_manager.h"
#include "ui/core/interface_root.h"

namespace test {

tz::Main& AddMain() {
  tz::SystemConfig::Init(base::ReadFile(tz::SystemConfig::SyscfgPath()));
  engine::GameObject& root = engine::GameObject::Create("UIRoot");
  root.AddComponent<engine::RectTransform>();
  tz::InterfaceRoot::set_object(root);
  return engine::GameObject::Create("Shell").AddComponent<tz::Main>();
}

tz::Main& StartGame(TestApp& app) {
  tz::Main& main = AddMain();
  const auto started = [] { return tz::LuaManager::Instance().HasGameStart(); };
  // An exit status ends the wait too, so an application that gives up fails at once and not after
  // RunUntil's 60 seconds.
  if (!app.RunUntil([&] { return started() || engine::Application::exit_status(); }) ||
      !started()) {
    base::Throw("the scripts did not start");
  }
  return main;
}

}  // namespace test
