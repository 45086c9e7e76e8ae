// Plays seeded random battles and prints a line "<seed> <hash>" for each, which every processor
// must print the same, and on standard error how often each kind of event happened.
//
//   random_battles FIRST COUNT     the seeds FIRST to FIRST + COUNT - 1
//
// The status is 1 when a battle failed, or when a run of 100 or more battles missed an event.

#include <cinttypes>
#include <cstdio>
#include <exception>
#include <string>

#include "base/process_state.h"
#include "random_battle.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: random_battles FIRST COUNT\n");
    return 2;
  }
  const int32_t first = std::stoi(argv[1]);
  const int32_t count = std::stoi(argv[2]);
  tz::RandomBattle::Tally tally;
  int status = 0;
  for (int32_t seed = first; seed < first + count; ++seed) {
    // Each battle has a process of its own, as far as the world can tell.
    const base::ProcessScope scope;
    try {
      tz::RandomBattle battle(seed, tally);
      std::printf("%d %016" PRIx64 "\n", seed, battle.Play());
    } catch (const std::exception& error) {
      std::printf("%d failed: %s\n", seed, error.what());
      status = 1;
    }
  }

  for (const char* event : tz::RandomBattle::kEvents) {
    std::fprintf(stderr, "%s: %" PRId64 "\n", event, tally[event]);
    if (count >= 100 && tally[event] == 0) status = 1;
  }
  return status;
}
