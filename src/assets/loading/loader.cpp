/*
 * Holds the web download shared by the loader back ends, run as a routine.
 */
#include "assets/loading/loader.h"

#include "engine/assets/asset_bundle.h"
#include "engine/device/console.h"
#include "engine/web/web_request.h"

namespace tz {

// Both arguments are taken by value, since the routine still uses them after its caller has
// returned.
engine::Routine ILoader::Download(std::string path, BundleCallback callback) {
  const auto request = engine::WebRequest::Get(path);
  co_await engine::Finished(*request);
  if (request->failed()) {
    engine::Console::Log(request->error() + ":" + path);
  } else {
    callback(engine::AssetBundle::LoadFromMemory(request->data(), path));
  }
}

}  // namespace tz
