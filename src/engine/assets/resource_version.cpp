/*
 * Turns a version text into one integer, and gives up on a foreign character, a part that does not
 * parse, exactly two parts or a result beyond 32 bits.
 */
#include "engine/assets/resource_version.h"

#include "base/text.h"

namespace engine {

std::optional<int32_t> ResourceVersionNumber(std::string_view version) {
  if (version.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  std::vector<int64_t> parts;
  for (const std::string_view part : base::Split(version, ".")) {
    const std::optional<int32_t> number = base::Parse<int32_t>(part);
    if (!number) return std::nullopt;
    parts.push_back(*number);
  }
  if (parts.size() == 2) return std::nullopt;
  // Summed in 64 bits, as "300000.0.0" makes 3000000000, which the next line refuses.
  const int64_t number =
      parts.size() == 1 ? parts[0] : parts[0] * 10000 + parts[1] * 100 + parts[2];
  return number <= INT32_MAX ? std::optional(static_cast<int32_t>(number)) : std::nullopt;
}

}  // namespace engine
