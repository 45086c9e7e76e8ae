#pragma once

#include <optional>
#include <string>
#include <vector>

// Addresses, IPv4 and IPv6 alike, travel as text in their normal form.
namespace tz {

// Nothing for a text that is not an address literal.
std::optional<std::string> ParseAddress(const std::string& text);

// A literal stands for itself; a name goes to the system's resolver, which blocks. Answers at
// least one address, or throws.
std::vector<std::string> ResolveHost(const std::string& host);

// Throws for a number that is no port.
unsigned short CheckedPort(int port);

}  // namespace tz
