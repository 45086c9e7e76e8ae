/*
 * Runs one nginx process over a given folder and reads back which paths it was asked for. The
 * constructor picks a port, writes the configuration into the temporary folder, launches the
 * program and polls for its pid file. TakeRequests reads the access log in that same folder and
 * remembers how many lines it has handed out.
 */
#include "support/base/nginx.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>

#include "base/error.h"
#include "base/text.h"

namespace test {
namespace {

// Port 0 makes the kernel choose an unused port, which getsockname reads back. The probe is closed
// so that nginx can bind the same number.
int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  const bool found = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
  close(probe);
  if (!found) base::Throw("there is no free port");
  return ntohs(address.sin_port);
}

// One process that keeps all its files in its prefix folder, so that it needs no privileges.
constexpr char kConfiguration[] = R"(
  daemon off; master_process off; pid pid; error_log stderr; events {{}}
  http {{
    client_body_temp_path t; proxy_temp_path t; fastcgi_temp_path t; uwsgi_temp_path t; scgi_temp_path t;
    log_format paths escape=none $uri; access_log requests paths; sendfile on;
    server {{ listen 127.0.0.1:{}; root {}; }}
  }})";

}  // namespace

Nginx::Nginx(const std::string& folder) : port_(FreePort()) {
  dir_.Write("nginx.conf", fmt::format(kConfiguration, port_, folder));
  // Started only now because the configuration must exist first. process_ is declared after dir_,
  // so nginx is killed before its folder is removed.
  process_.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-e", "stderr", "-p", dir_.path(),
                                            "-c", "nginx.conf"});
  // It writes this file once it listens.
  for (int waits = 0; !std::filesystem::exists(dir_ / "pid"); ++waits) {
    // 3000 waits of 10 ms allow about 30 seconds.
    if (waits == 3000) base::Throw("nginx did not start: {}", process_->err());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::vector<std::string> Nginx::TakeRequests() {
  const std::string log = dir_.Read("requests");
  // Each entry ends in a newline, so the last piece is empty and is left out of the count. For
  // "/a\n/b\n" that stores 2, and the next call starts at the third entry.
  const std::vector<std::string_view> lines = base::Split(log, "\n");
  const auto first =
      lines.begin() + static_cast<std::ptrdiff_t>(std::exchange(requests_taken_, lines.size() - 1));
  return {first, lines.end() - 1};
}

}  // namespace test
