#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fuzz {

// A fuzz input that is one asset file: a byte that chooses its kind among `endings`, then the file.
template <size_t count>
struct AssetInput {
  AssetInput(const std::array<std::string_view, count>& endings, std::string_view input) {
    if (input.empty()) return;
    ending = endings[static_cast<uint8_t>(input.front()) % count];
    file = "Fuzz/Asset" + std::string(ending);
    bytes = input.substr(1);
  }

  // The seed of a real file, of the kind of `ending`.
  static std::string Seed(const std::array<std::string_view, count>& endings,
                          std::string_view ending, std::string_view bytes) {
    for (size_t kind = 0; kind < count; ++kind) {
      if (endings[kind] == ending) return static_cast<char>(kind) + std::string(bytes);
    }
    return {};
  }

  std::string_view ending;  // empty for an empty input
  std::string file;         // in the bundle
  std::string_view bytes;
};

inline constexpr std::array<std::string_view, 5> kJsonEndings = {
    ".template.json", ".scene.json", ".material.json", ".mesh.json", ".animator.json"};
inline constexpr std::array<std::string_view, 5> kMediaEndings = {".png", ".wav", ".ogg", ".txt",
                                                                  ".bytes"};

}  // namespace fuzz
