/*
 * Keeps an atlas and two parallel lists, searched from the front by key. The setters and every
 * edit that takes effect advance `edits_`, so a derived class can compare counts to see whether
 * what it worked out is stale. Edits by key also mark the game object as edited; the setters do
 * not.
 */
#include "ui/text/symbol_table.h"

#include <algorithm>

#include "engine/object/type_builder.h"
#include "engine/scene/game_object.h"
#include "ui/core/game_ui_agent.h"

namespace tz {

ENGINE_TYPE(SymbolTable, "SymbolTable") {
  type.Field<&SymbolTable::atlas_, &SymbolTable::set_atlas>("atlas");
  type.Field<&SymbolTable::keys_, &SymbolTable::set_keys>("keyList");
  type.Field<&SymbolTable::values_, &SymbolTable::set_values>("valueList");
}

void SymbolTable::set_atlas(engine::Handle<CAtlas> atlas) {
  atlas_ = std::move(atlas);
  ++edits_;
}

void SymbolTable::set_keys(std::vector<std::string> keys) {
  keys_ = std::move(keys);
  ++edits_;
}

void SymbolTable::set_values(std::vector<std::string> values) {
  values_ = std::move(values);
  ++edits_;
}

void SymbolTable::MarkAsChanged() {
  ++edits_;
  GameUIAgent::MarkEdited(game_object());
}

void SymbolTable::OnDestroy() {
  atlas_ = nullptr;
  keys_.clear();
  values_.clear();
}

int SymbolTable::IndexOf(std::string_view key) const {
  const auto found = std::ranges::find(keys_, key);
  return found == keys_.end() ? -1 : static_cast<int>(found - keys_.begin());
}

// An empty value counts as none. The pointer holds only until the values next change.
const std::string* SymbolTable::ValueAt(size_t index) const {
  return index < values_.size() && !values_[index].empty() ? &values_[index] : nullptr;
}

// SetValueAt fills gaps: with three keys and one value, adding a fourth key leaves four values,
// the second and third empty. It also marks the change, so Add need not.
void SymbolTable::Add(std::string key, std::string value) {
  if (IndexOf(key) >= 0) return;
  keys_.push_back(std::move(key));
  SetValueAt(keys_.size() - 1, std::move(value));
}

void SymbolTable::Remove(std::string_view key) {
  const int index = IndexOf(key);
  if (index < 0) return;
  keys_.erase(keys_.begin() + index);
  // A key past the end of the shorter list has no value to erase.
  if (index < std::ssize(values_)) values_.erase(values_.begin() + index);
  MarkAsChanged();
}

void SymbolTable::Rename(std::string_view before, std::string after) {
  const int index = IndexOf(before);
  if (index < 0) return;
  keys_[index] = std::move(after);
  MarkAsChanged();
}

void SymbolTable::Change(std::string_view key, std::string value) {
  if (const int index = IndexOf(key); index >= 0) SetValueAt(index, std::move(value));
}

void SymbolTable::SetValueAt(size_t index, std::string value) {
  if (values_.size() <= index) values_.resize(index + 1);
  values_[index] = std::move(value);
  MarkAsChanged();
}

}  // namespace tz
