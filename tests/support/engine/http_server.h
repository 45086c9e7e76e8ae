#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A real web server on a loopback port, which can be told to misbehave. It runs on threads of its
// own; every member may be called while it does.
class HttpServer {
 public:
  struct Reply {
    enum class Then { kFinish, kStall, kDisconnect };

    std::string body;
    int status = 200;
    std::string location;  // of a redirection

    // A faulty reply announces the whole body, sends this much of it, and then stalls until
    // Resume or disconnects.
    Then then = Then::kFinish;
    size_t after_bytes = 0;
  };
  using Handler = std::function<Reply()>;

  // Serves the files below `folder`, if one is given. With `tls` it speaks HTTPS, under a
  // certificate that nobody vouches for.
  explicit HttpServer(std::string folder = {}, bool tls = false);
  ~HttpServer();

  std::string Url(const std::string& path = {}) const;  // "http://127.0.0.1:<port>" + path

  // Takes the place of the file at `path`, which starts with "/". An empty handler gives it back.
  void Serve(const std::string& path, Reply reply);
  void Serve(const std::string& path, Handler handler);  // runs on a thread of the server

  void Resume();  // the replies that stall go on, and no later one stalls

  std::vector<std::string> requests() const;  // the paths asked for so far, without queries

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace test
