#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The number that resource versions are compared by: one integer as it is, and "a.b.c" as
// a × 10000 + b × 100 + c, whatever parts follow. Nothing for any other text, so one that has a
// number holds only digits and dots.
std::optional<int32_t> ResourceVersionNumber(std::string_view version);

}  // namespace engine
