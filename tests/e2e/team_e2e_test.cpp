// The client binary against the devserver on the demo account "tower": the
// main screen's sixth button opens the team-fight hub; its first card opens
// the escort map with the other players' ships, a gold escort sets out, a
// ship is robbed and the fight replays; the record and rescue lists show;
// the second card opens the team battle, the role joins a team and, once the
// preparation is over, sees the bracket. The devserver sees the requests in
// their order; the console has no error line.

#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

class TeamEndToEndTest : public e2e::DevserverRun {
 protected:
  TeamEndToEndTest() : DevserverRun("team_e2e", "KEEP_TEAM_E2E") {}
};

TEST_F(TeamEndToEndTest, TheHubOpensTheEscortAndTheTeamBattle) {
  int port = startDevserver(34000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  const std::string hub = "UI_GROUP/teamFight/Panel_1/ScrollView_1/innerContainer/";
  std::ostringstream script;
  script << existingRoleLogin("tower")
         << "wait 3\n"
         // The slide-in tip may take the first tap.
         << "tap UI_GROUP/mainUI/Button_6\n"
         << "wait 1\n"
         << "tap UI_GROUP/mainUI/Button_6\n"
         << "wait 1\n"
         << "screenshot hub.png\n"
         << "dump hub.json\n"
         << "tap " << hub << "teamFightItem[1]/Image_1\n"
         << "wait 2\n"
         << "screenshot escort.png\n"
         << "dump escort.json\n"
         << "tap UI_GROUP/escort/goldBtn\n"
         << "wait 1\n"
         << "screenshot start.png\n"
         << "tap UI_UP_GROUP/escortView/startBtn\n"
         << "wait 2\n"
         << "tap UI_GROUP/escort/ship_1\n"
         << "wait 1\n"
         << "screenshot grab.png\n"
         << "tap UI_UP_GROUP/grabView/startBtn\n"
         << "wait 2\n"
         << "screenshot replay.png\n"
         << "tap UI_UP_GROUP/grabFighting/panel/returnBtn\n"
         << "wait 1\n"
         << "tap UI_GROUP/escort/recordBtn\n"
         << "wait 1\n"
         << "screenshot records.png\n"
         << "dump records.json\n"
         << "tap UI_UP_GROUP/recordView/closeBtn\n"
         << "wait 0.5\n"
         << "tap UI_GROUP/escort/friendBtn\n"
         << "wait 1\n"
         << "screenshot rescue.png\n"
         << "tap UI_UP_GROUP/friendView/closeBtn\n"
         << "wait 0.5\n"
         << "tap MENU_GROUP/menu/Button_1\n"
         << "wait 1\n"
         << "tap UI_GROUP/mainUI/Button_6\n"
         << "wait 1\n"
         << "tap " << hub << "teamFightItem[2]/Image_1\n"
         << "wait 2\n"
         << "tap UI_GROUP/Pandemonium/#114/#113\n"
         << "wait 2\n"
         << "screenshot joined.png\n"
         << "dump joined.json\n"
         << "wait 62\n"
         << "screenshot bracket.png\n"
         << "dump bracket.json\n"
         << "quit\n";
  int status = runClient(resourcesFor(port), script.str());
  ASSERT_TRUE(WIFEXITED(status));
  std::string log = output();
  ASSERT_EQ(WEXITSTATUS(status), 0) << log;

  stopDevserver();
  std::string served = read(dir / "devserver.txt");
  expectReceivedInOrder(served, {62000, 62002, 62001, 62006, 62003, 62004, 62005, 25001, 25002, 25001}, log);
  expectNoErrorLines(log);
  for (const char* text : {"航海次数：", "/4", "金币运宝"})
    EXPECT_NE(read(dir / "escort.json").find(text), std::string::npos) << text;
  EXPECT_NE(read(dir / "records.json").find("悲剧啊"), std::string::npos);
  EXPECT_NE(read(dir / "joined.json").find("加入成功"), std::string::npos);
  EXPECT_NE(read(dir / "bracket.json").find("第1轮"), std::string::npos);
  expectScreenshots({{"hub.png", {"全天开放"}},
                     "escort.png",
                     "start.png",
                     "grab.png",
                     "replay.png",
                     "records.png",
                     "rescue.png",
                     {"joined.png", {"加入成功"}},
                     "bracket.png"});
}

}  // namespace
