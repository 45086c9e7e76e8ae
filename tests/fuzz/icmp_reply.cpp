// Packets on the ping's socket: an echo reply is known by its payload, with or without an IP
// header in front, and any other packet, however short or long, is passed over.

#include <cstdlib>

#include "net/ping/icmp_echo.h"
#include "support/fuzz_app.h"

namespace {

// As the ping makes them: sixteen hexadecimal digits.
constexpr std::string_view kPayload = "0123456789abcdef";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool ipv6 = data[0] & 1;
  const std::string_view packet = fuzz::Bytes(data + 1, size - 1);
  tz::IsEchoReply(ipv6, packet, kPayload);

  // A reply is a request with another type, behind whatever header the packet brings.
  std::string reply = tz::MakeEchoRequest(ipv6, kPayload);
  reply[0] = static_cast<char>(ipv6 ? 129 : 0);
  if (!tz::IsEchoReply(ipv6, std::string(packet) + reply, kPayload)) std::abort();
  return 0;
}
