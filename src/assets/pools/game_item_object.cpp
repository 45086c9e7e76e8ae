#include "assets/pools/game_item_object.h"

#include "assets/pools/single_pool.h"
#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(GameItemObject, "GameItemObject") {}

void GameItemObject::Release() {
  if (const auto pool = pool_.lock()) pool->FreeModel(*this);
}

void GameItemObject::OnDestroy() {
  ++loans_ended_;  // also when its pool has gone before it
  if (const auto pool = pool_.lock()) pool->EndLoan(*this);
}

}  // namespace tz
