/*
 * Checks the HTTP client that tests use in place of a network: answers are scripted per URL,
 * requests are recorded, and handlers run from pump() alone, as with the real client.
 */
#include <gtest/gtest.h>

#include "platform/http/ScriptedHttpClient.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(ScriptedHttpClientTest, AnswersInOrderOnlyFromPumpAndRecordsRequests) {
  ScriptedHttpClient http;
  http.answer("http://v/a", "first");
  // Answers to one URL are used up in order, and an empty one plays a failed request.
  http.answer("http://v/a", std::nullopt);
  http.answerAlways("http://v/json", R"({"ok":1})");
  std::vector<std::string> heard;
  auto note = [&](HttpBody body) { heard.push_back(body.value_or("<none>")); };
  http.get("http://v/a", 5000ms, note);
  http.get("http://v/a", 5000ms, note);
  http.get("http://v/unanswered", 5000ms, note);
  HttpRequestId cancelled = http.get("http://v/json", 5000ms, note);
  http.cancel(cancelled);
  bool json = false;
  http.getJson("http://v/json", 5000ms, [&](std::optional<Json> value) {
    json = value && (*value)["ok"] == 1;
    http.get("http://v/json", 5000ms, note);  // sent from a handler: answered at the next pump
  });
  EXPECT_TRUE(heard.empty());
  http.pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "<none>"}));
  EXPECT_TRUE(json);
  // Two are left: the one without an answer and the one the handler has just sent.
  EXPECT_EQ(http.pending(), 2u);
  http.pump();
  EXPECT_EQ(heard.back(), R"({"ok":1})");
  EXPECT_EQ(http.pending(), 1u);  // the unanswered one waits
  // Six sends are recorded, the cancelled one and the one sent from the handler included.
  EXPECT_EQ(http.requests().size(), 6u);
  EXPECT_EQ(http.requestsTo("http://v/a").size(), 2u);
}

}  // namespace
}  // namespace platform
