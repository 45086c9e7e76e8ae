#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/sound/game_audio_item.h"
#include "core/single.h"
#include "engine/scene/game_object.h"

namespace tz {

class AssetVo;

// The sound items, by the logical name of their bundle. There is no limit to their number.
class GameAudioPool : public Single<GameAudioPool> {
 public:
  using Item = engine::Handle<GameAudioItem>;
  using ItemCallback = base::Callback<void(const Item& item)>;

  // Hands out a free item, or a new one once the sound is loaded, or nothing when that fails.
  // False, with an error in the log and no callback, for an empty name.
  bool GetModel(const std::string& model_name, AudioType type, const ItemCallback& callback);

  // The same for a loaded bundle, under its file name.
  Item GetShoundItem(const AssetVo& asset, AudioType type);

  static std::string GetPath(const std::string& model_name);
  bool HaveSeed(const std::string& model_url);  // whether it has an item, free or not

  // Sees to an item of each sound, and then calls back with true.
  void SeedBatchModel(const std::vector<std::string>& model_names,
                      const base::Callback<void(bool)>& callback);

  static void FreeSound(GameAudioItem& item) { item.free_in_pool_ = true; }
  void DestroySound(GameAudioItem& item);
  void DestroyAll();
  static void DestroyResPool(const std::string& ab_name);  // the bundle's handle

 private:
  std::vector<Item>& ItemsOf(const std::string& key);
  Item TakeFree(const std::string& key);
  Item InstantiateSceneObject(const AssetVo& asset, const std::string& sound_url, AudioType type);

  std::map<std::string, std::vector<Item>> items_;
};

}  // namespace tz
