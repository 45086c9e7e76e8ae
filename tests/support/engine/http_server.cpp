#include "support/engine/http_server.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace test {
namespace {

using Reply = HttpServer::Reply;

// Builds a key and certificate in memory. Subject and issuer are the same name, and the
// certificate is signed with its own key. It is valid from an hour ago until an hour from now.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* const name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

Reply FileReply(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {.body = "not found", .status = 404};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return {std::move(bytes).str()};
}

}  // namespace

struct HttpServer::State {
  Reply ReplyTo(const std::string& path) {
    Handler handler;
    {
      const std::lock_guard lock(mutex);
      requests.push_back(path);
      // A path without a handler gets an empty one here, which sends it on to the folder.
      handler = handlers[path];
    }
    // Runs outside the lock, so a handler may itself call Serve or requests(). Without a folder
    // the path is empty, cannot be opened and gives 404.
    return handler ? handler() : FileReply(folder.empty() ? "" : folder + path);
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    Reply reply = ReplyTo(request.path);
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.then == Reply::Then::kFinish) {
      response.set_header("Content-Type", kContentType);
      response.body = std::move(reply.body);
      return;
    }
    // Called again with the offset reached so far, after Answer has returned, hence the copy of
    // the reply. With a body of 10 bytes and after_bytes 4, the first call sends 4; the next
    // either returns false, which breaks the connection, or waits for Resume and sends the other
    // 6. The announced length is 10 in both cases.
    const auto send = [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset < reply.after_bytes) return sink.write(reply.body.data(), reply.after_bytes);
      if (reply.then == Reply::Then::kDisconnect) return false;
      resumed.wait(false);
      return sink.write(reply.body.data() + offset, reply.body.size() - offset);
    };
    response.set_content_provider(reply.body.size(), kContentType, send);
  }

  static constexpr char kContentType[] = "application/octet-stream";

  std::string folder;
  std::string origin;
  std::mutex mutex;  // guards the next two
  std::map<std::string, Handler> handlers;
  std::vector<std::string> requests;
  std::atomic<bool> resumed = false;
  std::unique_ptr<httplib::Server> server;
  // Declared last, so it is destroyed and joined first, while the server and the data it uses
  // still exist.
  std::jthread thread;
};

HttpServer::HttpServer(std::string folder, bool tls) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.folder = std::move(folder);
  state.server = tls ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
  state.server->set_keep_alive_max_count(1);  // an idle connection would hold up the destructor
  state.server->set_tcp_nodelay(true);
  state.server->Get(
      ".*", [&state](const auto& request, auto& response) { state.Answer(request, response); });
  // Binding before the thread starts makes the port known for Url.
  const int port = state.server->bind_to_any_port("127.0.0.1");
  state.origin = (tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
  state.thread = std::jthread([&state] { state.server->listen_after_bind(); });
  while (!state.server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  // A reply still waiting for Resume would keep the server's thread from ending, and the join
  // would hang.
  Resume();
  state_->server->stop();
}

std::string HttpServer::Url(const std::string& path) const { return state_->origin + path; }

void HttpServer::Serve(const std::string& path, Reply reply) {
  // Each request gets its own copy, so the path can be asked for repeatedly.
  Serve(path, Handler([reply = std::move(reply)] { return reply; }));
}

void HttpServer::Serve(const std::string& path, Handler handler) {
  const std::lock_guard lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void HttpServer::Resume() {
  // The flag is not reset here, so later replies no longer pause either.
  state_->resumed = true;
  state_->resumed.notify_all();
}

std::vector<std::string> HttpServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace test
