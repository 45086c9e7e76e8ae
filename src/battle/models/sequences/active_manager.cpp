/*
 * Turns the scripts' nested table of groups, sequences and items into records, kept in a map under
 * joined names. TablesIn filters the entries at each of the three levels by the kind of key and by
 * whether the value is a table. A field that cannot be read costs its item alone: Field puts the
 * field's name into the error, and ReadSequence catches it, warns and goes on.
 */
#include "battle/models/sequences/active_manager.h"

#include "base/error.h"
#include "core/log/glog.h"
#include "script/value.h"

namespace tz {
namespace {

using script::Value;

// `where` is the path below the root, empty at the top. With ".hero.attack" and key 3 the warning
// begins "ActiveConfig.hero.attack: skipped [3]".
void WarnSkipped(std::string_view where, const Value& key, std::string_view why) {
  GLog::Warning(fmt::format("ActiveConfig{}: skipped [{}]: {}", where, key.ToString(), why));
}

// The entries whose key is of `kind` and whose value is a table.
std::vector<Value::Entry> TablesIn(const Value& table, Value::Kind kind, std::string_view where) {
  std::vector<Value::Entry> entries = table.Entries();
  std::erase_if(entries, [&](const Value::Entry& entry) {
    if (entry.key.kind() != kind) {
      WarnSkipped(where, entry.key, kind == Value::Kind::kText ? "not a name" : "not a position");
    } else if (!entry.value.is_table()) {
      WarnSkipped(where, entry.key, "not a table");
    } else {
      return false;
    }
    return true;
  });
  return entries;
}

template <class T>
T Field(const Value& item, const char* name) {
  try {
    return item.Get(name).Or(T());
  } catch (const base::Error& error) {
    base::Throw("{}: {}", name, error.what());
  }
}

// An item of another type keeps its type and time but gets neither record, so a sequence has no
// action to make from it.
ActiveItemConfigVo ReadItem(const Value& item) {
  ActiveItemConfigVo config{Field<std::string>(item, "type"), Field<float>(item, "time")};
  if (config.type == ActiveItemType::Anim) {
    config.anim = {Field<std::string>(item, "name"), Field<float>(item, "speed"),
                   Field<int>(item, "layer"), Field<float>(item, "duration")};
  } else if (config.type == ActiveItemType::Effect) {
    config.effect = {Field<std::string>(item, "name"), Field<float>(item, "speed"),
                     Field<std::string>(item, "bone"), Field<float>(item, "duration")};
  }
  return config;
}

ActiveInfoConfigVo ReadSequence(const Value& items, std::string_view where) {
  ActiveInfoConfigVo sequence;
  for (const auto& [position, item] : TablesIn(items, Value::Kind::kInteger, where)) {
    try {
      // ReadItem finishes before the append, so a failed item leaves nothing behind. Items close
      // up: with positions 1, 2 and 5 the list gets indexes 0, 1 and 2.
      sequence.items.push_back(ReadItem(item));
    } catch (const base::Error& error) {
      WarnSkipped(where, position, error.what());
    }
  }
  return sequence;
}

}  // namespace

void ActiveManager::Init(const Value& table) {
  // Cleared before the checks, so a nil or malformed table leaves no sequences from the last call.
  sequences_.clear();
  if (table.is_nil()) return;
  if (!table.is_table()) return GLog::Warning("ActiveConfig is not a table");
  for (const auto& [group, sequences] : TablesIn(table, Value::Kind::kText, "")) {
    ReadGroup(group.As<std::string>(), sequences);
  }
}

void ActiveManager::ReadGroup(const std::string& group, const Value& sequences) {
  for (const auto& [name, items] : TablesIn(sequences, Value::Kind::kText, "." + group)) {
    const std::string sequence = name.As<std::string>();
    // Different pairs can join to the same key: group "a" with "b_c" and group "a_b" with "c" both
    // give "a_b_c". The one read first stays.
    const std::string key = fmt::format("{}_{}", group, sequence);
    if (sequences_.contains(key)) {
      GLog::Error("--------key already exist-------: " + key, true);
    } else {
      sequences_.emplace(key, ReadSequence(items, fmt::format(".{}.{}", group, sequence)));
    }
  }
}

const ActiveInfoConfigVo* ActiveManager::GetActiveVo(const std::string& name) const {
  const auto found = sequences_.find(name);
  return found == sequences_.end() ? nullptr : &found->second;
}

}  // namespace tz
