#pragma once

#include <string>

#include "base/callback.h"
#include "engine/scene/component.h"

namespace tz {

// Measures round trips by ICMP echo, on a scene object of its own. A scene change destroys that
// object, and the measurements under way end without a call.
class NetPing : public engine::Component {
  ENGINE_OBJECT(NetPing, engine::Component)

 public:
  using OnTime = base::Callback<void(int milliseconds)>;

  static constexpr float kDefaultTimeout = 2;

  // The address of a host name or literal, as text. Throws for a name that does not resolve.
  static std::string Parse(const std::string& host_or_ip);

  // Calls back once, in a later frame; with -1 when no reply came within `timeout` seconds, or
  // when the request could not be sent, which the log explains.
  static void Connect(const std::string& ip, OnTime callback, float timeout = kDefaultTimeout);
};

}  // namespace tz
