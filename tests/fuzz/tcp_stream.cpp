// The game channel's stream from a server, cut wherever the network cuts it: the bodies that come
// out are those of the whole stream read at once, whatever the cuts.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "net/channels/frame_splitter.h"

namespace {

// The bodies as the wire format defines them, with frames of length 0 skipped.
std::vector<std::string> Reference(std::string_view stream) {
  std::vector<std::string> bodies;
  while (stream.size() >= 2) {
    const size_t size = static_cast<uint8_t>(stream[0]) * 256u + static_cast<uint8_t>(stream[1]);
    if (stream.size() < 2 + size) break;
    if (size > 0) bodies.emplace_back(stream.substr(2, size));
    stream.remove_prefix(2 + size);
  }
  return bodies;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<size_t> cuts(input.ConsumeIntegralInRange<uint8_t>(0, 16));
  for (size_t& cut : cuts) cut = input.ConsumeIntegralInRange<size_t>(1, 1 << 17);
  const std::string stream = input.ConsumeRemainingBytesAsString();

  // As TcpSocketClient reads: take every body, then as many bytes as have come and fit.
  tz::FrameSplitter splitter;
  std::vector<std::string> bodies;
  std::string_view unread = stream;
  for (size_t arrival = 0;; ++arrival) {
    while (const std::optional<std::string_view> body = splitter.NextBody()) {
      bodies.emplace_back(*body);
    }
    if (unread.empty()) break;
    const std::span<char> room = splitter.Room();
    if (room.empty()) std::abort();  // every body was taken, so there must be room
    const size_t arrived = arrival < cuts.size() ? cuts[arrival] : unread.size();
    const size_t count = std::min({arrived, room.size(), unread.size()});
    std::copy_n(unread.begin(), count, room.begin());
    splitter.Commit(count);
    unread.remove_prefix(count);
  }
  if (bodies != Reference(stream)) std::abort();
  return 0;
}
