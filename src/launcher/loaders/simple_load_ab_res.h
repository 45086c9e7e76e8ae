#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "core/single.h"
#include "engine/scene/component.h"

namespace tz {

// Loads single bundles before the game's loader exists: no dependencies and no reference counts.
class SimpleLoadAbRes : public Single<SimpleLoadAbRes> {
 public:
  using Assets = std::vector<engine::Handle<engine::Object>>;  // empty when nothing was loaded
  using Completion = base::Callback<void(const Assets&)>;
  using RemoteCompletion = base::Callback<void(const Assets&, const std::string& bytes)>;

  void Init(engine::Handle<engine::Component> host, std::string res_root_dir);

  void LoadResource(std::string name, Completion completion);
  engine::Routine AsyncLocalLoad(std::string name, Completion completion) const;

  // From the resource server. A failed request is logged, and does not complete.
  static engine::Routine AsyncRemoteLoad(std::string name, RemoteCompletion completion);

  // The bytes of the first asset, when that is a text.
  static std::optional<std::string> TransAbToByte(const Assets& assets);

  std::string GetResUrl(std::string_view name) const;

 private:
  engine::Handle<engine::Component> host_;
  std::string res_root_dir_;
};

}  // namespace tz
