#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "base/callback.h"

namespace tz {

// A blocking HTTP(S) client, for worker threads. A server gets five seconds to answer. Nothing
// throws or logs: a failure, an error status included, gives empty text, null or false. A document
// may be nested to any depth, so walk it without recursion.
class WebHttp {
 public:
  using OnDocument = base::Callback<void(const nlohmann::json&)>;

  static std::string HttpGetString(const std::string& url);
  static nlohmann::json HttpGet(const std::string& url);

  // True for status 200 alone.
  static bool HttpPost(const std::string& url, std::string_view param, bool is_json);
  static std::string HttpPostReturn(const std::string& url, std::string_view param, bool is_json);

  // Called on the main thread, these run HttpGet on the engine's web thread, and then one of the
  // callbacks there: keep them short, and hand main-thread work to MainDriver. A request still
  // under way when the application ends is dropped without a call.
  static void AsynHttpGet(const std::string& url, OnDocument fun, base::Action err_fun = {});
  static void AsynHttpGetWin(const std::string& url, OnDocument fun, base::Action err_fun = {});
};

}  // namespace tz
