#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/c_atlas.h"

namespace tz {

// What image fonts and emoji tables share: an atlas, and keys with their values in two lists that
// run side by side. Content may leave the second list shorter than the first.
class SymbolTable : public engine::Component {
  ENGINE_OBJECT(SymbolTable, engine::Component)

 public:
  const engine::Handle<CAtlas>& atlas() const { return atlas_; }

  // Scripts that write the fields go through these.
  void set_atlas(engine::Handle<CAtlas> atlas);
  void set_keys(std::vector<std::string> keys);
  void set_values(std::vector<std::string> values);

  void MarkAsChanged();

  // Empties the table. Scripts may call it too.
  void OnDestroy() override;

 protected:
  SymbolTable() = default;

  const std::vector<std::string>& keys() const { return keys_; }
  const std::vector<std::string>& values() const { return values_; }
  int edits() const { return edits_; }             // counts every change made after loading
  int IndexOf(std::string_view key) const;         // of the first; -1 when there is none
  const std::string* ValueAt(size_t index) const;  // null for a key without a value

  // Add passes over a key that is there, the others over one that is not.
  void Add(std::string key, std::string value);
  void Remove(std::string_view key);
  void Rename(std::string_view before, std::string after);
  void Change(std::string_view key, std::string value);

 private:
  void SetValueAt(size_t index, std::string value);

  engine::Handle<CAtlas> atlas_;
  std::vector<std::string> keys_;
  std::vector<std::string> values_;
  int edits_ = 0;
};

}  // namespace tz
