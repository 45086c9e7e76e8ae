#pragma once

#include <string_view>

#include "base/callback.h"
#include "core/single.h"
#include "engine/object/type.h"

namespace tz {

// Finds the game's types by name. The game's code is part of this program, and no other can be
// loaded.
class AssemblyLoader : public Single<AssemblyLoader> {
 public:
  void InitAssemblyForiOS() { has_main_game_ = true; }

  // Null before InitAssemblyForiOS.
  const engine::Type* GetDefType(std::string_view name) const {
    return has_main_game_ ? engine::Type::Find(name) : nullptr;
  }

  // Both read the code bundle, log that it cannot be loaded, and so never complete.
  void LoadDlls(base::Action completion) { LoadMainGame(std::move(completion)); }
  void LoadMainGame(base::Action completion);

 private:
  bool has_main_game_ = false;
};

}  // namespace tz
