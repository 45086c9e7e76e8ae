#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>

#include "base/error.h"
#include "net/kcp/endpoint.h"

namespace tz::kcp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr uint32_t kConversation = 0x11223344;

// Pairs of hexadecimal digits; blanks are for the reader.
std::string Hex(std::string digits) {
  std::erase(digits, ' ');
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// One endpoint, with the test as its peer.
class KcpWireTest : public testing::Test {
 protected:
  std::vector<std::string> Update(uint32_t now) {
    endpoint.Update(now);
    return std::exchange(sent, {});
  }

  std::vector<uint32_t> SequencesSent(uint32_t now) {
    std::vector<uint32_t> sequences;
    for (const std::string& datagram : Update(now)) {
      std::string_view rest = datagram;
      while (const auto segment = TakeSegment(rest)) sequences.push_back(segment->sequence);
    }
    return sequences;
  }

  void Input(Segment segment, uint32_t now = 0) {
    segment.conversation = kConversation;
    std::string datagram;
    AppendSegment(datagram, segment);
    endpoint.Input(datagram, now);
  }

  void Acknowledge(uint32_t sequence, uint32_t sent_at, uint32_t now) {
    Input({.command = Command::Acknowledge,
           .free_window = 128,
           .timestamp = sent_at,
           .sequence = sequence},
          now);
  }

  std::vector<std::string> sent;
  Endpoint endpoint{kConversation, [this](std::string_view bytes) { sent.emplace_back(bytes); }};
};

// The columns: conversation, command, fragments, window, timestamp, sequence, expected, length.
TEST_F(KcpWireTest, PacksMessagesIntoDatagramsUpToTheMtu) {
  endpoint.Send("hi");
  endpoint.Send("");
  endpoint.Send(std::string(1376, 'a') + "b");
  EXPECT_THAT(Update(0x0a0b0c0d),
              ElementsAre(Hex("44332211 51 00 8000 0d0c0b0a 00000000 00000000 02000000 6869"
                              "44332211 51 00 8000 0d0c0b0a 01000000 00000000 00000000"),
                          Hex("44332211 51 01 8000 0d0c0b0a 02000000 00000000 60050000") +
                              std::string(1376, 'a'),
                          Hex("44332211 51 00 8000 0d0c0b0a 03000000 00000000 01000000 62")));
}

TEST_F(KcpWireTest, JoinsFragmentsAndEchoesTheirTimestamps) {
  endpoint.Input(Hex("44332211 51 00 2000 02010000 01000000 00000000 01000000 63"), 0);
  EXPECT_EQ(endpoint.Receive(), std::nullopt);
  EXPECT_THAT(Update(0),
              ElementsAre(Hex("44332211 52 00 8000 02010000 01000000 00000000 00000000")));

  endpoint.Input(Hex("44332211 51 01 2000 04030000 00000000 00000000 02000000 6162"
                     "44332211 53 00 2000 00000000 00000000 00000000 00000000"),
                 0);
  EXPECT_THAT(Update(9), IsEmpty());
  EXPECT_THAT(Update(10),
              ElementsAre(Hex("44332211 52 00 7e00 04030000 00000000 02000000 00000000"
                              "44332211 54 00 7e00 00000000 00000000 02000000 00000000")));
  EXPECT_EQ(endpoint.Receive(), "abc");
}

TEST_F(KcpWireTest, AsksAShutWindowUntilItOpens) {
  endpoint.Input(Hex("44332211 54 00 0000 00000000 00000000 00000000 00000000"), 0);
  for (const char* message : {"a", "b", "c"}) endpoint.Send(message);
  EXPECT_THAT(Update(0), IsEmpty());
  const std::string ask = Hex("44332211 53 00 8000 00000000 00000000 00000000 00000000");
  EXPECT_THAT(Update(500), ElementsAre(ask));
  EXPECT_THAT(Update(1000), IsEmpty());
  EXPECT_THAT(Update(1250), ElementsAre(ask));

  endpoint.Input(Hex("44332211 54 00 0200 00000000 00000000 00000000 00000000"), 1250);
  EXPECT_THAT(SequencesSent(1260), ElementsAre(0, 1));
}

TEST_F(KcpWireTest, ResendsOnlyWhatNeitherKindOfAcknowledgementCovers) {
  for (int i = 0; i < 5; ++i) endpoint.Send("m");
  Update(0);
  endpoint.Input(Hex("44332211 52 00 8000 00000000 03000000 02000000 00000000"), 150);
  EXPECT_THAT(SequencesSent(190), IsEmpty());
  EXPECT_THAT(SequencesSent(200), ElementsAre(2, 4));
}

TEST_F(KcpWireTest, ResendsAtOnceWhatWasOvertakenTwice) {
  for (int i = 0; i < 4; ++i) endpoint.Send("m");
  Update(0);
  Acknowledge(1, 0, 5);
  EXPECT_THAT(SequencesSent(10), IsEmpty());
  Acknowledge(2, 0, 15);
  EXPECT_THAT(SequencesSent(20), ElementsAre(0));
  Acknowledge(3, 0, 25);
  EXPECT_THAT(SequencesSent(30), IsEmpty());
}

TEST_F(KcpWireTest, StopsResendingAtOnceAfterFiveTransmissions) {
  endpoint.Send("lost");
  Update(0);
  int resends = 0;
  // Each later segment is acknowledged as soon as it goes, overtaking the lost one once; its
  // 200 ms timer never runs out meanwhile.
  for (uint32_t now = 10, sequence = 1; now <= 200; now += 10, ++sequence) {
    endpoint.Send("m");
    resends += std::ranges::count(SequencesSent(now), 0u);
    Acknowledge(sequence, now, now);
    resends += std::ranges::count(SequencesSent(now), 0u);
  }
  EXPECT_EQ(resends, 5);
}

TEST_F(KcpWireTest, TheTimeOutFollowsTheRoundTripDownToItsFloor) {
  uint32_t now = 0;
  uint32_t sequence = 0;
  for (const auto& [round_trip, timeout] : {std::pair{400u, 410u}, {1u, 30u}}) {
    for (int i = 0; i < 200; ++i) Acknowledge(1000, now - round_trip, now);
    endpoint.Send("m");
    Update(now);
    EXPECT_THAT(SequencesSent(now + timeout - 10), IsEmpty());
    EXPECT_THAT(SequencesSent(now + timeout), ElementsAre(sequence));
    Acknowledge(sequence++, now, now + round_trip);
    now += 1000;
  }
}

TEST_F(KcpWireTest, IgnoresWhatIsForeignMalformedOrBeyondTheWindow) {
  for (const char* datagram : {"45332211 51 00 8000 00000000 00000000 00000000 01000000 61",
                               "44332211 55 00 8000 00000000 00000000 00000000 01000000 61",
                               "44332211 51 00 8000 00000000 00000000 00000000 02000000 61",
                               "44332211 51 00 8000 00000000 00000000 00000000 ffffffff 61",
                               "44332211 51 00 8000 00000000 80000000 00000000 01000000 61",
                               "44332211 51 00 8000 00000000 00000000 00000000 000000"}) {
    endpoint.Input(Hex(datagram), 0);
  }
  EXPECT_EQ(endpoint.Receive(), std::nullopt);
  EXPECT_THAT(Update(0), IsEmpty());

  // Fragments that never count down do not pile up.
  for (uint32_t i = 0; i < 1000; ++i) Input({.fragments_left = 1, .sequence = i, .data = "x"});
  Input({.sequence = 1000, .data = "y"});
  EXPECT_EQ(endpoint.Receive(), "xy");
}

TEST_F(KcpWireTest, RefusesAMessageOf128Fragments) {
  EXPECT_THROW(endpoint.Send(std::string(127 * 1376 + 1, 'x')), base::Error);
  endpoint.Send(std::string(127 * 1376, 'x'));
  EXPECT_THAT(Update(0), SizeIs(127));
}

// One direction of a network that loses, repeats and reorders 30% of its datagrams each.
class BadLink {
 public:
  BadLink(uint32_t seed, const int64_t& clock) : random_(seed), clock_(clock) {}

  Endpoint::Output Entrance() {
    return [this](std::string_view datagram) {
      ASSERT_LE(datagram.size(), 1400);
      if (Unlucky()) return;
      for (int copies = Unlucky() ? 2 : 1; copies > 0; --copies) {
        travelling_.emplace(clock_ + 20 + (Unlucky() ? random_() % 200 : 0), datagram);
      }
    };
  }

  std::optional<std::string> TakeArrived() {
    if (travelling_.empty() || travelling_.begin()->first > clock_) return std::nullopt;
    return std::move(travelling_.extract(travelling_.begin()).mapped());
  }

 private:
  bool Unlucky() { return random_() % 100 < 30; }

  std::mt19937 random_;
  const int64_t& clock_;
  std::multimap<int64_t, std::string> travelling_;
};

std::string NumberedMessage(int number) {
  constexpr size_t kSizes[] = {0, 1, 20, 20, 20, 100, 100, 700, 1375, 1376, 1377, 5000};
  const size_t size = number % 1000 == 999 ? Endpoint::kMaxMessageSize : kSizes[number % 12];
  std::string message;
  while (message.size() < size) message += std::to_string(number + message.size()) + " of a text, ";
  message.resize(size);
  return message;
}

TEST(KcpLinkTest, DeliversEverythingOnceAndInOrderAcrossWrapsAndStalls) {
  constexpr int kMessages = 10'000;
  constexpr uint32_t kFirstSequence = UINT32_MAX - 5000;
  constexpr int64_t kStart = int64_t{UINT32_MAX} - 20'000;
  int64_t clock = kStart;
  BadLink links[] = {{1, clock}, {2, clock}};
  Endpoint ends[] = {{kConversation, links[0].Entrance(), kFirstSequence},
                     {kConversation, links[1].Entrance(), kFirstSequence}};
  for (int number = 0; number < kMessages; ++number) {
    for (Endpoint& end : ends) end.Send(NumberedMessage(number));
  }

  int received[] = {0, 0};
  while (ends[0].unacknowledged_segments() + ends[1].unacknowledged_segments() > 0 ||
         received[0] + received[1] < 2 * kMessages) {
    clock += 10;
    ASSERT_LT(clock - kStart, 1'000'000) << "stuck at " << received[0] << " and " << received[1];
    const auto now = static_cast<uint32_t>(clock);
    for (const int side : {0, 1}) {
      while (const auto datagram = links[1 - side].TakeArrived()) ends[side].Input(*datagram, now);
      const bool stalled = side == 1 && (clock - kStart) % 25'000 > 15'000;
      while (const auto message = stalled ? std::nullopt : ends[side].Receive()) {
        ASSERT_TRUE(*message == NumberedMessage(received[side])) << "message " << received[side];
        ++received[side];
      }
      ends[side].Update(now);
    }
  }
  EXPECT_THAT(received, ElementsAre(kMessages, kMessages));
  EXPECT_GT(clock, int64_t{UINT32_MAX} + 10'000);
}

TEST(KcpLinkTest, RandomAndMutatedDatagramsDoNoHarm) {
  std::mt19937 random(7);
  int delivered = 0;
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> wires[2];
    const auto onto = [&](int side) {
      return [&, side](std::string_view datagram) {
        ASSERT_LE(datagram.size(), 1400);
        wires[side].emplace_back(datagram);
      };
    };
    Endpoint ends[] = {{kConversation, onto(1)}, {kConversation, onto(0)}};
    for (uint32_t step = 0, now = random(); step < 60; ++step, now += 10) {
      const int side = step % 2;
      ends[side].Send(std::string(random() % 3000, 'm'));
      for (std::string& datagram : std::exchange(wires[side], {})) {
        // Mostly in the first header, where it matters.
        for (int hits = random() % 3; hits > 0; --hits) datagram[random() % kHeaderSize] = random();
        if (random() % 8 == 0) datagram.resize(random() % 1500, static_cast<char>(random()));
        if (random() % 8 == 0) {
          for (size_t i = 4; i < datagram.size(); ++i) datagram[i] = random();
        }
        // A copy of the exact size, so that reading past the end shows.
        const std::vector<char> exact(datagram.begin(), datagram.end());
        ends[side].Input({exact.data(), exact.size()}, now);
      }
      while (ends[side].Receive()) ++delivered;
      ends[side].Update(now);
    }
  }
  EXPECT_GT(delivered, 100) << "the mutations left too little to reach the deeper code";
}

}  // namespace
}  // namespace tz::kcp
