#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the client reads back from its writable data folder. Anything may stand there after a
// crash, a full disk or a player's hand: only a regular file is read, and never more than its
// kind may hold, so that a FIFO cannot block a start nor a link to a device read for ever.
namespace engine::stored_file {

// The most bytes of each kind.
inline constexpr int64_t kPreferencesBytes = 16 << 20;
inline constexpr int64_t kMarkBytes = 4 << 10;    // a version text
inline constexpr int64_t kIndexBytes = 64 << 20;  // a version file or a build manifest
// A build manifest's text once unpacked, which the packer keeps to as well: some 50,000 files of
// 80 bytes a line. A list of names needs far less room than a bundle may take.
inline constexpr int64_t kBuildManifestTextBytes = 4 << 20;
inline constexpr int64_t kBundleBytes = 256 << 20;  // any other bundle
inline constexpr int64_t kLogBytes = 64 << 20;

// The whole file. Throws a base::Error that names the file and what is wrong with it.
std::string Read(const std::string& path, int64_t max_bytes);

// Moves whatever stands at `path` (a file, a folder, a link, a FIFO) to "<path>.damaged", in place
// of one set aside before. Throws when it cannot.
void MoveAside(const std::string& path);

// The same, with a warning on the console that it is damaged, and why.
void SetAside(const std::string& path, std::string_view why);

// Makes room to write the file `path`, or the folder when it ends in "/", below the folder `root`:
// an entry on the way that is not a folder, or one that is no file where a file goes, is set aside.
// Throws when it cannot; does nothing for a path outside `root`.
void ClearWay(const std::string& root, const std::string& path);

}  // namespace engine::stored_file
