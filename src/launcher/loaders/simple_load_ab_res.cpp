/*
 * Loads a single asset bundle from a file or from the resource server and hands its assets to a
 * completion. Init has to come before LoadResource, which runs on the host component and finds
 * files from the root folder. Both routes end in TakeAssets, which collects the assets and unloads
 * the bundle.
 */
#include "launcher/loaders/simple_load_ab_res.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/config/resource_path.h"
#include "core/log/glog.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/device/time.h"
#include "engine/web/web_request.h"
#include "launcher/update/resource_files.h"

namespace tz {
namespace {

SimpleLoadAbRes::Assets TakeAssets(engine::AssetBundle& bundle, std::string_view name,
                                   double started) {
  SimpleLoadAbRes::Assets assets = bundle.LoadAllAssets();
  // The assets are handed out after this, so they have to outlive their bundle.
  bundle.Unload(false);
  GLog::Info(fmt::format("{}====== cost:{:.0f}", name,
                         (engine::Time::precise_realtime() - started) * 1000));
  return assets;
}

}  // namespace

void SimpleLoadAbRes::Init(engine::Handle<engine::Component> host, std::string res_root_dir) {
  host_ = std::move(host);
  res_root_dir_ = std::move(res_root_dir);
}

void SimpleLoadAbRes::LoadResource(std::string name, Completion completion) {
  host_->StartRoutine(AsyncLocalLoad(std::move(name), std::move(completion)));
}

// The parameters are taken by value because a coroutine keeps those across its wait, whereas a
// reference could outlive what it refers to.
engine::Routine SimpleLoadAbRes::AsyncLocalLoad(std::string name, Completion completion) const {
  const double started = engine::Time::precise_realtime();
  const std::string path = GetResUrl(name);
  const auto read = engine::AssetBundle::LoadFromFileAsync(path);
  co_await engine::Finished(*read);
  // After the log entry the completion still runs, with an empty list, so a caller learns of the
  // failure that way.
  if (!read->asset_bundle()) GLog::Error("可能不存在或者ab有问题 Load Ab failed:" + path);
  completion(read->asset_bundle() ? TakeAssets(*read->asset_bundle(), name, started) : Assets());
}

engine::Routine SimpleLoadAbRes::AsyncRemoteLoad(std::string name, RemoteCompletion completion) {
  const double started = engine::Time::precise_realtime();
  const auto request = engine::WebRequest::Get(GetRemoteResUrl(name));
  co_await engine::Finished(*request);
  if (request->failed()) co_return GLog::Error(request->error(), true);
  const auto bundle = engine::AssetBundle::LoadFromMemory(request->data(), name);
  // Data that arrived but is no bundle still completes, with no assets and the raw bytes.
  completion(bundle ? TakeAssets(*bundle, name, started) : Assets(), request->data());
}

std::optional<std::string> SimpleLoadAbRes::TransAbToByte(const Assets& assets) {
  // An empty list and a first asset of another type both give null here, and so end in the logged
  // failure. Later assets are not looked at.
  if (const auto text = assets.empty() ? nullptr : assets.front().As<engine::TextAsset>())
    return text->bytes();
  GLog::Error("Tran ab to ByteArr fail", true);
  return std::nullopt;
}

std::string SimpleLoadAbRes::GetResUrl(std::string_view name) const {
  const std::string file = base::ToLower(GetRealAbName(name));
  // Serves the log alone, which shows whether LocateResource chose this path or another.
  const std::string cached = fmt::format("{}/{}", res_root_dir_, file);
  std::string path = LocateResource(res_root_dir_, file);
  GLog::Info(fmt::format("=========== SimpleLoadAbRes=============:{},{}", cached, path == cached));
  return path;
}

}  // namespace tz
