#include "script/interpreter.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <utility>

#include "script/bridge/class_tables.h"
#include "script/bridge/held.h"
#include "script/bridge/libraries.h"
#include "script/bridge/list_object.h"

namespace script {
namespace {

using bridge::ValueAccess;

int NewWeakTable(lua_State* lua) {
  lua_newtable(lua);
  lua_newtable(lua);
  bridge::PushText(lua, "v");
  bridge::SetRawField(lua, "__mode");
  lua_setmetatable(lua, -2);
  return luaL_ref(lua, LUA_REGISTRYINDEX);
}

// The value that `push` leaves on top.
template <class Push>
Value Make(bridge::State& state, const Push& push) {
  Value value;
  state.Protect([&](lua_State* lua) {
    push(lua);
    value = ValueAccess::Read(lua, -1);
  });
  return value;
}

// Frames over which the allocation rate is averaged: enough to smooth out a game's periodic logic
// frames, few enough to follow a change of scene within a second.
constexpr int64_t kRateFrames = 16;

int64_t HeapBytes(lua_State* lua) {
  return int64_t{lua_gc(lua, LUA_GCCOUNT)} * 1024 + lua_gc(lua, LUA_GCCOUNTB);
}

// What scripts may allocate while a cycle runs: a share of the heap that the last one left. Its
// garbage is freed by the cycle after the one that finds it, or by the one after that when it has
// a finalizer, so that a cycle must end while scripts allocate less than half of that heap, or the
// heap would grow from cycle to cycle. A quarter leaves room for a cycle that runs late.
constexpr int64_t kLargestShare = 4;  // the heap over the budget: a quarter
// The collector's indivisible step, which ends a cycle's marking, and the sweep after it take time
// in proportion to the garbage of the cycle, above all to the objects with finalizers. A cycle that
// made a frame collect for longer than this shortens the next ones as many times over, down to a
// 32nd of the heap, which costs a heap's marking for every 32nd of it that scripts allocate. A
// cycle well under it lengthens them again, by half.
constexpr int64_t kSmallestShare = 32;
constexpr int64_t kLongTickNanoseconds = 16'000'000;

int64_t CycleBudget(int64_t heap, int64_t share) { return std::max<int64_t>(heap / share, 1); }

// The thread's own time, which a busy machine's other work does not lengthen.
int64_t ThreadNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The most that a late cycle multiplies a frame's steps by: enough to catch up within a few frames
// with a cycle that costs many times the last, few enough that a cycle which never ends, as in the
// generational mode that a script may choose, costs frames little.
constexpr int64_t kMostHurry = 64;

int Kibibytes(int64_t bytes) { return static_cast<int>(std::min<int64_t>(bytes / 1024, INT_MAX)); }

}  // namespace

Interpreter::Interpreter() : state_(std::make_shared<bridge::State>()) {
  state_->Protect([this](lua_State* lua) {
    state_->objects = NewWeakTable(lua);
    state_->functions = NewWeakTable(lua);
    state_->lists = NewWeakTable(lua);
    bridge::OpenLibraries(lua);
    bridge::OpenLists(lua);
    bridge::OpenClasses(lua);
  });
  pace_.heap_after_tick = HeapBytes(lua());
  pace_.cycle_budget = CycleBudget(pace_.heap_after_tick, pace_.share);
}

Interpreter::~Interpreter() { state_->ended = true; }

void Interpreter::AddLoader(ModuleLoader loader) { state_->loaders.push_back(std::move(loader)); }

Value Interpreter::Run(std::string_view source, std::string_view chunk_name) {
  return Make(*state_, [&](lua_State* lua) {
    bridge::LoadText(lua, source, "=" + std::string(chunk_name));
    lua_call(lua, 0, 1);
  });
}

Value Interpreter::globals() const {
  return Make(*state_, [](lua_State* lua) { lua_pushglobaltable(lua); });
}

Value Interpreter::NewTable() const {
  return Make(*state_, [](lua_State* lua) { lua_newtable(lua); });
}

Value Interpreter::Adopt(const Value& value) const {
  return Make(*state_, [&](lua_State* lua) { ValueAccess::Push(lua, value); });
}

// Between two ticks the collector steps only in a frame that outgrows its credit, so the growth
// of the heap is what scripts allocated.
void Interpreter::Tick() {
  Pace pace = pace_;
  const int64_t allocated = std::max<int64_t>(HeapBytes(lua()) - pace.heap_after_tick, 0);
  // A frame that allocated much more than its neighbours was a busy one: the next take its steps.
  const bool busy = pace.allocation_rate > 0 && allocated > 2 * pace.allocation_rate;
  pace.allocation_rate += (allocated - pace.allocation_rate) / kRateFrames;
  pace.owed += pace.allocation_rate;
  pace.allocated_in_cycle += allocated;
  // A cycle that costs more than the last, as when the garbage that it finds has finalizers, would
  // fall further behind at the last one's pace: so the steps double each frame that it runs late.
  const bool late = pace.allocated_in_cycle > pace.cycle_budget;
  pace.hurry = late ? std::min(pace.hurry * 2, kMostHurry) : 1;
  const int64_t even_steps =
      std::max<int64_t>(pace.paid_per_step > 0 ? pace.owed / pace.paid_per_step : 0, 1);
  const int64_t steps = busy && !late ? 0 : even_steps * pace.hurry;
  pace.owed =
      pace.paid_per_step > 0
          ? std::max<int64_t>(pace.owed - std::min(steps, even_steps) * pace.paid_per_step, 0)
          : 0;

  const std::shared_ptr<bridge::State> state = state_;  // a finalizer may destroy this interpreter
  state->Protect([&](lua_State* lua) {
    const int64_t start = ThreadNanoseconds();
    int64_t heap_after_cycle = -1, cycle_steps = 0;
    for (int64_t step = 0; step < steps; ++step) {
      ++pace.steps;
      // A step of 0 is one of the collector's own size, from a fresh debt; it answers whether it
      // ended a cycle.
      if (lua_gc(lua, LUA_GCSTEP, 0)) {
        heap_after_cycle = HeapBytes(lua);
        cycle_steps = std::exchange(pace.steps, 0);
        pace.allocated_in_cycle = 0;
        if (pace.hurry > 1) break;  // caught up
      }
    }
    pace.longest_tick = std::max(pace.longest_tick, ThreadNanoseconds() - start);
    if (heap_after_cycle >= 0) {
      if (pace.longest_tick > kLongTickNanoseconds) {
        // in proportion, so that one long frame is enough
        for (int64_t tick = pace.longest_tick; tick > kLongTickNanoseconds; tick /= 2) {
          pace.share = std::min(pace.share * 2, kSmallestShare);
        }
      } else if (pace.longest_tick < kLongTickNanoseconds / 4) {
        pace.share = std::max(pace.share / 2, kLargestShare);
      }
      pace.longest_tick = 0;
      pace.cycle_budget = CycleBudget(heap_after_cycle, pace.share);
      pace.paid_per_step = std::max<int64_t>(pace.cycle_budget / cycle_steps, 1);
    }
    pace.heap_after_tick = HeapBytes(lua);
    // A negative step gives the collector that many KiB of credit.
    if (const int kib = Kibibytes(pace.heap_after_tick); kib > 0) lua_gc(lua, LUA_GCSTEP, -kib);
  });
  if (!state->ended) pace_ = pace;
}

// An object with a finalizer is freed only by the cycle after the one that finalizes it.
void Interpreter::CollectGarbage() {
  state_->Protect([](lua_State* lua) {
    lua_gc(lua, LUA_GCCOLLECT);
    lua_gc(lua, LUA_GCCOLLECT);
  });
}

size_t Interpreter::memory_bytes() const { return static_cast<size_t>(HeapBytes(lua())); }

lua_State* Interpreter::lua() const { return state_->thread; }

}  // namespace script
