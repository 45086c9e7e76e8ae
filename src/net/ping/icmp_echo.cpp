/*
 * Times one ICMP echo. The constructor sends a request with a random payload, and the socket's
 * callback stores the elapsed milliseconds once a reply with that payload arrives. Start time and
 * result are atomic, because the callback runs on the I/O thread while time() is read elsewhere. A
 * negative result stands for "no reply yet".
 */
#include "net/ping/icmp_echo.h"

#include <cstdint>
#include <random>

#include "base/error.h"
#include "net/socket/address.h"

namespace tz {
namespace {

// Type, code, checksum (2), identifier (2), sequence number (2).
constexpr size_t kHeaderSize = 8;
constexpr uint8_t kRequestV4 = 8;
constexpr uint8_t kReplyV4 = 0;
constexpr uint8_t kRequestV6 = 128;
constexpr uint8_t kReplyV6 = 129;

// RFC 1071.
uint16_t Checksum(std::string_view packet) {
  uint32_t sum = 0;
  for (size_t i = 0; i < packet.size(); ++i) {
    // Even offsets are the high byte of a 16-bit word, so an odd last byte counts as if a zero
    // followed it. The two bytes 08 00 sum to 0x0800 and give 0xf7ff.
    sum += uint32_t{static_cast<uint8_t>(packet[i])} << (i % 2 == 0 ? 8 : 0);
  }
  while (sum > 0xffff) sum = (sum & 0xffff) + (sum >> 16);
  return static_cast<uint16_t>(~sum);
}

std::string UniquePayload() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}", random(), random());
}

}  // namespace

std::string MakeEchoRequest(bool ipv6, std::string_view payload) {
  std::string packet(kHeaderSize, '\0');
  packet[0] = static_cast<char>(ipv6 ? kRequestV6 : kRequestV4);
  packet.append(payload);
  if (!ipv6) {  // IPv6's covers the addresses too, and the system fills it in
    // The checksum field must still be zero while the sum is taken; the result then goes in with
    // its high byte first.
    const uint16_t checksum = Checksum(packet);
    packet[2] = static_cast<char>(checksum >> 8);
    packet[3] = static_cast<char>(checksum);
  }
  return packet;
}

bool IsEchoReply(bool ipv6, std::string_view packet, std::string_view payload) {
  // Counted from the end, since an IP header may stand in front.
  const size_t size = kHeaderSize + payload.size();
  // The size test comes first, or the subtraction below would wrap. With a payload of 16, size is
  // 24, and in a packet of 44 bytes the type is read at offset 20, behind the IP header.
  return packet.size() >= size && packet.ends_with(payload) &&
         static_cast<uint8_t>(packet[packet.size() - size]) == (ipv6 ? kReplyV6 : kReplyV4);
}

IcmpEcho::IcmpEcho(const std::string& address)
    : ipv6_(address.find(':') != address.npos), payload_(UniquePayload()) {
  if (!ParseAddress(address)) base::Throw("it is not an IP address");
  socket_.emplace(DatagramSocket::Icmp(), address,
                  [this](std::string_view packet) { OnPacket(packet); });
  // Taken after the socket is set up, so that the setup does not count, and before the send, so
  // that no reply can find it unset.
  sent_at_ = Clock::now();
  socket_->Send(MakeEchoRequest(ipv6_, payload_));
}

std::optional<int> IcmpEcho::time() const {
  // Loaded once, so that the test and the answer see the same value.
  const int time = time_;
  return time < 0 ? std::nullopt : std::optional(time);
}

void IcmpEcho::OnPacket(std::string_view packet) {
  // The first matching reply settles the time; a duplicate must not lengthen it.
  if (time() || !IsEchoReply(ipv6_, packet, payload_)) return;
  const auto elapsed = Clock::now() - sent_at_.load();
  time_ = static_cast<int>(std::chrono::round<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace tz
