/*
 * Sizes the slots to a power of two, which byte_mask_ relies on: 3 members ask for 2 * 3 + 2 and
 * get 8.
 */
#include "script/bridge/member_cache.h"

#include <bit>

namespace script::bridge {

// Half full at most.
MemberCache::MemberCache(size_t count)
    : slots_(std::bit_ceil(2 * count + 2)),
      members_(slots_.size()),
      byte_mask_((slots_.size() - 1) * sizeof(Slot)) {}

void MemberCache::Add(const void* name, lua_CFunction method, const Member& member) {
  // Find answers the name's own slot or the empty one where its search ends, so adding a name
  // again replaces it.
  const size_t at = &Find(name) - slots_.data();
  slots_[at] = {name, method};
  members_[at] = &member;
}

}  // namespace script::bridge
