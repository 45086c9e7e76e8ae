#include "script/bridge/member_cache.h"

#include <bit>

namespace script::bridge {

// Half full at most.
MemberCache::MemberCache(size_t count)
    : slots_(std::bit_ceil(2 * count + 2)),
      mask_(slots_.size() - 1),
      shift_(64 - std::countr_zero(slots_.size())) {}

void MemberCache::Add(const void* name, lua_CFunction method, const Member& member) {
  size_t at = SlotOf(name);
  while (slots_[at].name) at = (at + 1) & mask_;
  slots_[at] = {name, method, &member};
}

}  // namespace script::bridge
