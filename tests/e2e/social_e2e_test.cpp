// Two client binaries against one devserver: both demo social accounts join
// one guild; the first speaks on the guild and world channels and donates, the
// second's chat window shows the lines and its hall the guild's new
// experience. The first also walks the guild's shop, skills, beast, war and
// management screens. Screenshots of each screen are checked for content.

#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

namespace fs = std::filesystem;

class SocialEndToEndTest : public e2e::DevserverRun {
 protected:
  SocialEndToEndTest() : DevserverRun("social_e2e", "KEEP_SOCIAL_E2E") {}

  // The steps that log the demo account `account` in with its existing role.
  static std::string demoLogin(const std::string& account) {
    std::ostringstream steps;
    steps << existingRoleLogin(account) << "wait 2\n";
    return steps.str();
  }
  // The steps that open the hall from the main screen and join the first guild listed.
  static std::string joinFirstGuild() {
    // The main screen's slide-in tip may take the first tap.
    return "tap UI_GROUP/mainUI/Button_5\nwait 1\ntap UI_GROUP/mainUI/Button_5\n"
           "waitfor "
           "UI_GROUP/guildView/listHolder/guildList/list/innerContainer/guildListItem[1]/rowPanel/joinBtn "
           "20\n"
           "tap "
           "UI_GROUP/guildView/listHolder/guildList/list/innerContainer/guildListItem[1]/rowPanel/joinBtn\n"
           "waitfor alertDialog/box/confirm 10\n"
           "tap alertDialog/box/confirm\n"
           "waitfor UI_GROUP/guildView/hallPanel/Button_1 20\n"
           "wait 1\n";
  }
  // Runs `first` in folder a/ and `second` in b/ at once; true when both ended well.
  bool runTwoClients(const fs::path& res, const std::string& first, const std::string& second) {
    std::string command;
    for (const auto& [name, script] : {std::pair{"a", first}, std::pair{"b", second}}) {
      fs::create_directories(dir / name);
      std::ofstream(dir / name / "script.txt") << script;
      command += "(cd '" + (dir / name).string() + "' && SDL_VIDEODRIVER=offscreen '" + client.string() +
                 "' --offscreen --realtime --data-dir data --res-dir '" + res.string() +
                 "' --script script.txt > output.txt 2>&1; echo $? > status.txt) & ";
    }
    command += "wait";
    std::system(command.c_str());
    return read(dir / "a" / "status.txt") == "0\n" && read(dir / "b" / "status.txt") == "0\n";
  }
};

