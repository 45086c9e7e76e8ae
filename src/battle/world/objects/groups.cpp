/*
 * Finds the sides related to a given side; input that fits no case gives None or an empty list.
 */
#include "battle/world/objects/groups.h"

namespace tz {

// Neutral has no enemy and gives None.
int32_t CampGroup::GetEnemyGroup(int32_t group) {
  if (group == Justice) return Evil;
  return group == Evil ? Justice : None;
}

int32_t CampGroup::GetCampRelateGroup(int32_t group, int32_t relation) {
  switch (relation) {
    case RELATION_ENEMY:
      return GetEnemyGroup(group);
    case RELATION_TEAMMATE:
      return group;
    case RELATION_NEUTRAL:
      return Neutral;
    default:
      return None;
  }
}

// Evil gives itself and Neutral, but Neutral gives the two others without itself.
std::vector<int32_t> CampGroup::GetCampGroups(int32_t group) {
  if (group == Neutral) return {Evil, Justice};
  if (group == Evil || group == Justice) return {group, Neutral};
  return {};
}

}  // namespace tz
