#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "fixed/fixed_num.h"

namespace tz {

class TzObj;

// `count` is the number of fires left; always 0 for an endless timer.
using cbOnObjTimer = base::Callback<void(TzObj& object, const std::string& tag, int32_t count)>;

// The tagged timers of one world object, on its own clock. Setting and removing take effect at
// the next update, and a timer fires at most once an update.
class ObjTimers {
 public:
  // A count of 0 or less never ends. False when the tag is in use.
  bool SetTimer(std::string tag, cbOnObjTimer callback, FixedNum period, int32_t count);
  void RemoveTimer(std::string_view tag);
  void RemoveAllTimer();

  bool IsHaveTimer(std::string_view tag) const { return IsInAddList(tag) || IsInRunList(tag); }
  bool IsInAddList(std::string_view tag) const;
  bool IsInRunList(std::string_view tag) const;
  bool IsInDelList(std::string_view tag) const;

  void UpdateTimer(TzObj& owner, FixedNum tick);

 private:
  struct TimerNode {
    std::string tag;
    FixedNum start_time;
    FixedNum period;
    int32_t count;
    cbOnObjTimer callback;
  };
  using Nodes = std::vector<std::shared_ptr<TimerNode>>;

  static Nodes::const_iterator Find(const Nodes& nodes, std::string_view tag);
  static void Erase(Nodes& nodes, std::string_view tag);

  FixedNum clock_;
  Nodes running_;
  Nodes to_add_;
  std::vector<std::string> to_delete_;
};

}  // namespace tz
