#pragma once

#include <vector>

#include "script/value.h"

namespace tz {

// The data behind a widget's items. A script's table stays shared: what the widget adds or removes
// shows in the table, and what the script changes there is taken in by Reload.
class DataList {
 public:
  DataList() = default;

  // From a sequence, a list, or nil for no data. Throws for anything else.
  explicit DataList(const script::Value& source);

  const std::vector<script::Value>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  script::Value At(int index) const;  // nil outside the list

  void Reload();
  void Append(const std::vector<script::Value>& items);
  void KeepLast(int count);

 private:
  void ReloadIfResized();
  void WriteBack(int from, int to);

  script::Value table_;
  std::vector<script::Value> items_;
};

}  // namespace tz
