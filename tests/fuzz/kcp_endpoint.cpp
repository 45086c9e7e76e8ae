// Datagrams from a battle server into a KCP endpoint that has messages of its own in flight.
//
// The input is a script of steps, each a byte and its operands, numbers little-endian:
//   0  len:2 bytes   a datagram arrives, and the messages it completes are taken
//   1  ms:2          time passes, and the endpoint sends what is due
//   2  len:2         the client sends a message of that many bytes
// The clock starts at the input's first four bytes, so that it wraps now and then.

#include <cstdlib>
#include <string>

#include "net/kcp/endpoint.h"
#include "support/fuzz_app.h"
#include "support/kcp_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::KcpScript script(fuzz::Bytes(data, size));
  uint32_t now = script.Number<uint32_t>();

  tz::kcp::Endpoint endpoint(fuzz::kKcpConversation, [](std::string_view datagram) {
    if (datagram.size() > tz::kcp::kMtu) std::abort();
  });
  size_t queued = 0;  // fragments handed to the endpoint
  while (const std::optional<fuzz::KcpScript::Step> step = script.Next()) {
    switch (step->kind) {
      case fuzz::KcpScript::kDatagram:
        endpoint.Input(step->bytes, now);
        while (const std::optional<std::string> message = endpoint.Receive()) {
          if (message->size() > tz::kcp::Endpoint::kMaxMessageSize) std::abort();
        }
        break;
      case fuzz::KcpScript::kTime:
        now += step->number;
        endpoint.Update(now);
        break;
      case fuzz::KcpScript::kSend: {
        const std::string message(std::min<size_t>(step->number, 4 * tz::kcp::kMaxSegmentData),
                                  'm');
        endpoint.Send(message);
        queued += message.empty() ? 1 : (message.size() - 1) / tz::kcp::kMaxSegmentData + 1;
        break;
      }
    }
    // A peer can acknowledge what was sent, but never make the endpoint hold more.
    if (endpoint.unacknowledged_segments() > queued) std::abort();
  }
  return 0;
}
