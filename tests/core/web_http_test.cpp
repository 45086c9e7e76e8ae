/*
 * Runs the HTTP client against a real server on the loopback address, which the fixture starts on
 * a thread of its own. The wanted status and body are written into the request's address, and
 * special paths redirect, stall, trickle or break off. The tests cover the blocking calls, the
 * time-out, the loading of the configuration over HTTP, and the asynchronous calls, whose
 * callbacks come on worker threads and hand their results to the main thread.
 */
#include "core/io/web_http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/config/system_config.h"
#include "core/frame/main_driver.h"
#include "core/utils/coroutine_runner.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "support/base/process.h"
#include "support/engine/engine_test.h"

// The server's library is not instrumented, so ThreadSanitizer misses the guards of its statics
// and reports their first use by two threads. No client code runs on those threads.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so"; }

namespace tz {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class WebHttpTest : public test::EngineTest {
 protected:
  WebHttpTest() {
    // The path is the status to answer with. A GET returns its "body" parameter; a POST returns
    // the content type and the body it came with, so that a test can see what the client sent.
    const auto answer = [](const Request& request, Response& response) {
      response.status = std::stoi(request.matches[1]);
      response.body = request.method == "GET"
                          ? request.get_param_value("body")
                          : request.get_header_value("Content-Type") + "|" + request.body;
    };
    server_.Get("/([0-9]+)", answer).Post("/([0-9]+)", answer);
    server_.Get("/moved", [](auto&, Response& response) { response.set_redirect("/200?body=7"); });
    // 100,000 arrays inside each other would exhaust the stack of a recursive parser.
    server_.Get("/deep", [](auto&, Response& response) {
      response.body = std::string(100'000, '[') + std::string(100'000, ']');
    });
    // Holds the request without an answer until the fixture ends.
    server_.Get("/silent", [this](auto&, auto&) {
      silent_request_came = true;
      ended_.wait();
    });
    // Promises 4 bytes and sends one every 1.6 seconds, 6.4 seconds in all.
    server_.Get("/slow", [](auto&, Response& response) {
      response.set_content_provider(4, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(1600ms);
        return sink.write("x", 1);
      });
    });
    // Sends one of the 4 promised bytes, then returns false, which breaks the connection off.
    server_.Get("/cut", [](auto&, Response& response) {
      response.set_content_provider(4, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        return !sink.write("x", 1);
      });
    });
    // Binding comes before the thread starts, so that `port_` is set once and known before a test
    // builds an address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~WebHttpTest() override {
    // The silent handler must be released first: the server waits for its running handlers when it
    // stops, and the thread could not be joined.
    end_.set_value();
    server_.stop();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Set on a server thread and read by the test, hence atomic.
  std::atomic<bool> silent_request_came = false;

