/*
 * Replaces the global operator new and delete with malloc and free, counting each thread's
 * allocations apart.
 */
#include <cstdlib>
#include <new>

#include "support/ratio.h"

namespace {
thread_local int64_t allocations = 0;
}

int64_t bench::Allocations() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would pass for a failure.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
