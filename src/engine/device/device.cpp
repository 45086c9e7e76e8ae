/*
 * Fills in the device record as it is constructed: physical memory from the system's page count,
 * and the language from the locale variables of the environment.
 */
#include "engine/device/device.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "base/process_state.h"

namespace engine {
namespace {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // These go first because "zh_" below matches them too: "zh_TW.UTF-8" is ChineseTraditional,
  // "zh_CN" ChineseSimplified.
  for (const char* traditional : {"zh_TW", "zh_HK", "zh_MO"}) {
    if (locale.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
  }
  if (locale.starts_with("zh_")) return SystemLanguage::ChineseSimplified;
  if (locale.starts_with("zh")) return SystemLanguage::Chinese;
  return locale.starts_with("en") ? SystemLanguage::English : SystemLanguage::Unknown;
}

SystemLanguage UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* const locale = std::getenv(variable);
    // The first variable that is not empty decides alone, even when its locale maps to Unknown.
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

}  // namespace

Device& Device::Get() { return base::ProcessState<Device>::Get(); }

Device::Device()
    : memory_megabytes(
          static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20)),
      language(UserLanguage()) {}

}  // namespace engine
