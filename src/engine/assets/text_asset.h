#pragma once

#include <string>

#include "engine/object/object.h"

namespace engine {

// The bytes of a ".txt" or ".bytes" file, or of a script.
class TextAsset final : public Object {
  ENGINE_OBJECT(TextAsset, Object)

 public:
  explicit TextAsset(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }
  std::string text() const;  // without a byte order mark

  void CopyStateFrom(const Object& original) override;

 private:
  std::string bytes_;
};

}  // namespace engine
