// Packets on the ping's socket, as IcmpEcho takes them on the I/O thread: it has its time once a
// packet is the reply to its own request, and not before, whatever else comes.
//
// The target runs in a network namespace of its own, whose loopback does not answer echoes, so
// that only the fuzzed packets reach the ping; a raw socket of the target's sees the ping's
// request, and so its payload, and sends the packets from 127.0.0.1. That takes the rights to make
// a namespace and a raw socket.
//
// The input is up to sixteen packets, each a byte whose lowest bit says whether the ping's payload
// follows the packet's bytes, a two-byte length, least significant first, and that many bytes.

#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/files.h"
#include "net/ping/icmp_echo.h"
#include "support/fuzz_app.h"
#include "support/io_drain.h"

namespace {

constexpr unsigned kLoopback = 0x0100007f;  // 127.0.0.1 as /proc/net shows it
constexpr unsigned kIcmp = 1;               // a raw socket's port is its protocol
constexpr size_t kPayloadSize = 16;         // as the ping makes it

int injector = -1;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "icmp_reply: %s: %s (the target needs to be root)\n", what,
               std::strerror(errno));
  std::exit(1);
}

sockaddr_in Loopback() {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// The payload of the ping's request, which the injector hears as every raw socket does.
std::string RequestPayload() {
  for (;;) {
    char packet[1024];
    const ssize_t size = recv(injector, packet, sizeof packet, 0);
    if (size < 0) Fail("cannot hear the request");
    const size_t header = (packet[0] & 0xf) * 4u;
    if (static_cast<size_t>(size) == header + 8 + kPayloadSize && packet[header] == 8) {
      return std::string(packet + header + 8, kPayloadSize);
    }
  }
}

// What the injector heard of earlier inputs, so that the search for the request starts afresh.
void Drain() {
  char discard[65536];
  while (recv(injector, discard, sizeof discard, MSG_DONTWAIT) > 0) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (unshare(CLONE_NEWNET) != 0) Fail("cannot make a network namespace");
  const int control = socket(AF_INET, SOCK_DGRAM, 0);
  ifreq lo{};
  std::strcpy(lo.ifr_name, "lo");
  lo.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
  if (control < 0 || ioctl(control, SIOCSIFFLAGS, &lo) != 0) Fail("cannot bring loopback up");
  close(control);
  try {
    base::WriteFile("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1");
  } catch (const std::exception&) {
    Fail("cannot silence the namespace's echo replies");
  }
  injector = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
  if (injector < 0) Fail("cannot make a raw socket");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::Bytes(data, size);
  struct Packet {
    bool with_payload;
    std::string_view bytes;
  };
  std::vector<Packet> packets;
  while (input.size() >= 3 && packets.size() < 16) {
    const size_t stated = static_cast<uint8_t>(input[1]) | static_cast<uint8_t>(input[2]) << 8;
    const size_t length = std::min(stated, std::min<size_t>(input.size() - 3, 65000));
    packets.push_back({(input[0] & 1) != 0, input.substr(3, length)});
    input.remove_prefix(3 + length);
  }

  const fuzz::FuzzApp app;
  Drain();
  const tz::IcmpEcho echo("127.0.0.1");
  const std::string payload = RequestPayload();
  for (const Packet& packet : packets) {
    const std::string sent = std::string(packet.bytes) + (packet.with_payload ? payload : "");
    const sockaddr_in to = Loopback();
    // One that cannot be sent is as one the network lost.
    sendto(injector, sent.data(), sent.size(), 0, reinterpret_cast<const sockaddr*>(&to),
           sizeof to);
  }
  fuzz::AwaitReceived("raw", kIcmp, kLoopback);
  // The ping heard what the injector heard: the packets, and the kernel's answers to some, each
  // behind an IP header. A reply's type stands eight bytes before its payload, counted from the
  // end, since the ping does not know whether its socket gives the header.
  bool answered = false;
  for (;;) {
    std::string heard(65536, '\0');
    const ssize_t size = recv(injector, heard.data(), heard.size(), MSG_DONTWAIT);
    if (size < 0) break;
    heard.resize(size);
    answered |= heard.size() >= 8 + kPayloadSize && heard.ends_with(payload) &&
                heard[heard.size() - kPayloadSize - 8] == 0;
  }
  if (echo.time().has_value() != answered) std::abort();
  return 0;
}
