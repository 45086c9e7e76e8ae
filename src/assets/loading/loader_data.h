#pragma once

#include <string>

#include "base/callback.h"
#include "engine/scene/component.h"

namespace tz {

enum class LoadResType { Ab, Editer };

// The loader's settings.
struct LoaderData {
  static constexpr char kManifestName[] = "resoutput";

  static LoaderData& Get();

  static void SetLoadType(bool is_load_ab, std::string path);
  static void InitForAbMode(std::string path);
  static void SetEditorModePath(std::string path);

  // Calls back once the dependency manifest has been read.
  static void Init(engine::Handle<engine::Component> host, base::Action callback);
  static void Update();  // the timed sweep's tick
  static void Release();

  // Whether there is a host on which a routine would run.
  static bool CanRunRoutines();

  engine::Handle<engine::Component> host_component;  // runs the asynchronous reads
  LoadResType load_type = LoadResType::Ab;
  std::string res_root_dir;     // in bundle mode; looked in before the package
  std::string editor_res_path;  // in editor mode
};

}  // namespace tz