 private:
  std::promise<void> end_;
  std::shared_future<void> ended_ = end_.get_future();
  httplib::Server server_;
  int port_ = 0;
  // Declared last and so destroyed first: it is joined while the server and the future that it
  // uses still exist.
  std::jthread thread_;
};

TEST_F(WebHttpTest, GetAnswersTheBodyOrNothing) {
  EXPECT_EQ(WebHttp::HttpGetString(Url("/200?body=%E4%BD%A0")), "你");
  EXPECT_EQ(WebHttp::HttpGet(Url("/200?body=%5B1,2%5D")), nlohmann::json({1, 2}));
  EXPECT_EQ(WebHttp::HttpGet(Url("/moved")), 7);
  // A body that is not JSON gives null and no exception.
  EXPECT_TRUE(WebHttp::HttpGet(Url("/200?body=text")).is_null());
  EXPECT_TRUE(WebHttp::HttpGet(Url("/deep")).is_array());  // the parser does not recurse

  // The file exists and holds valid JSON, so an empty answer shows that the scheme is refused.
  const std::string local_file = "file://" + dir().Write("secret", "1").string();
  // An error status counts as a failure even with a body, and so does a body that is cut short.
  for (const std::string& url : {Url("/404?body=1"), Url("/500?body=1"), Url("/cut"), local_file,
                                 std::string("http://127.0.0.1:1/"), std::string()}) {
    EXPECT_EQ(WebHttp::HttpGetString(url), "") << url;
  }
}

TEST_F(WebHttpTest, PostNamesItsContentAndSucceedsOn200Alone) {
  EXPECT_EQ(WebHttp::HttpPostReturn(Url("/200"), "{}", true), "application/json; charset=UTF-8|{}");
  // HttpPostReturn gives the body of a 201, which HttpPost below reports as a failure.
  EXPECT_EQ(WebHttp::HttpPostReturn(Url("/201"), "", false), "application/x-www-form-urlencoded|");
  EXPECT_EQ(WebHttp::HttpPostReturn(Url("/403"), "a=1", false), "");
  EXPECT_TRUE(WebHttp::HttpPost(Url("/200"), "a=1", false));
  EXPECT_FALSE(WebHttp::HttpPost(Url("/201"), "a=1", false));
}

TEST_F(WebHttpTest, TheTimeOutIsForTheAnswerAndNotForItsBody) {
  // Runs beside the silent request so that the two waits overlap. Its 6.4 seconds exceed the 5
  // after which the other gives up, yet its body must arrive whole.
  auto slow = std::async(std::launch::async, &WebHttp::HttpGetString, Url("/slow"));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(WebHttp::HttpGetString(Url("/silent")), "");
  EXPECT_GE(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_EQ(slow.get(), "xxxx");
}

TEST_F(WebHttpTest, TheConfigurationIsFetchedWhenThePackageIsAnAddress) {
  for (const std::string status : {"200", "404"}) {
    // The file name that is appended to the data path ends up in the "path" parameter, which the
    // server ignores. The body decodes to {"AgentID":7}.
    options.data_path = Url("/" + status + "?body=%7B%22AgentID%22:7%7D&path=");
    Restart();
    bool loaded = false;
    engine::GameObject::Create().AddComponent<Coroutine_Runner>().StartRoutine(
        SystemConfig::AsyncLoadCfg([&] { loaded = true; }));
    ASSERT_TRUE(RunUntil([&] { return loaded || app().exit_status(); }));
    // After the 404 the ID must be 0, not the 7 of the round before.
    EXPECT_EQ(SystemConfig::AgentID(), status == "200" ? 7 : 0);
  }
  ExpectLogged("cannot load");
}

TEST_F(WebHttpTest, TheAsynchronousFormsReportOnAWorker) {
  std::multiset<std::string> outcomes;
  // The main thread's ID is captured here, where the lambda is made. The set has no lock, so a
  // worker does not touch it but queues the insertion, with its own copy of the outcome.
  const auto report = [&, main = std::this_thread::get_id()](const std::string& outcome) {
    EXPECT_NE(std::this_thread::get_id(), main);
    MainDriver::Instance().Invoke([&, outcome] { outcomes.insert(outcome); });
  };
  const WebHttp::OnDocument on_document = [&](const nlohmann::json& json) { report(json.dump()); };
  WebHttp::AsynHttpGet(Url("/200?body=1"), on_document);
  WebHttp::AsynHttpGetWin(Url("/200?body=2"), on_document);
  WebHttp::AsynHttpGet(Url("/404"), on_document, [&] { report("failed"); });
  // A request without a callback is allowed and adds no outcome.
  WebHttp::AsynHttpGet(Url("/200?body=3"), nullptr);
  WebHttp::AsynHttpGet(Url("/silent"), on_document, [] { ADD_FAILURE() << "called at the end"; });
  EXPECT_TRUE(RunUntil([&] {
    // Runs the queued insertions on this thread.
    MainDriver::Instance().Update();
    // The silent request must have reached the server, so that Stop meets it under way; neither of
    // its callbacks may then run.
    return outcomes.size() == 3 && silent_request_came;
  }));
  Stop();
  EXPECT_EQ(outcomes, (std::multiset<std::string>{"1", "2", "failed"}));
  EXPECT_THAT(test::ThreadNames(), testing::Not(testing::Contains("web")));
}

}  // namespace
}  // namespace tz
