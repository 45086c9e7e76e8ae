#pragma once

#include <span>
#include <string_view>

#include "engine/render/property_block.h"

namespace engine {

// One of the built-in ways to draw: which properties a material has, and how it is blended. The
// programs themselves belong to the back end.
struct Shader {
  enum class Program { kNone, kInterface, kEffect, kCharacter, kCell, kAttachment, kMirror };

  enum class Blend {
    kSolid,  // hides what is behind it, until its alpha property falls below `opaque_alpha`
    kAlpha,
    kAdditive,
  };

  struct Property {
    enum class Kind { kFloat, kColor, kTexture };

    std::string_view name;
    Kind kind;
    Color initial;  // a float is the first channel
    PropertyId id = name;
  };

  static const Shader* Find(std::string_view name);  // null when there is none
  static const Shader& Get(std::string_view name);   // throws instead

  const Property* FindProperty(PropertyId id) const;

  std::string_view name;
  Program program;
  Blend blend;
  std::span<const Property> properties;
  // The alpha property's value that the game's materials count as whole: it and all above it are
  // drawn opaque, and what lies below is drawn in proportion to it.
  float opaque_alpha = 1;
};

}  // namespace engine
