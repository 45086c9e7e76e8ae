/*
 * Runs web requests against a local test server and checks their results, their files and their
 * threads. A transfer proceeds in the background, but its progress and outcome become visible as
 * frames run, so the tests wait with RunUntil() or Fetch() instead of blocking. Replies that stall
 * or disconnect after a set number of bytes hold a transfer at a known point. The file tests share
 * one path in the test's directory, so a file left by one request would show up in the check of
 * the next.
 */
#include "engine/web/web_request.h"

#include "engine/assets/md5.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "support/base/process.h"
#include "support/engine/engine_test.h"
#include "support/engine/http_server.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Reply = test::HttpServer::Reply;
using Result = WebRequest::Result;

class WebRequestTest : public test::EngineTest {
 protected:
  // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. After
  // a timeout the caller therefore gets a request that is not done.
  std::shared_ptr<WebRequest> Fetch(const std::string& url, WebRequest::Options how = {}) {
    const auto request = WebRequest::Get(url, std::move(how));
    EXPECT_TRUE(RunUntil([&] { return request->is_done(); })) << url;
    return request;
  }

  test::HttpServer server;
  const std::string file = dir() / "download";
};

TEST_F(WebRequestTest, FetchesIntoMemoryThroughARedirection) {
  // The explicit length keeps the zero byte in the middle, which would otherwise end the string
  // after one character.
  const std::string body("a\0b", 3);
  server.Serve("/新 file", Reply{body});
  server.Serve("/old", Reply{.body = "moved", .status = 302, .location = server.Url("/plain")});
  server.Serve("/plain", Reply{body});
  // The first path needs its space and non-ASCII character encoded, and its query is not part of
  // the path served. For the second, neither the body nor the status of the redirection may show
  // in the result.
  for (const char* const path : {"/新 file?123", "/old"}) {
    const auto request = Fetch(server.Url(path));
    EXPECT_EQ(request->result(), Result::kSuccess) << request->error();
    EXPECT_EQ(request->data(), body);
    EXPECT_EQ(request->response_code(), 200);
  }
}

// Long enough for the disk to be writing, the page cache to be letting go of what was written, and
// the digest to be waiting while more comes. The pause is shorter than a stall.
TEST_F(WebRequestTest, StreamsIntoAFileWithProgressAndADigest) {
  // After the known first 1000 bytes comes a pseudo-random sequence up to 25 MiB, so a lost,
  // repeated or misplaced block changes the content.
  std::string body = std::string(1000, 'a');
  for (uint64_t state = 1; body.size() < (25 << 20);)
    body += static_cast<char>((state = state * 6364136223846793005 + 1) >> 56);
  server.Serve("/big", Reply{.body = body, .then = Reply::Then::kStall, .after_bytes = 1000});
  // The size limit equals the body exactly, so reaching it must not count as exceeding it.
  const auto request = WebRequest::Get(
      server.Url("/big"),
      {.file = file, .max_bytes = std::ssize(body), .idle_seconds = 30, .md5 = true});
  // An exact count can be waited for because the server holds back the rest until Resume().
  ASSERT_TRUE(RunUntil([&] { return request->downloaded_bytes() == 1000; }));
  RunSeconds(25);
  EXPECT_FALSE(request->is_done());

  server.Resume();
  ASSERT_TRUE(RunUntil([&] { return request->is_done(); }));
  EXPECT_FALSE(request->failed()) << request->error();
  // Compared inside EXPECT_TRUE so that a failure does not print both bodies.
  EXPECT_TRUE(dir().Read("download") == body);
  EXPECT_EQ(request->md5(), Md5().Add(body).FinishAsText());
  EXPECT_EQ(request->data(), "");
}

