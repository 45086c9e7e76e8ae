#include "base/error.h"
#include "base/text.h"
#include "script/binding.h"

// Lua's own integers have 64 bits; this module only converts to and from them.
namespace script {
namespace {

// A text above the signed range gives the same bits, as an unsigned id needs.
int64_t FromText(std::string_view text) {
  if (const auto number = base::Parse<int64_t>(text)) return *number;
  if (const auto number = base::Parse<uint64_t>(text)) return static_cast<int64_t>(*number);
  base::Throw("\"{}\" is not a 64-bit integer", text);
}

int64_t Join(uint32_t low, uint32_t high) {
  return static_cast<int64_t>(uint64_t{high} << 32 | low);
}

void Split(int64_t number, uint32_t& low, uint32_t& high) {
  low = static_cast<uint32_t>(number);
  high = static_cast<uint32_t>(number >> 32);
}

}  // namespace

SCRIPT_BINDINGS(Int64) {
  bind.Module("int64")
      .Static(
          "new", [](int64_t number) { return number; }, Doc("number", "The number itself"))
      .Static("new", &FromText,
              Doc("text", "The decimal text's number; one above the signed range keeps its bits"))
      .Static("new", &Join, Doc("low, high", "The number of two 32-bit halves"))
      .Static("split", &Split, Out(), Doc("number -> low, high", "The two 32-bit halves, unsigned"))
      .Static(
          "tostring", [](int64_t number) { return std::to_string(number); },
          Doc("number", "In decimal, signed"))
      .Static(
          "tounsigned", [](int64_t n) { return std::to_string(static_cast<uint64_t>(n)); },
          Doc("n", "In decimal, its bits read as unsigned"));
}

}  // namespace script
