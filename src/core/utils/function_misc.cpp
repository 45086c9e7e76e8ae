/*
 * Turns a callback's failure into a console entry or a plain false, and offers small helpers for
 * throwing and logging. Both paths catch what derives from std::exception; anything else thrown
 * goes on to the caller.
 */
#include "core/utils/function_misc.h"

#include "base/error.h"
#include "core/config/system_config.h"
#include "engine/device/console.h"

namespace tz {

void FunctionMisc::ThrowError(const std::string& content) { throw base::Error(content); }

void FunctionMisc::CheckIsCanLog(bool is_flag, std::string_view content) {
  if (is_flag) engine::Console::Log(content);
}

std::string FunctionMisc::Describe(const std::exception& error) {
  return fmt::format("{}\n{}", error.what(), base::StackTraceOf(error));
}

void FunctionMisc::ReportCallbackError(const std::exception& error) {
  engine::Console::Error("LoadCallBack Exception:" + Describe(error));
}

bool FunctionUtil::DoFunc(const base::Action& func) {
  if (!func) return false;
  try {
    func();
    return true;
  } catch (const std::exception&) {
    // A bare throw passes on the same exception object, so its derived type survives.
    if (SystemConfig::IsDebug()) throw;
    return false;
  }
}

}  // namespace tz
