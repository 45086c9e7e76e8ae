#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/world/objects/tz_obj.h"

namespace tz {

// The registry of world objects, which it steps in the order they joined. Lookups by uid see an
// addition or removal at once; the stepping sees it from the start of the next step.
class TzObjectManager {
 public:
  static TzObjectManager& Instance();

  // Creates a map or a sprite; null for any other kind. A uid in use is an error.
  std::shared_ptr<TzObj> AddTzObject(const TzObjectVO& param);
  // Takes an existing object in, or cancels its pending removal.
  std::shared_ptr<TzObj> AddTzObject(const TzObjectVO& param, std::shared_ptr<TzObj> object);

  // Null for an unknown uid; an object of another class is an error.
  std::shared_ptr<TzObj> GetTzObj(int32_t uid) const;
  template <class T>
  std::shared_ptr<T> GetTzObj(int32_t uid) const {
    return CheckedCast<T>(GetTzObj(uid), "world object", uid);
  }

  void RemoveTzObject(int32_t uid);
  void RemoveTzObject(TzObj& object);
  // Destroys and forgets every object at once.
  void RemoveAllTzObject();

  void UpdateAll(FixedNum cur_time, FixedNum tick);
  void RenderAll(FixedNum cur_time, FixedNum tick);

  void Pause() { playing_ = false; }
  void Resume() { playing_ = true; }

 private:
  using Objects = std::vector<std::shared_ptr<TzObj>>;

  void ApplyPendingChanges();
  template <class Visit>
  void ForEachRunning(Visit visit);

  bool playing_ = true;
  Objects objects_;
  Objects to_add_;
  Objects to_delete_;
  std::unordered_map<int32_t, std::shared_ptr<TzObj>> by_uid_;
};

}  // namespace tz
