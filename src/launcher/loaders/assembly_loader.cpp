/*
 * Reads the code bundle, logs the length of its text and then an error; the completion is left
 * unnamed and is not called.
 */
#include "launcher/loaders/assembly_loader.h"

#include <fmt/core.h>

#include "core/log/glog.h"
#include "launcher/loaders/simple_load_ab_res.h"

namespace tz {

void AssemblyLoader::LoadMainGame(base::Action /*completion*/) {
  SimpleLoadAbRes::Instance().LoadResource(
      "code/SarnGame", [](const SimpleLoadAbRes::Assets& assets) {
        // A bundle without a text counts as length 0.
        const std::string code = SimpleLoadAbRes::TransAbToByte(assets).value_or("");
        GLog::Info(fmt::format("LoadMainGame Length :{}", code.size()));
        GLog::Error("SarnGame load fail ", true);
      });
}

}  // namespace tz
