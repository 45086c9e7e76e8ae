#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/registry/asset_vo.h"
#include "assets/res_type.h"
#include "ui/core/game_ui_agent.h"

namespace tz {

// The front end for requests. A request completes inside the call when its bundle is loaded, or
// when it is synchronous and its kind's queue is idle; otherwise in a later frame. An exception
// from a completion goes to the console.
class AssetLoader {
 public:
  using AssetList = std::vector<std::shared_ptr<AssetVo>>;
  using ListCallback = base::Callback<void(const std::optional<AssetList>& assets)>;
  using ProgressCallback = base::Callback<void(int position, int count)>;

  // Asynchronous reads run as routines of `host`. Calls back once the dependency manifest is read.
  static void Init(const engine::Handle<engine::Component>& host, bool is_load_ab,
                   const std::string& res_root_dir, base::Action callback);

  // One entry for each kind; AssetLoaderUtil has their rules. LoadCom takes the bundle's name.
  static void LoadUITemplate(const std::string& res_name, const AssetCallback& callback,
                             int priority = Priority::DEFAULT, bool is_sync_load = false);
  static void LoadUITexture(const std::string& res_name, const AssetCallback& callback,
                            int priority = Priority::DEFAULT, bool is_sync_load = false);
  static void LoadMapData(const std::string& map_id, const AssetCallback& callback,
                          int priority = Priority::DEFAULT, bool is_sync_load = false);
  static void LoadScenes(const std::string& scene_id, const AssetCallback& callback,
                         int priority = Priority::DEFAULT, bool is_sync_load = false);
  static void LoadCell(const std::string& name, const AssetCallback& callback,
                       int priority = Priority::DEFAULT, bool is_sync_load = false);
  static void LoadEffect(const std::string& name, const AssetCallback& callback,
                         int priority = Priority::DEFAULT, bool is_sync_load = false);
  static void LoadActor(const std::string& name, const AssetCallback& callback,
                        int priority = Priority::DEFAULT, bool is_sync_load = false);
  static void LoadAdh(const std::string& name, const AssetCallback& callback,
                      int priority = Priority::DEFAULT, bool is_sync_load = false);
  static void LoadAudio(const std::string& name, const AssetCallback& callback,
                        int priority = Priority::DEFAULT, bool is_sync_load = false);
  static void LoadCom(const std::string& ab_name, const AssetCallback& callback,
                      int priority = Priority::DEFAULT, bool is_sync_load = false);

  // Goes to the kind's entry. For a kind that has none, nothing happens and nobody is called.
  static void LoadRes(const std::string& res_name, ResType res_type, const AssetCallback& callback,
                      int priority = Priority::DEFAULT, bool is_sync_load = false);

  // Requests the bundle's dependencies, and then the bundle.
  static void LoadResource(std::string_view res_name, std::string_view ab_name, ResType res_type,
                           const AssetCallback& callback, int priority = Priority::DEFAULT,
                           bool is_sync_load = false);

  // Completes when every bundle has, with the handles in order of completion; for an empty list at
  // once, with none. The progress is each bundle's place in the list, from 1.
  static void LoadResource(const std::vector<std::string>& ab_names, ResType res_type,
                           const ListCallback& load_all_complete,
                           const ProgressCallback& load_progress = nullptr,
                           int priority = Priority::DEFAULT, bool is_sync_load = false);

  // The text of a script module, when its bundle is loaded. Starts no load.
  static std::optional<std::string> LoadLua(std::string_view file_path);

  // The two loaders of GameUIAgent.
  static void UILoaderTemplate(const std::string& res_name,
                               const GameUIAgent::Completion& callback);
  static void UILoaderUITexture(const std::string& res_name,
                                const GameUIAgent::Completion& callback);

  static void Release(std::string_view ab_name, bool is_imediate);
  static void LowMemoryGC();
  static void GC();  // the map-change sweep
};

}  // namespace tz
