#pragma once

#include "core/single.h"

namespace tz {

// The place for starting up modules of the client. None needs it so far.
class ModuleManager : public Single<ModuleManager> {
 public:
  void Init() {}
};

}  // namespace tz
