#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace tz {

// Loads the built-in scene that the application begins with: the Shell, the interface root with
// its camera, and the main camera.
void LoadFirstScene();

// The first component to run. Behind the loading screen it loads the configuration, starts the
// publisher's SDK where there is one, brings the resources up to date, and hands over to Main.
class Shell : public engine::Component {
  ENGINE_OBJECT(Shell, Component)

 public:
  static engine::Handle<engine::GameObject> ui_root();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnSysCfgComplete();
  static void SetGameParam();
  static void DelOldRes();
  static void CheckCache();
  void GameInitComplete();
  static bool CheckObbExit();
  void OnLoadAppConfigSuc(const std::string& message);
  void CheckUpdate();
  void OnBarFull();
  void OnUpdateEnded();
  void UpdateComplete();
  void LoadGameStart();

  // The hand-over waits for both: the bar can fill while the last file is still on its way.
  bool bar_full_ = false;
  bool update_ended_ = false;
  bool update_begun_ = false;
};

}  // namespace tz
