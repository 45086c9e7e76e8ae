/*
 * Keeps a list of script values in step with the table it came from, if there is one. Append and
 * KeepLast first take in a table whose length has changed, then alter the list, and WriteBack
 * stores the result. Script keys start at 1, so item 0 lies at key 1.
 */
#include "ui/containers/data_list.h"

#include <algorithm>

namespace tz {

using script::Value;

DataList::DataList(const Value& source)
    : table_(source.is_table() ? source : Value()), items_(source.Elements()) {}

Value DataList::At(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<size_t>(index)] : Value();
}

void DataList::Reload() {
  if (table_) items_ = table_.Elements();
}

void DataList::ReloadIfResized() {
  if (!table_) return;
  // With 3 items, a value at key 4 means the table has grown, and nil at key 3 that it has shrunk.
  const bool grown = !table_.Get(count() + 1).is_nil();
  if (grown || (count() > 0 && table_.Get(count()).is_nil())) Reload();
}

void DataList::Append(const std::vector<Value>& items) {
  ReloadIfResized();
  // A table cannot hold nil, so the list goes on without it.
  if (std::ranges::any_of(items, &Value::is_nil)) table_ = nullptr;
  const int before = count();
  items_.insert(items_.end(), items.begin(), items.end());
  WriteBack(before, count());
}

void DataList::KeepLast(int kept) {
  ReloadIfResized();
  const int before = count();
  if (before <= kept) return;
  items_.erase(items_.begin(), items_.end() - kept);
  // Going up to the old count clears the tail: of 5 items with 2 kept, keys 1 and 2 get the last
  // two and keys 3 to 5 get nil.
  WriteBack(0, before);
}

void DataList::WriteBack(int from, int to) {
  for (int index = from; index < to && table_; ++index) table_.Set(index + 1, At(index));
}

}  // namespace tz
