#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A bundle's container: a ZIP file with an entry for each asset file. Any thread may use these.
namespace engine {

struct BundleEntry {
  std::string file;
  std::string bytes;
};

// What a bundle may unpack to, so that a hostile one cannot exhaust the memory.
inline constexpr uint64_t kMaxBundleBytes = 256 << 20;

// Throws for anything damaged: a wrong CRC, or an entry of another size than it states. Throws too,
// before it unpacks them, for entries that would unpack to over `max_bytes` in all.
std::vector<BundleEntry> ReadBundleArchive(std::string_view archive,
                                           uint64_t max_bytes = kMaxBundleBytes);

// The same entries always give the same bytes.
std::string WriteBundleArchive(const std::vector<BundleEntry>& entries);

}  // namespace engine
