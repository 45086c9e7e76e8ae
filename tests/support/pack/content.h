#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "support/base/temp_dir.h"
#include "support/pack/media.h"

namespace test {

// A content folder that a test writes and has really packed:
//
//   Content().Asset("Actor/Prefabs/Pre_1.template.json", R"({"components": []})")
//            .Asset("UI/Textures/bg.png", Png(4, 4))
//            .Script("GameMain.lua", "GameMain = {}")
//            .Install();
class Content {
 public:
  // With an app.json of resource version 1.0.0, and an empty syscfg.json.
  Content();

  std::string path() const { return dir_.path(); }

  Content& Sample();                                                 // everything of sample/
  Content& File(std::string_view file, std::string_view bytes);      // below the folder itself
  Content& Asset(std::string_view file, std::string_view bytes);     // below bundles/
  Content& Script(std::string_view file, std::string_view source);   // below scripts/
  Content& ReadOnly(std::string_view file, std::string_view bytes);  // below readonly/
  Content& App(std::string_view resource_version,
               std::string_view lan_server = "http://127.0.0.1:1");

  // These need a running application, and throw for bad content. Install packs into its package,
  // over what is there; Publish packs for a resource server.
  Content& Install();
  Content& Publish(const std::string& folder);

  // Packs, then loads one asset from its bundle, after those it refers to. Installs nothing.
  engine::Handle<engine::Object> Load(std::string_view file);
  template <class T>
  T& Load(std::string_view file) {
    return *Load(file).As<T>();
  }

  // A template of this JSON text, which may refer to the content's assets.
  engine::GameObject& Template(std::string_view json);

 private:
  TempDir dir_;
};

// A template from JSON text, through the packer and a bundle.
engine::GameObject& Template(std::string_view json);

// A copy of that in the scene, with the name that the text gives it.
engine::GameObject& Spawn(std::string_view json,
                          const engine::Handle<engine::Transform>& parent = nullptr);

}  // namespace test
