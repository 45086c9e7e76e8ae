/*
 * Keeps the loader's mode, paths and routine host in one process-wide object that the back ends
 * and the manifest code read. The mode has to be set before Init, because Init starts the manifest
 * load, which depends on it.
 */
#include "assets/loading/loader_data.h"

#include "assets/loading/loader_config_manager.h"
#include "assets/registry/res_pool.h"
#include "base/process_state.h"

namespace tz {

LoaderData& LoaderData::Get() { return base::ProcessState<LoaderData>::Get(); }

void LoaderData::SetLoadType(bool is_load_ab, std::string path) {
  is_load_ab ? InitForAbMode(std::move(path)) : SetEditorModePath(std::move(path));
}

void LoaderData::InitForAbMode(std::string path) {
  Get().load_type = LoadResType::Ab;
  Get().res_root_dir = std::move(path);
}

void LoaderData::SetEditorModePath(std::string path) {
  Get().load_type = LoadResType::Editer;
  Get().editor_res_path = std::move(path);
}

void LoaderData::Init(engine::Handle<engine::Component> host, base::Action callback) {
  // The host goes in first, since the manifest read started below may run on it.
  Get().host_component = std::move(host);
  LoaderConfigManager::Init(kManifestName, std::move(callback));
}

void LoaderData::Update() { ResPool::Instance().Loop(); }

// The mode survives. Host and paths are emptied, after which the back ends complete inside the
// call.
void LoaderData::Release() { Get() = {.load_type = Get().load_type}; }

bool LoaderData::CanRunRoutines() {
  const engine::Handle<engine::Component>& host = Get().host_component;
  return host && host->game_object().active_in_hierarchy();
}

}  // namespace tz
