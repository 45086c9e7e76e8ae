#pragma once

#include <string>
#include <unordered_map>

#include "battle/models/sequences/active_config.h"
#include "core/single.h"

namespace script {
class Value;
}

namespace tz {

// The animation and effect sequences that the scripts define, by "<group>_<sequence>".
class ActiveManager : public Single<ActiveManager> {
 public:
  // Replaces what is known by `table` (group -> sequence -> list of items), which may be nil. Keys
  // are read in sorted order, so the same one wins a clash everywhere. A malformed entry is skipped
  // with a warning.
  void Init(const script::Value& table);

  // Null for an unknown name. Lasts until the next Init.
  const ActiveInfoConfigVo* GetActiveVo(const std::string& name) const;

 private:
  void ReadGroup(const std::string& group, const script::Value& sequences);

  std::unordered_map<std::string, ActiveInfoConfigVo> sequences_;
};

}  // namespace tz
