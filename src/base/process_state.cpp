#include "base/process_state.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace base {
namespace {
std::optional<std::vector<void (*)()>> destroyers;
}

ProcessScope::ProcessScope() {
  if (destroyers) throw std::logic_error("a second ProcessScope was opened");
  destroyers.emplace();
}

ProcessScope::~ProcessScope() {
  // A destructor may bring a state back to life; that one is then the next to go.
  while (!destroyers->empty()) {
    const auto destroy = destroyers->back();
    destroyers->pop_back();
    destroy();
  }
  destroyers.reset();
}

void ProcessScope::AtEnd(void (*destroy)()) {
  if (!destroyers) throw std::logic_error("process-wide state was used outside a ProcessScope");
  destroyers->push_back(destroy);
}

}  // namespace base
