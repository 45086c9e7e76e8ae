/*
 * Keeps emoji as text values in the symbol table and turns them into records on demand. Adding and
 * changing write the table only; GetEmoji parses a value once and answers from records_ after
 * that.
 */
#include "ui/text/c_emoji.h"

#include <fmt/core.h>

#include "engine/device/console.h"
#include "engine/object/type_builder.h"

namespace tz {
namespace {

// The prefix "smile_" at 12 frames a second becomes "smile_#12".
std::string ValueOf(std::string_view prefix, int fps) {
  return fmt::format("{}{}{}", prefix, CEmoji::SPLIT, fps);
}

}  // namespace

ENGINE_TYPE(CEmoji, "CEmoji") {}

void CEmoji::AddEmoji(std::string name, std::string_view prefix, int fps) {
  Add(std::move(name), ValueOf(prefix, fps));
}

void CEmoji::ChangeEmoji(std::string_view key, std::string_view prefix, int fps) {
  Change(key, ValueOf(prefix, fps));
}

std::shared_ptr<Emoji> CEmoji::GetEmoji(std::string_view name) {
  if (const auto known = records_.find(name); known != records_.end()) return known->second;

  const int index = IndexOf(name);
  const std::string* const value = index < 0 ? nullptr : ValueAt(index);
  if (!value) return nullptr;

  // The first separator splits the value, so a prefix must not contain one.
  const size_t split = value->find(SPLIT);
  const std::optional<int> fps =
      split == std::string::npos ? std::nullopt : base::Parse<int>(value->substr(split + 1));
  if (!fps) {
    engine::Console::Warning(
        fmt::format("the emoji \"{}\" has the value \"{}\", not prefix#fps", name, *value));
    // Nothing is stored on failure, so a corrected value is picked up by the next call.
    return nullptr;
  }
  auto record = std::make_shared<Emoji>(Emoji{std::string(name), value->substr(0, split), *fps});
  records_.emplace(name, record);
  return record;
}

void CEmoji::OnDestroy() {
  SymbolTable::OnDestroy();
  records_.clear();
}

}  // namespace tz
