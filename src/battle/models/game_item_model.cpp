/*
 * Runs one sequence on a pooled instance: Render lets the anchor place it, then steps the
 * sequence, and stops it once it has no items left.
 */
#include "battle/models/game_item_model.h"

#include "battle/models/sequences/active_manager.h"
#include "engine/scene/game_object.h"

namespace tz {

void GameItemModel::StartActive(const std::string& active, float /*header_x*/, float /*header_y*/,
                                float /*speed*/) {
  const ActiveInfoConfigVo* const config = ActiveManager::Instance().GetActiveVo(active);
  if (!config) return;
  // Only after the name is known, and before Start, so that each OptRenderStart follows the stop
  // of the run before.
  StopActive();
  sequence_.Start(active, *config);
  OptRenderStart();
}

void GameItemModel::StopActive() {
  if (!sequence_.running()) return;
  OptRenderStop();
  sequence_.Stop();
}

void GameItemModel::Render(float cur_time, float tick) {
  if (!has_instance()) return;
  PooledModel::Render(cur_time, tick);
  if (!has_instance()) return;  // the anchor called a script

  if (!sequence_.empty()) sequence_.Step(*game_item(), cur_time, tick);
  if (sequence_.empty() && sequence_.running()) StopActive();
}

void GameItemModel::Destroy() {
  sequence_.Clear();
  PooledModel::Destroy();
}

}  // namespace tz
