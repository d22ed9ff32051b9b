// The client binary against the devserver, driven by a script from the login
// to the main screen: every tab of the bottom menu in turn, the character
// screen, the rankings and a ranked player's popup. The devserver sees the
// login fan-out and the main screen's requests in their order; the client's
// console has no error line.

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

namespace fs = std::filesystem;

class RoleEndToEndTest : public e2e::DevserverRun {
 protected:
  RoleEndToEndTest() : DevserverRun("role_e2e", "KEEP_ROLE_E2E") {}
};

TEST_F(RoleEndToEndTest, LogInReachTheMainScreenOpenEveryTabTheCharacterScreenAndTheRankings) {
  int port = startDevserver(31000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string menu = "MENU_GROUP/menu/";
  std::ostringstream script;
  // The first menu entry showed the login notice, which has not been seen on this device.
  script << newRoleLogin("主城测试", "wait 1\ndump notice.json\n") << "screenshot mainui.png\n"
         << "dump mainui.json\n";
  for (int tab : {2, 3, 4, 5, 6, 1}) script << "tap " << menu << "Button_" << tab << "\nwait 1\n";
  script << "tap " << menu << "Button_3\n"
         << "wait 1\n"
         << "screenshot figure.png\n"
         << "dump figure.json\n"
         << "tap " << menu << "Button_1\n"
         << "wait 1\n"
         << "tap UI_GROUP/mainUI/Button_10\n"
         << "wait 1.5\n"
         << "screenshot rank.png\n"
         << "dump rank.json\n"
         << "tap UI_GROUP/rankMain/Panel_1/ScrollView_1/innerContainer/rankMainItem[1]/Layer/Button_1\n"
         << "wait 1.5\n"
         << "tap UI_UP_GROUP/arenaRank/Panel_1/ScrollView_1/innerContainer/arenaRankItem[2]/Panel_1\n"
         << "wait 1.5\n"
         << "screenshot other.png\n"
         << "dump other.json\n"
         << "tap UI_UP_GROUP/othersInfo/Panel_bg/Button_close\n"
         << "tap UI_UP_GROUP/arenaRank/Panel_1/Button_1\n"
         << "tap " << menu << "Button_1\n"
         << "wait 1\n"
         // The demo world offered a common red packet with the guild answer.
         << "tap " << menu << "nodeRedPacket/btnCommRedPacket\n"
         << "wait 1\n"
         << "tap UI_UP_GROUP/redPacketMain/Panel_main/Button_open\n"
         << "wait 3\n"
         << "screenshot packet.png\n"
         << "dump packet.json\n"
         << "quit\n";
  int status = runClient(res, script.str());
  ASSERT_TRUE(WIFEXITED(status));
  std::string log = output();
  ASSERT_EQ(WEXITSTATUS(status), 0) << log;

  stopDevserver();
  std::string served = read(dir / "devserver.txt");
  expectReceivedInOrder(
      served, {13001, 15001, 15001, 13010, 18004, 22001, 28000, 17000, 41000, 55210, 14000, 37000}, log);
  expectReceivedInOrder(served, {30030, 30070, 30120, 30150, 30160, 30000, 30090, 31000, 38008, 38100, 18004},
                        log);
  expectReceivedInOrder(served, {23001, 23002, 13004, 64151}, log);
  expectNoErrorLines(log);

  // The notice window shows the devserver's notice lines.
  std::string notice = read(dir / "notice.json");
  EXPECT_TRUE(shown(notice, "loginNotice"));
  EXPECT_NE(notice.find("本地演示服务器公告"), std::string::npos);
  std::string main = read(dir / "mainui.json");
  for (const char* label : {"战 斗", "竞技场", "Lv.1"})
    EXPECT_NE(main.find(label), std::string::npos) << label;
  // Neither the login notice nor the first-open tip stays over the main screen.
  EXPECT_FALSE(shown(main, "loginNotice"));
  EXPECT_EQ(main.find("点击任意处关闭"), std::string::npos);
  std::string figure = read(dir / "figure.json");
  for (const char* label : {"战斗力：", "HP：", "力量："})
    EXPECT_NE(figure.find(label), std::string::npos) << label;
  std::string rank = read(dir / "rank.json");
  EXPECT_NE(rank.find("第一战力："), std::string::npos);
  EXPECT_NE(read(dir / "other.json").find("othersInfo"), std::string::npos);
  EXPECT_NE(read(dir / "packet.json").find("抢到"), std::string::npos);
  expectScreenshots({{"mainui.png", {"战 斗", "竞技场", "Lv.1"}},
                     {"figure.png", {"战斗力：", "HP："}},
                     {"rank.png", {"第一战力："}},
                     "other.png",
                     {"packet.png", {"抢到"}}});
}

}  // namespace
