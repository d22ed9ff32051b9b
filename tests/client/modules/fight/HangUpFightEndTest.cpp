#include <gtest/gtest.h>

#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleRecords.h"
#include "tests/client/modules/role/RoleFixture.h"
#include "tests/support/TestClient.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace client::testing {
namespace {

// The end of every hang-up fight is the role's moment: a level gained meanwhile is shown (and
// the record asked again), and a map change pushed meanwhile moves the hang-up.
TEST(HangUpFightEndTest, TheRolePlaysItsLevelUpAndMovesToThePushedMapWhenAFightEnds) {
  test_support::TestClientOptions options;
  options.inGame = true;
  options.sharedWidgets = true;
  test_support::TestClient client(options);
  ASSERT_TRUE(client.deliver(platform::recordMessage(13001, roleRecord())));
  FightController& fight = FightController::getInstance(client.ctx());
  fight.onEnter();
  fight.setCopyById(100);
  for (int i = 0; i < 40 && client.sent(20001).empty(); ++i) client.advance(0.5);
  ASSERT_FALSE(client.sent(20001).empty());
  ASSERT_TRUE(client.deliver(fightreport::reportMessage(fightreport::plainReport(2))));
  ExpPushRecord gained;
  gained.level_up = 1;
  gained.level = 58;
  ASSERT_TRUE(client.deliver(platform::recordMessage(13002, gained)));
  ASSERT_TRUE(client.deliver(platform::recordMessage(13012, MapChangeRecord{1, 102})));
  const std::size_t asked = client.sent(13001).size();
  client.advance(1.2);  // mid-fight: nothing yet
  EXPECT_EQ(client.sent(13001).size(), asked);
  EXPECT_EQ(fight.view()->map_id, 100);
  client.advance(6);
  EXPECT_EQ(client.sent(13001).size(), asked + 1);
  EXPECT_EQ(fight.view()->map_id, 102);
  const std::size_t polls = client.sent(20001).size();
  for (int i = 0; i < 40 && client.sent(20001).size() == polls; ++i) client.advance(0.5);
  ASSERT_TRUE(client.deliver(fightreport::reportMessage(fightreport::plainReport(1))));
  client.advance(7);  // the next fight's end has nothing left to show
  EXPECT_EQ(client.sent(13001).size(), asked + 1);
  EXPECT_EQ(fight.view()->map_id, 102);
}

}  // namespace
}  // namespace client::testing
