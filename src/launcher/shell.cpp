#include "launcher/shell.h"

#include "core/config/language_utils.h"
#include "core/config/system_config.h"
#include "engine/assets/resources.h"
#include "engine/object/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "host/main.h"
#include "ui/core/interface_root.h"

namespace tz {

using engine::GameObject;

ENGINE_TYPE(Shell, "Shell") {}

void LoadFirstScene() {
  engine::SceneManager::Load("First", *engine::Resources::Load<GameObject>("Scenes/First"),
                             engine::LoadSceneMode::Single);
}

void Shell::Start() {
  LanguageUtils::Instance().Init();
  InterfaceRoot::set_object(GameObject::Find("UIRoot"));
  StartRoutine(SystemConfig::AsyncLoadCfg([this] { LoadGameStart(); }));
}

void Shell::LoadGameStart() { game_object().AddComponent<Main>(); }

}  // namespace tz
