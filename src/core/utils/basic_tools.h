#pragma once

#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace tz {

// Separated text to numbers and back. Numbers are decimal with a point, whatever the locale, and a
// piece that is not one throws. An array and a list are the same thing here, so each conversion
// goes by two names.
class BasicTools {
 public:
  using Texts = std::vector<std::string>;
  using Ints = std::vector<int>;
  using Floats = std::vector<float>;

  static constexpr float PRECISION = 0.000001f;

  // Keeps empty pieces.
  static Texts split(std::string_view content, char separator);
  static Texts ChangeStringToStringArray(std::string_view data, char separator);
  static Texts ChangeStringToStringList(std::string_view data, char separator);
  static Ints ChangeStringToIntArray(std::string_view data, char separator);
  static Ints ChangeStringToListInt(std::string_view data, char separator);
  static Floats ChangeStringToFloatArray(std::string_view data, char separator);
  static Floats ChangeStringToListFloat(std::string_view data, char separator);
  static Floats ChangeStringArrayToFloatArray(const Texts& data);

  // No pieces at all is a mistake: these note it on the console and answer nothing.
  static std::optional<Texts> ChangeStringArrayToStringList(const Texts& data);
  static std::optional<Ints> changeStringToIntArray(const Texts& data);
  static std::optional<Ints> changeStringToListInt(const Texts& data);
  static std::optional<Floats> changeStringToListFloat(const Texts& data);

  static engine::Vector3 ChangeStringToVector3(std::string_view data);  // "x,y,z"; zero for ""
  static engine::Color ChangeStringToColor(std::string_view data, char separator);

  static std::string ChangeListIntToString(const Ints& data, char separator);
  static std::string ChangeListFloatToString(const Floats& data, char separator);
  static Ints copyIntArray(const Ints& data) { return data; }

  // True with chance `rate`, rounded down to a multiple of 1 / `percent`. Not for the battle
  // world: it differs from device to device.
  static bool randomRate(float rate, int percent);

  // The Unix time of a local date and time.
  static int ConvertDateTimeInt(std::tm local_time);

  // Writes the object as JSON and reads it back, so the copy shares nothing with it.
  template <class T>
  static std::unique_ptr<T> DeepCopy(const T* object) {
    return object ? std::make_unique<T>(nlohmann::json(*object).get<T>()) : nullptr;
  }
};

}  // namespace tz
