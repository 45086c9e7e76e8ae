/*
 * Turns address literals and host names into address text, and checks port numbers. ResolveHost
 * tries ParseAddress first, so a literal never reaches the blocking resolver and comes back in
 * normal form.
 */
#include "net/socket/address.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <utility>

#include "base/error.h"

namespace tz {
namespace {

// The system would read such a text only up to the zero.
bool HoldsZero(const std::string& text) { return text.find('\0') != text.npos; }

}  // namespace

std::optional<std::string> ParseAddress(const std::string& text) {
  std::error_code error;
  const asio::ip::address address = asio::ip::make_address(text, error);
  if (error || HoldsZero(text)) return std::nullopt;
  return address.to_string();
}

std::vector<std::string> ResolveHost(const std::string& host) {
  if (const std::optional<std::string> literal = ParseAddress(host)) return {*literal};

  std::vector<std::string> addresses;
  // Set beforehand for a name that is empty or holds a zero: it skips the resolver, and the
  // message below still needs a reason.
  std::error_code error = asio::error::host_not_found;
  if (!host.empty() && !HoldsZero(host)) {
    asio::io_context context;
    // The service is only a filler, since nothing but the address of each entry is kept.
    for (const auto& entry : asio::ip::tcp::resolver(context).resolve(host, "0", error)) {
      addresses.push_back(entry.endpoint().address().to_string());
    }
  }
  if (addresses.empty()) base::Throw("cannot resolve the host \"{}\": {}", host, error.message());
  return addresses;
}

unsigned short CheckedPort(int port) {
  // Compared before the cast, which would turn 65536 into 0. Both 0 and 65535 pass, -1 does not.
  if (!std::in_range<unsigned short>(port)) base::Throw("{} is not a port number", port);
  return static_cast<unsigned short>(port);
}

}  // namespace tz