TEST_F(SocialEndToEndTest, TwoPlayersOfOneGuildSeeEachOthersLinesAndDonation) {
  int port = startDevserver();
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string hall = "UI_GROUP/guildView/hallPanel/";
  const std::string chat = "UI_GROUP/chatView/chatPanel/";
  const std::string toMain = "tap MENU_GROUP/menu/Button_1\nwait 1\n";
  std::ostringstream first;
  first << demoLogin("social1") << "wait 12\n"  // the second player joins first
        << joinFirstGuild() << "screenshot hall.png\ndump hall.json\n"
        << "tap " << hall << "Button_4\nwait 1.5\nscreenshot shop.png\ndump shop.json\n"
        << "tap UI_UP_GROUP/guildShop/Button_1\nwait 0.5\n"
        << "tap " << hall << "Button_3\nwait 1.5\nscreenshot skills.png\ndump skills.json\n"
        << "tap UI_UP_GROUP/guildSkill/Button_4\nwait 0.5\n"
        << "tap " << hall << "tileList/innerContainer/guildViewItem/Image_1\nwait 1.5\n"
        << "screenshot beast.png\ndump beast.json\n"
        << "tap UI_UP_GROUP/guildBoss/Panel_1/Button_1\nwait 0.5\n"
        << "tap " << hall << "Button_5\nwait 1.5\n"
        << "tap UI_UP_GROUP/guildPerson/Button_4\nwait 1\nscreenshot setting.png\ndump setting.json\n"
        << "tap UI_UP_GROUP/guildSetting/Button_1\nwait 0.3\n"
        << "tap UI_UP_GROUP/guildPerson/Button_1\nwait 0.3\n"
        << "tap " << hall << "Button_2\nwait 1\n"
        << "tap UI_UP_GROUP/guildBuild/Button_1\nwait 0.5\ntap alertDialog/box/confirm\nwait 1.5\n"
        << "tap UI_UP_GROUP/guildBuild/Button_4\nwait 0.5\n"
        << toMain << "tap UI_GROUP/mainUI/Button_8\nwait 1\n"
        << "tap " << chat << "guildTab\nwait 0.5\n"
        << "type " << chat << "boxHolder/chatBox 帮派见面\ntap " << chat << "sendBtn\nwait 6.5\n"
        << "tap " << chat << "worldTab\nwait 0.5\n"
        << "type " << chat << "boxHolder/chatBox 世界你好\ntap " << chat << "sendBtn\nwait 1\n"
        << "screenshot chat_a.png\ndump chat_a.json\n"
        << toMain << "tap UI_GROUP/mainUI/Button_5\nwait 2\n"
        << "tap " << hall << "Button_6\nwait 2\nscreenshot war.png\ndump war.json\n"
        << "wait 40\nquit\n";
  std::ostringstream second;
  second << demoLogin("social2") << joinFirstGuild() << "dump hall_before.json\n"
         << "wait 75\n"  // the first player speaks and donates meanwhile
         << toMain << "tap UI_GROUP/mainUI/Button_5\nwait 2\nscreenshot hall_b.png\ndump hall_b.json\n"
         << toMain << "tap UI_GROUP/mainUI/Button_8\nwait 1\n"
         << "tap " << chat << "guildTab\nwait 1\nscreenshot chat_b.png\ndump chat_b.json\n"
         << "tap " << chat << "worldTab\nwait 1\ndump chat_b_world.json\n"
         << "quit\n";
  const bool ended = runTwoClients(res, first.str(), second.str());
  const std::string logA = read(dir / "a" / "output.txt"), logB = read(dir / "b" / "output.txt");
  ASSERT_TRUE(ended) << "first:\n" << logA << "\nsecond:\n" << logB;
  stopDevserver();
  expectNoErrorLines(logA);
  expectNoErrorLines(logB);

  const auto a = [this](const char* file) { return (fs::path("a") / file).string(); };
  EXPECT_TRUE(showsText(read(dir / "b" / "chat_b.json"), "帮派见面"));
  EXPECT_TRUE(showsText(read(dir / "b" / "chat_b_world.json"), "世界你好"));
  // The world's older lines carry their age, measured against the client's wall clock.
  EXPECT_TRUE(showsText(read(dir / "b" / "chat_b_world.json"), "[2小时前]"));
  EXPECT_TRUE(showsText(read(dir / "b" / "chat_b_world.json"), "分钟前]"));
  // The donation's guild experience shows on the other player's hall.
  const std::vector<std::string> before = shownTexts(read(dir / "b" / "hall_before.json"), "Text_5");
  const std::vector<std::string> after = shownTexts(read(dir / "b" / "hall_b.json"), "Text_5");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_NE(before, after);
  expectScreenshots({{a("hall.png").c_str(), {"凌霄殿"}},
                     {a("shop.png").c_str(), {"帮派商店", "商店等级"}},
                     {a("skills.png").c_str(), {"技能学院等级", "破军"}},
                     {a("beast.png").c_str(), {"帮派神兽", "祈佑奖励"}},
                     {a("setting.png").c_str(), {"帮派管理", "入会条件"}},
                     {a("chat_a.png").c_str(), {"世界你好"}},
                     {a("war.png").c_str(), {"半决赛", "凌霄殿"}},
                     {"b/chat_b.png", {"帮派见面"}},
                     {"b/hall_b.png", {"凌霄殿"}}});
}

}  // namespace