TEST_F(WebRequestTest, ShowsWhatItHasDoneOnlyAtTheStartOfAFrame) {
  server.Serve("/small", Reply{"abc"});
  const auto request = WebRequest::Get(server.Url("/small"));
  for (int waits = 0; server.requests().empty(); ++waits) {  // the transfer needs no frame
    // Gives up after about ten seconds, so a request that never arrives fails the test instead of
    // hanging it.
    ASSERT_LT(waits, 10'000);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Gives the reply time to arrive in the background. Were it still on its way, the checks below
  // would prove nothing, and the data might be missing after the frame.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(request->is_done());
  EXPECT_EQ(request->downloaded_bytes(), 0);
  RunFrames();
  EXPECT_EQ(request->data(), "abc");
}

TEST_F(WebRequestTest, AFailureSaysWhyAndLeavesNoFile) {
  const test::HttpServer untrusted({}, true);
  // The file really exists, so the request fails because such URLs are refused and not because
  // nothing is there.
  const std::string secret = "file://" + dir().Write("secret", "x").string();
  server.Serve("/error", Reply{.status = 503});
  server.Serve("/long", Reply{std::string(101, 'x')});
  server.Serve("/cut", Reply{.body = "abcd", .then = Reply::Then::kDisconnect, .after_bytes = 2});
  server.Serve("/silent", Reply{.body = "abcd", .then = Reply::Then::kStall});
  server.Serve("/local", Reply{.status = 302, .location = secret});
  server.Serve("/loop", Reply{.status = 302, .location = "/loop"});
  // The long body is one byte over the limit of 100, and the cut one ends after 2 of its 4 bytes.
  // The local file is tried both directly and through a redirection. The line break inside a URL
  // must be rejected before anything is sent.
  const std::tuple<std::string, Result, const char*> cases[] = {
      {server.Url("/none"), Result::kHttpError, "404"},
      {server.Url("/error"), Result::kHttpError, "503"},
      {server.Url("/long"), Result::kTooLarge, "over 100 bytes"},
      {server.Url("/cut"), Result::kNetworkError, "2 bytes"},
      {server.Url("/local"), Result::kNetworkError, "file"},
      {server.Url("/loop"), Result::kNetworkError, "redirects"},
      {secret, Result::kNetworkError, "file"},
      {untrusted.Url("/"), Result::kNetworkError, "certificate"},
      {"http://127.0.0.1:1/", Result::kNetworkError, "connect"},
      {server.Url("/a\r\nb"), Result::kNetworkError, "Malformed URL"},
      {"", Result::kNetworkError, "Malformed URL"},
  };
  for (const auto& [url, result, text] : cases) {
    const auto request = Fetch(url, {.file = file, .max_bytes = 100});
    EXPECT_EQ(request->result(), result) << url;
    EXPECT_THAT(request->error(), HasSubstr(text)) << url;
    EXPECT_FALSE(std::filesystem::exists(file)) << url;
  }
  // Kept out of the table because it needs a short idle limit, which makes the silent server count
  // as stalled after a second.
  EXPECT_EQ(Fetch(server.Url("/silent"), {.idle_seconds = 1})->result(), Result::kStalled);
}

TEST_F(WebRequestTest, ReportsAFileThatCannotBeWritten) {
  server.Serve("/small", Reply{std::string(100, 'x')});  // fails only when it is flushed
  server.Serve("/large", Reply{std::string(1 << 20, 'x')});
  // The download path does not exist, so it cannot serve as a directory and opening the file
  // fails.
  EXPECT_THAT(Fetch(server.Url("/small"), {.file = file + "/x"})->error(),
              HasSubstr("No such file"));

  // By default exceeding the file size limit kills the process with this signal. Once it is
  // ignored, the write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers just the soft limit to 10 bytes. The hard limit stays, as an ordinary process could not
  // raise it again afterwards.
  const rlimit tiny{10, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tiny);
  const auto small = Fetch(server.Url("/small"), {.file = file});
  const auto large = Fetch(server.Url("/large"), {.file = file});
  // The limit holds for the whole process, so it is lifted before the checks, whose own output
  // might go to a file.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(small->result(), Result::kWriteError);
  EXPECT_THAT(large->error(), HasSubstr("download: File too large"));
}

TEST_F(WebRequestTest, CanBeAbortedDroppedOrLeftBehind) {
  server.Serve("/slow", Reply{.body = "abcd", .then = Reply::Then::kStall, .after_bytes = 2});
  auto request = WebRequest::Get(server.Url("/slow"), {.file = file});
  ASSERT_TRUE(RunUntil([&] { return request->downloaded_bytes() == 2; }));
  // Takes effect at once: the failure and the removal of the file are checked without another
  // frame.
  request->Abort();
  EXPECT_TRUE(request->failed());
  EXPECT_FALSE(std::filesystem::exists(file));

  // The returned pointer is the only one kept here and dies at the end of the statement, which
  // must cancel the request and leave no file.
  WebRequest::Get(server.Url("/slow"), {.file = file});
  EXPECT_FALSE(std::filesystem::exists(file));

  // The digest is asked for so that its thread is also running when the engine stops.
  request = WebRequest::Get(server.Url("/slow"), {.file = file, .md5 = true});
  ASSERT_TRUE(RunUntil([&] { return request->downloaded_bytes() == 2; }));
  // Ends the threads in mid-transfer while the request is still held. It never becomes done, and
  // dropping it afterwards must still remove the file without their help.
  Stop();
  EXPECT_THAT(test::ThreadNames(), Not(Contains(testing::AnyOf("web", "web digest"))));
  EXPECT_FALSE(request->is_done());
  request.reset();
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace engine
