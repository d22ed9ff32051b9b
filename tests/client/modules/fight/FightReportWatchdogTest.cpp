/*
 * Checks the watchdog of the fight report request 20001. After seven seconds without an answer it
 * sends the request once more, and after another seven it drops the connection, which leads to the
 * reconnect question. fight.times is 2 after the resend and back to 1 once the connection is
 * dropped or an answer has come.
 */
#include <gtest/gtest.h>

#include "client/core/ClientHarness.h"
#include "client/core/ports/AlertService.h"
#include "client/modules/fight/FightController.h"

namespace client::testing {
namespace {

int reportRequests(ClientHarness& client) { return client.server().count(20001); }

TEST(FightReportWatchdogTest, AnUnansweredPollIsSentAgainAfterSevenSecondsThenTheConnectionDrops) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  auto& fight = FightController::getInstance(client.ctx());

  fight.request20001();
  client.advance(6.9);
  EXPECT_EQ(reportRequests(client), 1);
  client.advance(0.2);
  EXPECT_EQ(reportRequests(client), 2);
  EXPECT_EQ(fight.times, 2);
  EXPECT_TRUE(client.net().is_game_connected);

  // 14.1 s in all, past the second limit at 14 s: no third request goes out.
  client.advance(7);
  EXPECT_EQ(reportRequests(client), 2);
  EXPECT_EQ(fight.times, 1);
  // Not a manual close: the reconnect question follows.
  ASSERT_TRUE(client.pumpUntil([&] { return !client.alerts().shown().empty(); }));
  EXPECT_EQ(client.alerts().shown().back().text, "您已经断开连接，是否重连？");
}

TEST(FightReportWatchdogTest, ASecondPollRestartsTheOneWatchdog) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  auto& fight = FightController::getInstance(client.ctx());

  // Polls go out at 0 s and 3 s, so the limits are 10 s and then 17 s. The checks fall at 7.1 s
  // with no resend, 10.1 s with one, and 17.2 s with the drop.
  fight.request20001();
  client.advance(3);
  fight.request20001();
  client.advance(4.1);  // the first poll's seven seconds are over: its watchdog is gone
  EXPECT_EQ(reportRequests(client), 2);
  client.advance(3);  // the second poll's watchdog sends once
  EXPECT_EQ(reportRequests(client), 3);
  EXPECT_EQ(fight.times, 2);
  client.advance(7.1);
  EXPECT_EQ(reportRequests(client), 3);
  EXPECT_EQ(fight.times, 1);
  ASSERT_TRUE(client.pumpUntil([&] { return !client.alerts().shown().empty(); }));  // the connection dropped
}

TEST(FightReportWatchdogTest, AnAnswerStandsTheWatchdogDown) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  auto& fight = FightController::getInstance(client.ctx());

  fight.request20001();
  client.advance(7.1);
  // The answer comes after the resend on purpose, so that the counter has something to reset.
  ASSERT_EQ(fight.times, 2);
  platform::MessageWriter report(20001);
  report.writeFmt("c", {0});
  ASSERT_TRUE(client.deliver(report));
  EXPECT_EQ(fight.times, 1);

  // Long enough for both limits to pass, had the watchdog still been running.
  client.advance(20);
  EXPECT_EQ(reportRequests(client), 2);
  EXPECT_TRUE(client.net().is_game_connected);
  EXPECT_TRUE(client.alerts().shown().empty());
}

}  // namespace
}  // namespace client::testing
