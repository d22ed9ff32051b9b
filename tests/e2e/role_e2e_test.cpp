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
#include "engine/render/PixelImage.h"

namespace {

namespace fs = std::filesystem;

class RoleEndToEndTest : public e2e::DevserverRun {
 protected:
  RoleEndToEndTest() : DevserverRun("role_e2e", "KEEP_ROLE_E2E") {}

  // Whether the dumped tree holds a node `name` on show.
  static bool shown(const std::string& dump, const std::string& name) {
    std::function<bool(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
      if (node.value("name", "") == name) return node.value("visible", false);
      if (!node.contains("children")) return false;
      for (const nlohmann::json& child : node["children"])
        if (find(child)) return true;
      return false;
    };
    nlohmann::json tree = nlohmann::json::parse(dump, nullptr, false);
    return !tree.is_discarded() && find(tree);
  }

  // `ids` appear in `served` in this order.
  static void expectInOrder(const std::string& served, std::initializer_list<int> ids,
                            const std::string& log) {
    std::size_t at = 0;
    for (int id : ids) {
      std::size_t found = served.find("received " + std::to_string(id), at);
      ASSERT_NE(found, std::string::npos) << id << " missing or out of order:\n"
                                          << served << "\nclient:\n"
                                          << log;
      at = found;
    }
  }
};

TEST_F(RoleEndToEndTest, LogInReachTheMainScreenOpenEveryTabTheCharacterScreenAndTheRankings) {
  int port = startDevserver(31000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string login = "UI_GROUP/loginView/";
  const std::string menu = "MENU_GROUP/menu/";
  std::ostringstream script;
  script << "wait 5\n"
         << "tap " << login << "main/selectServer\n"
         << "wait 0.5\n"
         << "tap " << login << "serverList/list/innerContainer/rows/server_2/button\n"
         << "wait 0.5\n"
         << "type " << login << "main/accountInput 主城测试\n"
         << "tap " << login << "main/login\n"
         << "wait 4\n"
         << "tap alertDialog/box/confirm\n"
         << "wait 0.5\n"
         << "tap UI_GROUP/creatRole/create\n"
         << "wait 8\n"
         // The first menu entry showed the login notice, which has not been seen on this device.
         << "dump notice.json\n"
         << "tap UI_UP_GROUP/loginNotice/Panel_1/Button_3\n"
         << "wait 0.5\n"
         // The main screen's first-open tip lies over it and goes with any tap (this one lands on the tip).
         << "tap UI_GROUP/mainUI/Image_bg\n"
         << "wait 0.5\n"
         << "screenshot mainui.png\n"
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
  expectInOrder(served, {13001, 15001, 15001, 13010, 18004, 22001, 28000, 17000, 41000, 55210, 14000, 37000},
                log);
  expectInOrder(served, {30030, 30070, 30120, 30150, 30160, 30000, 30090, 31000, 38008, 38100, 18004}, log);
  expectInOrder(served, {23001, 23002, 13004, 64151}, log);
  for (const char* error : {"missing child", "handler read", "read past", "Try to bind", "ERROR", "error"})
    EXPECT_EQ(log.find(error), std::string::npos) << error << ":\n" << log;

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
  for (const char* shot : {"mainui.png", "figure.png", "rank.png", "other.png", "packet.png"}) {
    auto image = engine::loadPixelImage((dir / shot).string());
    ASSERT_TRUE(image) << shot;
    EXPECT_EQ(image->width, 640);
  }
}

}  // namespace
