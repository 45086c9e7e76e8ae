#pragma once

#include <string>

namespace engine {

// The player's stored settings. A key holds one value, which reads only as the type it was set as.
// They reach the disk at Save, when the application pauses, and when it ends.
class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Atomic. Throws when the file cannot be written.
  static void Save();
};

}  // namespace engine
