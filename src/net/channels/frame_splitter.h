#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The game channel's framing: a 16-bit length, most significant byte first, then that many bytes.
namespace tz {

// Throws for a body whose length does not fit.
std::string MakeFrame(std::string_view body);

// Collects a stream's bytes and hands out the complete bodies, without copying them.
class FrameSplitter {
 public:
  FrameSplitter();

  // Where the next bytes go; never empty once every body is taken. Ends the life of those bodies.
  std::span<char> Room();
  void Commit(size_t count) { end_ += count; }

  // Frames of length 0 carry no message and are skipped.
  std::optional<std::string_view> NextBody();

 private:
  std::vector<char> buffer_;
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace tz
