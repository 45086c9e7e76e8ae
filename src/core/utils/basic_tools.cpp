/*
 * Converts separated text to numbers and back, and adds a chance roll and a time conversion. Text
 * goes through split and then ParseAll; the paired names simply forward to one shared conversion.
 * The functions that return an optional ask HasPieces first, so they answer nothing for an empty
 * vector but still throw on a bad piece.
 */
#include "core/utils/basic_tools.h"

#include <random>

#include "base/error.h"
#include "base/numbers.h"
#include "base/process_state.h"
#include "base/text.h"
#include "engine/device/console.h"

namespace tz {
namespace {

using Texts = BasicTools::Texts;
using Ints = BasicTools::Ints;
using Floats = BasicTools::Floats;

constexpr std::string_view kNoTexts = "此字符串非法 at Tools.changeStringArrayToStringList";
constexpr std::string_view kNoNumbers = "此字符串非法 at Tools.changeStringToInt";

// All or nothing: the first piece that does not parse throws, and the numbers read before it are
// lost.
template <class Number>
std::vector<Number> ParseAll(const Texts& pieces) {
  std::vector<Number> numbers;
  for (const std::string& piece : pieces) {
    const std::optional<Number> number = base::Parse<Number>(piece);
    if (!number) base::Throw("\"{}\" is not a number of the expected kind", piece);
    numbers.push_back(*number);
  }
  return numbers;
}

// Surplus pieces are cut off before parsing, so with a count of 3 "1,2,3,x" gives 1, 2 and 3, and
// the x does no harm.
Floats ParseFirst(size_t count, std::string_view data, char separator) {
  Texts pieces = BasicTools::split(data, separator);
  if (pieces.size() < count) base::Throw("\"{}\" does not hold {} numbers", data, count);
  pieces.resize(count);
  return ParseAll<float>(pieces);
}

bool HasPieces(const Texts& pieces, std::string_view complaint) {
  if (pieces.empty()) engine::Console::Log(complaint);
  return !pieces.empty();
}

// Empty text marks the first number, which works because a formatted number is never empty. Floats
// get the shortest form that reads back as the same value, such as "0.1".
template <class Number>
std::string Join(const std::vector<Number>& numbers, char separator) {
  std::string text;
  for (const Number number : numbers) {
    if (!text.empty()) text += separator;
    text += fmt::format("{}", number);
  }
  return text;
}

// Seeded once and kept for the process, so that successive rolls continue one sequence.
struct Dice {
  std::mt19937 generator{std::random_device()()};
};

}  // namespace

Texts BasicTools::split(std::string_view content, char separator) {
  const std::vector<std::string_view> pieces = base::Split(content, {&separator, 1});
  return Texts(pieces.begin(), pieces.end());
}

Texts BasicTools::ChangeStringToStringArray(std::string_view data, char separator) {
  return split(data, separator);
}

Texts BasicTools::ChangeStringToStringList(std::string_view data, char separator) {
  return split(data, separator);
}

Ints BasicTools::ChangeStringToIntArray(std::string_view data, char separator) {
  return ParseAll<int>(split(data, separator));
}

Ints BasicTools::ChangeStringToListInt(std::string_view data, char separator) {
  return ChangeStringToIntArray(data, separator);
}

Floats BasicTools::ChangeStringToFloatArray(std::string_view data, char separator) {
  return ParseAll<float>(split(data, separator));
}

Floats BasicTools::ChangeStringToListFloat(std::string_view data, char separator) {
  return ChangeStringToFloatArray(data, separator);
}

Floats BasicTools::ChangeStringArrayToFloatArray(const Texts& data) {
  return ParseAll<float>(data);
}

std::optional<Texts> BasicTools::ChangeStringArrayToStringList(const Texts& data) {
  return HasPieces(data, kNoTexts) ? std::optional(data) : std::nullopt;
}

std::optional<Ints> BasicTools::changeStringToIntArray(const Texts& data) {
  return HasPieces(data, kNoNumbers) ? std::optional(ParseAll<int>(data)) : std::nullopt;
}

std::optional<Ints> BasicTools::changeStringToListInt(const Texts& data) {
  return changeStringToIntArray(data);
}

std::optional<Floats> BasicTools::changeStringToListFloat(const Texts& data) {
  return HasPieces(data, kNoNumbers) ? std::optional(ParseAll<float>(data)) : std::nullopt;
}

engine::Vector3 BasicTools::ChangeStringToVector3(std::string_view data) {
  // Without this, empty text would throw for want of three numbers, as it does in
  // ChangeStringToColor.
  if (data.empty()) return {};
  const Floats numbers = ParseFirst(3, data, ',');
  return {numbers[0], numbers[1], numbers[2]};
}

engine::Color BasicTools::ChangeStringToColor(std::string_view data, char separator) {
  const Floats numbers = ParseFirst(4, data, separator);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string BasicTools::ChangeListIntToString(const Ints& data, char separator) {
  return Join(data, separator);
}

std::string BasicTools::ChangeListFloatToString(const Floats& data, char separator) {
  return Join(data, separator);
}

bool BasicTools::randomRate(float rate, int percent) {
  // The distribution needs an upper bound no lower than 0.
  if (percent <= 0) return false;
  std::uniform_int_distribution<int> roll(0, percent - 1);
  // With `percent` 10 and `rate` 0.25 this is 2.5 cut to 2, so the rolls 0 and 1 out of 0 to 9
  // win: a chance of 20%. A rate of 1 always wins, and 0 never does.
  const int winning_rolls = base::ToInt(static_cast<float>(percent) * rate);
  return roll(base::ProcessState<Dice>::Get().generator) < winning_rolls;
}

// Takes a copy because mktime rewrites the fields it is given, turning January 32 into February 1,
// for example.
int BasicTools::ConvertDateTimeInt(std::tm local_time) {
  local_time.tm_isdst = -1;  // as the time zone has it on that date
  return base::ToInt(static_cast<double>(std::mktime(&local_time)));
}

}  // namespace tz
