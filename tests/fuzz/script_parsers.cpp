// Texts that the scripts turn into numbers: `int64.new` of a text, called from Lua as the scripts
// call it, and BasicTools' separated lists, vectors and colours. A number comes out only of a text
// that is one, and comes out as that number; a list keeps every piece, empty ones too.
//
// The input's first byte is the separator, and the rest is the text.

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/text.h"
#include "core/utils/basic_tools.h"
#include "script/interpreter.h"
#include "support/fuzz_app.h"

namespace {

using tz::BasicTools;

// What int64.new answers for a text: the signed number it spells, or the bits of an unsigned one.
std::optional<int64_t> Int64Of(std::string_view text) {
  if (const auto number = base::Parse<int64_t>(text)) return number;
  if (const auto number = base::Parse<uint64_t>(text)) return static_cast<int64_t>(*number);
  return std::nullopt;
}

void CheckInt64(script::Interpreter& lua, const std::string& text) {
  static const script::Value make = lua.Run(R"(
    local int64 = require("int64")
    return function(text)
      local ok, number = pcall(int64.new, text)
      if not ok then return nil, tostring(number) end
      assert(math.type(number) == "integer", "int64.new gave a " .. math.type(number))
      return number
    end)");
  const script::Value number = make.Call(text);
  const std::optional<int64_t> expected = Int64Of(text);
  if (number.is_nil() != !expected) std::abort();
  if (expected && number.As<int64_t>() != *expected) std::abort();
}

// Each piece parses on its own as the list's number does, or the list is refused.
template <class Number, class Parse>
void CheckNumbers(std::string_view text, char separator, Parse parse) {
  const std::vector<std::string> pieces = BasicTools::split(text, separator);
  std::vector<Number> expected;
  for (const std::string& piece : pieces) {
    const std::optional<Number> number = base::Parse<Number>(piece);
    if (!number) {
      expected.clear();
      break;
    }
    expected.push_back(*number);
  }
  const bool whole = expected.size() == pieces.size();
  try {
    const std::vector<Number> numbers = parse(text, separator);
    if (!whole || numbers.size() != expected.size()) std::abort();
    for (size_t i = 0; i < numbers.size(); ++i) {
      const bool same = numbers[i] == expected[i] || (std::isnan(static_cast<double>(numbers[i])) &&
                                                      std::isnan(static_cast<double>(expected[i])));
      if (!same) std::abort();
    }
  } catch (const std::exception&) {
    if (whole) std::abort();
  }
}

void CheckBasicTools(std::string_view text, char separator) {
  const std::vector<std::string> pieces = BasicTools::split(text, separator);
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i)
    joined += (i ? std::string(1, separator) : "") + pieces[i];
  if (joined != text || pieces.empty()) std::abort();
  if (BasicTools::ChangeStringToStringList(text, separator) != pieces) std::abort();

  CheckNumbers<int>(text, separator, &BasicTools::ChangeStringToIntArray);
  CheckNumbers<int>(text, separator, &BasicTools::ChangeStringToListInt);
  CheckNumbers<float>(text, separator, &BasicTools::ChangeStringToFloatArray);
  CheckNumbers<float>(text, separator, &BasicTools::ChangeStringToListFloat);
  CheckNumbers<int>(text, separator, [](std::string_view text, char separator) {
    return *BasicTools::changeStringToIntArray(BasicTools::split(text, separator));
  });

  // What a list of numbers writes reads back as the same numbers.
  try {
    const std::vector<int> numbers = BasicTools::ChangeStringToIntArray(text, separator);
    const std::string written = BasicTools::ChangeListIntToString(numbers, ',');
    if (!numbers.empty() && BasicTools::ChangeStringToIntArray(written, ',') != numbers) {
      std::abort();
    }
  } catch (const std::exception&) {
  }
  for (const auto read :
       {+[](std::string_view t, char) { BasicTools::ChangeStringToVector3(t); },
        +[](std::string_view t, char s) { BasicTools::ChangeStringToColor(t, s); }}) {
    try {
      read(text, separator);
    } catch (const std::exception&) {
      // too few pieces, or one that is not a number
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char separator = static_cast<char>(data[0]);
  const std::string text(fuzz::Bytes(data + 1, size - 1));
  static fuzz::FuzzApp app;  // the scripts' state stays, as it does in the game
  static script::Interpreter lua;
  CheckInt64(lua, text);
  CheckBasicTools(text, separator);
  return 0;
}
