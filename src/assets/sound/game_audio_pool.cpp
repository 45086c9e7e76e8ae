/*
 * Keeps sound items in items_, under their bundle's logical name, and reuses free ones before
 * making more. GetModel and GetShoundItem both try TakeFree first and fall back on
 * InstantiateSceneObject, which GetModel reaches only after loading the bundle. An item handed out
 * counts as taken until its free mark is set again, and it stays in its list all the while.
 */
#include "assets/sound/game_audio_pool.h"

#include <fmt/core.h>

#include "assets/countdown.h"
#include "assets/loading/asset_loader.h"
#include "assets/loading/asset_loader_util.h"
#include "assets/registry/res_pool.h"
#include "assets/scene/layer_manager.h"
#include "core/log/glog.h"
#include "engine/scene/instantiate.h"

namespace tz {

using Item = GameAudioPool::Item;

bool GameAudioPool::GetModel(const std::string& model_name, AudioType type,
                             const ItemCallback& callback) {
  if (model_name.empty()) {
    GLog::Error(
        fmt::format("Path is null AudioName:{0} modelType:{1}", model_name, base::NameOf(type)),
        true);
    return false;
  }
  const std::string key = GetPath(model_name);
  // With a free item the callback runs before GetModel returns; otherwise it may run later, so the
  // lambda copies what it needs.
  if (const Item item = TakeFree(key)) {
    callback(item);
  } else {
    AssetLoader::LoadCom(key, [key, type, callback](const std::shared_ptr<AssetVo>& asset) {
      callback(Instance().InstantiateSceneObject(*asset, key, type));
    });
  }
  return true;
}

Item GameAudioPool::GetShoundItem(const AssetVo& asset, AudioType type) {
  if (asset.ab_name.empty()) return nullptr;
  const Item item = TakeFree(asset.ab_name);
  return item ? item : InstantiateSceneObject(asset, asset.ab_name, type);
}

std::string GameAudioPool::GetPath(const std::string& model_name) {
  return AssetLoaderUtil::GetAbNameAudio(model_name);
}

bool GameAudioPool::HaveSeed(const std::string& model_url) { return !ItemsOf(model_url).empty(); }

// Items go with the audio root, when that is destroyed.
std::vector<Item>& GameAudioPool::ItemsOf(const std::string& key) {
  // Looking up a name adds an empty list for it, so an entry in items_ alone does not mean there
  // is an item.
  std::vector<Item>& items = items_[key];
  std::erase_if(items, [](const Item& item) { return !item; });
  return items;
}

Item GameAudioPool::TakeFree(const std::string& key) {
  for (Item item : ItemsOf(key)) {
    // The exchange tests the mark and claims the item in one step: true becomes false and the item
    // is taken, while false stays and the loop goes on.
    if (!std::exchange(item->free_in_pool_, false)) continue;
    item->game_object().SetActive(true);
    return item;
  }
  return nullptr;
}

Item GameAudioPool::InstantiateSceneObject(const AssetVo& asset, const std::string& sound_url,
                                           AudioType type) {
  const engine::Handle<engine::Object> original = asset.GetAsset();
  // A failed read still arrives as a handle, but without an asset, and is answered with an empty
  // item.
  if (!original) return nullptr;

  engine::GameObject& object = engine::GameObject::Create(sound_url);
  object.transform().SetParent(LayerManager::Instance().AudioRoot().transform());
  GameAudioItem& item = object.AddComponent<GameAudioItem>();
  item.sound_url_ = sound_url;
  item.type_ = type;
  if (const auto clip = original.As<engine::AudioClip>())
    item.own_clip_ = engine::Instantiate(*clip);
  item.source_ = object.AddComponent<engine::AudioSource>();
  item.source_->set_play_on_awake(false);
  item.source_->set_clip(item.own_clip_);
  // The new item's free mark is still false, so it belongs to the caller at once and TakeFree
  // passes it over.
  return ItemsOf(sound_url).emplace_back(item);
}

void GameAudioPool::SeedBatchModel(const std::vector<std::string>& model_names,
                                   const base::Callback<void(bool)>& callback) {
  const base::Action count_one = Countdown(model_names.size(), [callback] { callback(true); });
  const ItemCallback set_free = [count_one](const Item& item) {
    if (item) item->Free();
    count_one();
  };
  for (const std::string& name : model_names) {
    const AudioType type = name.starts_with("Sound/") ? AudioType::sound : AudioType::music;
    // Of three names, one that has an item and one that is refused count here, and one that loads
    // counts in set_free, even when it gets no item.
    if (HaveSeed(GetPath(name)) || !GetModel(name, type, set_free)) count_one();
  }
}

void GameAudioPool::DestroySound(GameAudioItem& item) {
  const auto found = items_.find(item.sound_url());
  if (found == items_.end()) return;
  engine::Destroy(item.game_object());
  std::erase(found->second, &item);
}

void GameAudioPool::DestroyAll() {
  for (const auto& [key, items] : std::exchange(items_, {})) {
    for (const Item& item : items) {
      if (item) engine::Destroy(item->game_object());
    }
  }
}

void GameAudioPool::DestroyResPool(const std::string& ab_name) {
  // A name such as "Sound.Click" is looked up as "sound/click".
  const std::string key = base::ToLower(base::ReplaceAll(ab_name, ".", "/"));
  if (const auto handle = ResPool::Instance().GetAssetVo(key)) handle->Destroy();
}

}  // namespace tz
