/*
 * Exercises the fetch of the server list and the notice against scripted HTTP answers. The fixture
 * puts the real service into the context; a test scripts answers by URL, calls getServerList with
 * a callback and a version id, and lets run() pass time so that answers arrive. Results are then
 * read from the fetcher's ServerList and NoticeArray. A list that cannot be had appears as a
 * recorded alert instead, and the callback waits until a retry succeeds.
 */
#include "client/ClientContext.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/startup/StartupFixture.h"

namespace client::testing {
namespace {

class GetServerListTest : public StartupFixture {
 protected:
  GetServerListTest() {
    // Replaces the context's server list service with the real one, built on the URLs under test.
    ctx.setServerListService(std::make_unique<GetServerListService>(ctx, settingsUnderTest.urls));
  }
  static std::string listUrl(int channel = 11111) {
    return std::string(kHost) + "/Home/Server/getServer?id=79&channel_id=" + std::to_string(channel) +
           "&game_name=vesk_br";
  }
  static std::string noticeUrl() { return std::string(kHost) + "/rpc/notice.php?type=79"; }
  GetServerList& fetcher() { return *serverListOf(ctx); }
  // Keeps the fetcher's own order, so comparing the ids also checks the sorting.
  std::vector<std::string> ids() {
    std::vector<std::string> seen;
    for (const ServerRecord& server : fetcher().ServerList) seen.push_back(server.server_id);
    return seen;
  }
};

TEST_F(GetServerListTest, ServersAreHeldByNumericIdHighestFirst) {
  // The ids are mixed on purpose. As numbers they fall 102, 35, 8, whereas as text "8" would come
  // before "35" and "102". An id that is no number goes last, and the bare 7, being no record, is
  // dropped. The status may be text or a number.
  http.answer(listUrl(), R"([{"server_id":"8","server_name":"a","server_status":"3","server_url":"h:1"},
                            {"server_id":"102","server_name":"b","server_status":1},
                            {"server_id":"abc","server_name":"c"},
                            {"server_id":35,"server_name":"d","open_time":"2026-01-01"}, 7])");
  http.answer(noticeUrl(), R"({"content1":"hello","new":"fresh"})");
  int done = 0;
  ctx.getServerList([&] { ++done; }, 79);
  run(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ids(), (std::vector<std::string>{"102", "35", "8", "abc"}));
  EXPECT_EQ(fetcher().ServerList[2].server_status, 3);
  EXPECT_EQ(fetcher().ServerList[2].server_url, "h:1");
  EXPECT_EQ(fetcher().ServerList[1].open_time, "2026-01-01");
  EXPECT_EQ(fetcher().NoticeArray.at("content1"), "hello");
  EXPECT_EQ(fetcher().NoticeArray.at("new"), "fresh");
}

// The notice and the list are under way together; the fetch ends once both came,
// and a list that cannot be had drops the notice's request with it.
TEST_F(GetServerListTest, TheNoticeAndTheListGoTogetherAndTheFetchWaitsForBoth) {
  http.answer(listUrl(), R"([{"server_id":1}])");
  int done = 0;
  ctx.getServerList([&] { ++done; }, 79);
  // Both requests go out inside the call itself, before any time has passed.
  EXPECT_EQ(http.pending(), 2u);
  run(0.1);
  EXPECT_EQ(ids(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(done, 0) << "the notice is still under way";
  http.answer(noticeUrl(), R"({"content1":"late"})");
  run(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(fetcher().NoticeArray.at("content1"), "late");

  // The second fetch has no list to get and its notice is unanswered. Nothing may stay pending,
  // and done keeps the 1 of the first fetch.
  http.answer(listUrl(), std::nullopt);
  ctx.getServerList([&] { ++done; }, 79);
  run(0.1);
  EXPECT_EQ(http.pending(), 0u);
  EXPECT_EQ(alerts().size(), 1u);
  EXPECT_EQ(done, 1);
}

TEST_F(GetServerListTest, AnswersOverTheServiceCapAreNotRead) {
  // JSON allows trailing spaces, so the padded answer would still parse. Only its length, over the
  // cap by the size of the list itself, can make it fail.
  const std::string pad(platform::kServiceAnswerBytes, ' ');
  http.answer(listUrl(), R"([{"server_id":"8","server_name":"a"}])" + pad);
  ctx.getServerList({}, 79);
  run(0.1);
  EXPECT_TRUE(fetcher().ServerList.empty());
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_EQ(alerts()[0].text, "您的网络不稳定，是否重新获取服务器列表");

  http.answer(listUrl(), R"([{"server_id":"8","server_name":"a"}])");
  // The same padding on the notice is milder: the fetch still ends, just without a notice.
  http.answer(noticeUrl(), R"({"content1":"hello"})" + pad);
  int done = 0;
  ctx.getServerList([&] { ++done; }, 79);
  run(0.1);
  EXPECT_EQ(done, 1) << "a notice that is too long is no notice";
  EXPECT_TRUE(fetcher().NoticeArray.empty());
}

TEST_F(GetServerListTest, ChannelAndTagFollowReviewModeAndTheServerSign) {
  struct Case {
    bool examine;
    int sign;
    const char* query;
  };
  // Review mode changes the channel from 11111 to 11112. A server sign of 0 adds nothing, while 5
  // adds "&tag=5" at the end.
  for (const Case& c : {Case{false, 0, "id=79&channel_id=11111&game_name=vesk_br"},
                        Case{true, 0, "id=79&channel_id=11112&game_name=vesk_br"},
                        Case{false, 5, "id=79&channel_id=11111&game_name=vesk_br&tag=5"},
                        Case{true, 5, "id=79&channel_id=11112&game_name=vesk_br&tag=5"}}) {
    SCOPED_TRACE(c.query);
    buildOf(ctx).VARNOLT_EXAMINE = c.examine;
    buildOf(ctx).VARNOLT_SERVER_SIGN = c.sign;
    ctx.getServerList({}, 79);
    // No time is run, so only the request is examined; the newest one belongs to this case.
    EXPECT_EQ(http.requests().back().url, std::string(kHost) + "/Home/Server/getServer?" + c.query);
    EXPECT_EQ(http.requests().back().timeout, std::chrono::milliseconds(5000));
  }
}

TEST_F(GetServerListTest, NoListAsksToRetryConfirmFetchesAgainAndCancelQuits) {
  // Three ways to have no list: no answer at all, an object where an array belongs, and text that
  // is not JSON.
  for (std::optional<std::string> failure : {std::optional<std::string>(), std::optional<std::string>("{}"),
                                             std::optional<std::string>("not json")}) {
    SCOPED_TRACE(failure.value_or("no answer"));
    // Alerts from the previous pass would upset the count of one below.
    recordedAlertsOf(ctx)->clear();
    http.answer(listUrl(), failure);
    int done = 0;
    ctx.getServerList([&] { ++done; }, 79);
    run(0.1);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, "您的网络不稳定，是否重新获取服务器列表");
    EXPECT_EQ(alerts()[0].title, "提  示");
    EXPECT_FALSE(alerts()[0].confirmOnly);
    EXPECT_EQ(done, 0);

    // The good answers are scripted before confirming. The callback of the original call must then
    // run once, so the retry has to keep it.
    http.answer(listUrl(), R"([{"server_id":1}])");
    http.answer(noticeUrl(), "{}");
    recordedAlertsOf(ctx)->confirmLast();
    run(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ids(), (std::vector<std::string>{"1"}));
  }
  EXPECT_FALSE(ctx.quitRequested());

  http.answer(listUrl(), std::nullopt);
  ctx.getServerList({}, 79);
  run(0.1);
  ASSERT_EQ(alerts().size(), 1u);
  // Cancel is called directly on the recorded alert. Confirming in the loop above did not ask to
  // quit, so the request can only come from here.
  alerts()[0].onCancel();
  EXPECT_TRUE(ctx.quitRequested());
}

TEST_F(GetServerListTest, AMissingNoticeKeepsTheOneBeforeAndTheFetchStillEnds) {
  // An empty array is a valid list, so no retry is asked for and the notice alone decides the
  // outcome.
  http.answerAlways(listUrl(), "[]");
  http.answer(noticeUrl(), std::nullopt);
  int done = 0;
  ctx.getServerList([&] { ++done; }, 79);
  run(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(fetcher().NoticeArray.empty());

  http.answer(noticeUrl(), R"({"content1":"first"})");
  ctx.getServerList([&] { ++done; }, 79);
  run(0.1);
  // Neither a missing answer nor an array in place of a record may wipe the stored notice.
  for (std::optional<std::string> missing :
       {std::optional<std::string>(), std::optional<std::string>("[1, 2]")}) {
    http.answer(noticeUrl(), missing);
    ctx.getServerList([&] { ++done; }, 79);
    run(0.1);
  }
  // One fetch without a notice, one with it and the two of the loop make four; each one ended.
  EXPECT_EQ(done, 4);
  EXPECT_EQ(fetcher().NoticeArray, (NoticeRecord{{"content1", "first"}}));
}

TEST_F(GetServerListTest, ALaterCallReusesTheFetcherAndCallsOnlyTheNewCallback) {
  http.answerAlways(listUrl(), R"([{"server_id":1}])");
  http.answerAlways(noticeUrl(), "{}");
  int first = 0, second = 0;
  ctx.getServerList([&] { ++first; }, 79);
  run(0.1);
  // The address is kept to show that the second call uses the same fetcher instead of making a new
  // one.
  GetServerList* fetcherBefore = serverListOf(ctx);
  ctx.getServerList([&] { ++second; }, 79);
  run(0.1);
  EXPECT_EQ(serverListOf(ctx), fetcherBefore);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  // A call while a fetch is under way replaces it: only the newest callback runs.
  ctx.getServerList([&] { ++first; }, 79);
  // Called before any time passes, while the first fetch is still open. Its callback is dropped,
  // so first stays at 1 and second goes to 2.
  ctx.getServerList([&] { ++second; }, 79);
  run(0.1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace client::testing
