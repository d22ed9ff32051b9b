/*
 * Runs the scripted HTTP services on a loopback port and talks to them with a real httplib client,
 * then looks at both ends: what the client got and what the services recorded. Answers are set up
 * before the request that needs them. The last test checks the form decoder on its own.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "tools/peers/http/FormFields.h"
#include "tools/peers/http/HttpServices.h"

namespace peers {
namespace {

using namespace std::chrono_literals;

class HttpServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(services.start());
    client = std::make_unique<httplib::Client>("127.0.0.1", services.port());
    client->set_read_timeout(5, 0);
  }
  HttpServices services;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(HttpServicesTest, AnswersOnceThenStandingThenByPrefixAndRecordsEverything) {
  services.answer(paths::kServerList, HttpAnswer::ok("[]"));
  // The 503 is added after the standing answer but is served first, and once.
  services.answerOnce(paths::kServerList, HttpAnswer::withStatus(503, "busy"));
  services.answer("/resource/*", HttpAnswer::ok("package", "application/zip"));
  services.handle(paths::kOrder, [](const HttpRequestRecord& request) {
    return HttpAnswer::ok(R"({"ret":1,"content":")" + request.form.at("money") + R"("})");
  });

  auto first = client->Get("/Home/Server/getServer?id=79&channel_id=11111&game_name=vesk_br");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 503);
  auto second = client->Get("/Home/Server/getServer?id=79");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->body, "[]");
  auto package = client->Get("/resource/brin/p1/update-package.zip");
  ASSERT_TRUE(package);
  EXPECT_EQ(package->body, "package");
  auto order =
      client->Post(paths::kOrder, "money=6&role_name=%E5%90%8D+x", "application/x-www-form-urlencoded");
  ASSERT_TRUE(order);
  EXPECT_EQ(order->body, R"({"ret":1,"content":"6"})");
  auto missing = client->Get("/nothing");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);

  auto lists = services.requestsTo(paths::kServerList);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].query, "id=79&channel_id=11111&game_name=vesk_br");
  EXPECT_EQ(lists[0].params.at("game_name"), "vesk_br");
  auto orders = services.requestsTo(paths::kOrder);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].method, "POST");
  // %E5%90%8D is the UTF-8 of 名 and + a blank; `body` below keeps the text as sent.
  EXPECT_EQ(orders[0].form.at("role_name"), "名 x");
  EXPECT_EQ(orders[0].body, "money=6&role_name=%E5%90%8D+x");
  // Two list calls, the zip, the order and the 404: a request nobody answers is recorded too.
  EXPECT_EQ(services.requests().size(), 5u);
  services.clearRequests();
  EXPECT_TRUE(services.requests().empty());
}

TEST_F(HttpServicesTest, DropsCutsAndDelaysAnswers) {
  services.answer("/drop", HttpAnswer::dropped());
  HttpAnswer cut = HttpAnswer::ok(std::string(100, 'c'));
  // Breaking off after 10 of 100 bytes must surface as a failed request, not as a short body.
  cut.cutAfter = 10;
  services.answer("/cut", cut);
  HttpAnswer slow = HttpAnswer::ok("late");
  slow.delay = 200ms;
  services.answer("/slow", slow);
  EXPECT_FALSE(client->Get("/drop"));
  EXPECT_FALSE(client->Get("/cut"));
  auto start = std::chrono::steady_clock::now();
  auto late = client->Get("/slow");
  ASSERT_TRUE(late);
  EXPECT_EQ(late->body, "late");
  EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
}

TEST_F(HttpServicesTest, WaitsForRequestsAndGivesUpAtItsTimeOut) {
  EXPECT_FALSE(services.waitForRequest(paths::kStatistics, 1, 50ms));
  std::thread poster([&] {
    httplib::Client other("127.0.0.1", services.port());
    other.Post(paths::kStatistics, "tj_data=%7B%7D", "application/x-www-form-urlencoded");
  });
  auto seen = services.waitForRequest(paths::kStatistics, 1, 5s);
  // Joined before the ASSERT, whose early return would otherwise destroy a joinable thread and end
  // the process.
  poster.join();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->form.at("tj_data"), "{}");
  EXPECT_FALSE(services.waitForRequest(paths::kStatistics, 2, 50ms));
}

TEST_F(HttpServicesTest, StopCutsAWaitingAnswerShort) {
  HttpAnswer forever = HttpAnswer::ok("never");
  forever.delay = 60s;
  services.answer("/hang", forever);
  std::thread asker([&] { client->Get("/hang"); });
  // Without this wait stop() could run before the request arrives, and no answer would be waiting.
  ASSERT_TRUE(services.waitForRequest("/hang"));
  auto start = std::chrono::steady_clock::now();
  services.stop();
  asker.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(FormFieldsTest, DecodesLikeABrowserSends) {
  // The empty piece between && is skipped, a name without = gets an empty value, broken escapes
  // such as %zz and %4 stay as they are, and the later a wins, which leaves five names.
  auto fields = decodeFormFields("a=1&b=x%20y+z&&c&d=%zz&e=%4&a=2");
  EXPECT_EQ(fields.at("a"), "2");
  EXPECT_EQ(fields.at("b"), "x y z");
  EXPECT_EQ(fields.at("c"), "");
  EXPECT_EQ(fields.at("d"), "%zz");
  EXPECT_EQ(fields.at("e"), "%4");
  EXPECT_EQ(fields.size(), 5u);
  EXPECT_TRUE(decodeFormFields("").empty());
}

}  // namespace
}  // namespace peers
