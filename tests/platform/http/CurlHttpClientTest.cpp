/*
 * Runs the curl-based HTTP client against a real server on this machine whose answers each test
 * sets beforehand. Requests are sent without waiting, and their handlers run from pump(), so tests
 * pump until a flag is set or a deadline passes. A handler gets the body on success and no value
 * on failure, whatever the cause. The server keeps the requests it received, which lets tests
 * check what really went over the wire.
 */
#include <gtest/gtest.h>

#include "platform/PumpUntil.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/FormBody.h"
#include "tools/peers/http/HttpServices.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Gives each test a running server and a client. The server is declared first, so it is destroyed
// last and outlives the client that may still be talking to it.
class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(services.start()); }

  // Sends and pumps until the answer is in.
  HttpBody fetch(HttpRequest request) {
    bool done = false;
    HttpBody answer;
    client.send(std::move(request), [&](HttpBody body) {
      answer = std::move(body);
      done = true;
    });
    // The handler writes to this function's locals, so the function waits here until it has run.
    EXPECT_TRUE(platform_test::pumpUntil([&] { client.pump(); }, [&] { return done; }));
    return answer;
  }

  HttpRequest get(const std::string& path, std::chrono::milliseconds timeout = 5000ms) {
    HttpRequest request;
    request.url = services.baseUrl() + path;
    request.timeout = timeout;
    return request;
  }

  peers::HttpServices services;
  CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, GetDeliversTheBodyOnlyFromPump) {
  services.answer(peers::paths::kNotice, peers::HttpAnswer::ok(R"({"content1":"公告"})"));
  bool done = false;
  client.getJson(services.baseUrl() + "/rpc/notice.php?type=79", 5000ms, [&](std::optional<Json> json) {
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["content1"], "公告");
    done = true;
  });
  // Even if the server has answered by now, the handler must wait for a pump on this thread.
  EXPECT_FALSE(done);
  ASSERT_TRUE(platform_test::pumpUntil([&] { client.pump(); }, [&] { return done; }));
  auto seen = services.requestsTo(peers::paths::kNotice);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].params.at("type"), "79");
  // A delivered request is no longer counted as pending.
  EXPECT_EQ(client.pending(), 0u);
}

TEST_F(CurlHttpClientTest, PostSendsAnEncodedFormThatDecodesBackExactly) {
  services.answer(peers::paths::kStatistics, peers::HttpAnswer::ok("ok", "text/plain"));
  HttpRequest request = get(peers::paths::kStatistics);
  request.method = HttpMethod::Post;
  request.body = FormBody().add("tj_data", "a&b+c=%").add("name", "中 文").text();
  // Characters with a meaning in forms are escaped: & as %26, + as %2B, = as %3D and % as %25. A
  // space becomes %20 rather than +, and other text is escaped byte by byte as UTF-8.
  EXPECT_EQ(request.body, "tj_data=a%26b%2Bc%3D%25&name=%E4%B8%AD%20%E6%96%87");
  EXPECT_EQ(fetch(request), "ok");
  auto seen = services.waitForRequest(peers::paths::kStatistics);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->method, "POST");
  EXPECT_EQ(seen->form.at("tj_data"), "a&b+c=%");
  EXPECT_EQ(seen->form.at("name"), "中 文");
}

TEST_F(CurlHttpClientTest, FailuresGiveNoAnswer) {
  struct Case {
    const char* name;
    peers::HttpAnswer answer;
  };
  peers::HttpAnswer slow = peers::HttpAnswer::ok("late");
  // The answer is held back for 2000 ms while the request allows 300 ms, so the time-out always
  // comes first.
  slow.delay = 2000ms;
  peers::HttpAnswer cut = peers::HttpAnswer::ok(std::string(1000, 'x'));
  // The connection ends after 10 of 1000 bytes; a partial body must not pass for a complete one.
  cut.cutAfter = 10;
  std::vector<Case> cases = {
      {"not found", peers::HttpAnswer::withStatus(404, "missing")},
      {"server error", peers::HttpAnswer::withStatus(500, "{}")},
      {"redirect", peers::HttpAnswer::withStatus(302, "")},
      {"dropped", peers::HttpAnswer::dropped()},
      {"cut short", cut},
      {"time-out", slow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.answer("/case", c.answer);
    // Error statuses give no value even though they carry a body, and a redirect counts as a
    // failure as well.
    EXPECT_EQ(fetch(get("/case", 300ms)), std::nullopt);
  }
  EXPECT_EQ(fetch(get("/nothing-set")), std::nullopt);
}

TEST_F(CurlHttpClientTest, NoHostListeningGivesNoAnswer) {
  // The port is read while the server runs, then the server stops, which leaves an address where
  // no one answers.
  int port = services.port();
  services.stop();
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(port) + "/x";
  EXPECT_EQ(fetch(request), std::nullopt);
}

TEST_F(CurlHttpClientTest, AnswerLongerThanItsLimitIsNoAnswer) {
  services.answer("/big", peers::HttpAnswer::ok(std::string(5000, 'b')));
  HttpRequest request = get("/big");
  // The body has 5000 bytes against a limit of 4096. It is refused as a whole, not cut to fit.
  request.maxBodyBytes = 4096;
  EXPECT_EQ(fetch(request), std::nullopt);
}

TEST_F(CurlHttpClientTest, NonJsonBodyIsNoJsonAnswer) {
  services.answer("/plain", peers::HttpAnswer::ok("<html>", "text/html"));
  bool done = false;
  // Starts as true, so the final check passes only if the handler ran and got no value.
  bool hadJson = true;
  client.getJson(services.baseUrl() + "/plain", 5000ms, [&](std::optional<Json> json) {
    hadJson = json.has_value();
    done = true;
  });
  ASSERT_TRUE(platform_test::pumpUntil([&] { client.pump(); }, [&] { return done; }));
  EXPECT_FALSE(hadJson);
}

TEST_F(CurlHttpClientTest, CancelledRequestNeverAnswersAndProgressReachesTheTotal) {
  services.answer("/data", peers::HttpAnswer::ok(std::string(200000, 'd'), "application/zip"));
  bool cancelledRan = false;
  // Cancelled before the first pump, so its handler must stay silent through all the pumping done
  // for the second request.
  HttpRequestId id = client.get(services.baseUrl() + "/data", 5000ms, [&](HttpBody) { cancelledRan = true; });
  client.cancel(id);

  std::size_t lastReceived = 0, lastTotal = 0;
  HttpRequest request = get("/data");
  request.progress = [&](std::size_t received, std::size_t total) {
    // Progress may repeat a number but never go back; the last report has to equal the full size.
    EXPECT_GE(received, lastReceived);
    lastReceived = received;
    lastTotal = total;
  };
  auto body = fetch(request);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->size(), 200000u);
  EXPECT_EQ(lastReceived, 200000u);
  EXPECT_EQ(lastTotal, 200000u);
  EXPECT_FALSE(cancelledRan);
}

}  // namespace
}  // namespace platform
