#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// The conversation of the battle channel's fuzz inputs and seeds.
inline constexpr uint32_t kKcpConversation = 0x01020304;

// What happens to a KCP endpoint, as a fuzz input spells it: steps of a byte and its operands,
// numbers little-endian. Reading never fails: a step that is cut short ends the script.
class KcpScript {
 public:
  enum Kind : uint8_t { kDatagram, kTime, kSend };

  struct Step {
    Kind kind;
    uint32_t number = 0;  // milliseconds, or the length of a message
    std::string_view bytes;
  };

  explicit KcpScript(std::string_view input) : input_(input) {}

  template <class Unsigned>
  Unsigned Number() {
    Unsigned value = 0;
    for (size_t i = 0; i < sizeof value && !input_.empty(); ++i) {
      value |= static_cast<Unsigned>(static_cast<uint8_t>(input_.front())) << (8 * i);
      input_.remove_prefix(1);
    }
    return value;
  }

  std::optional<Step> Next() {
    if (input_.size() < 3) return std::nullopt;
    Step step{static_cast<Kind>(static_cast<uint8_t>(input_.front()) % 3)};
    input_.remove_prefix(1);
    step.number = Number<uint16_t>();
    if (step.kind == kDatagram) {
      step.bytes = input_.substr(0, step.number);
      input_.remove_prefix(step.bytes.size());
    }
    return step;
  }

  // The writing side, for seeds.
  static std::string Start(uint32_t now) { return Bytes(now, 4); }
  static std::string Datagram(std::string_view bytes) {
    return static_cast<char>(kDatagram) + Bytes(bytes.size(), 2) + std::string(bytes);
  }
  static std::string Time(uint16_t ms) { return static_cast<char>(kTime) + Bytes(ms, 2); }
  static std::string Send(uint16_t size) { return static_cast<char>(kSend) + Bytes(size, 2); }

 private:
  static std::string Bytes(uint64_t value, size_t count) {
    std::string bytes;
    for (size_t i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
  }

  std::string_view input_;
};

}  // namespace fuzz
