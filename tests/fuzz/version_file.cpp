// The resource server's version file, version.ab: a bundle whose first asset is the version text.

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/resource_version.h"
#include "launcher/update/resource_files.h"
#include "launcher/update/update_manager.h"
#include "support/fuzz_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string archive =
      engine::WriteBundleArchive({{"version.txt", std::string(fuzz::Bytes(data, size))}});

  const fuzz::FuzzApp app;
  const std::string version = tz::VersionText(engine::AssetBundle::LoadFromMemory(archive));
  if (engine::ResourceVersionNumber(version)) tz::UpdateManager::VersionToNum(version);
  return 0;
}
