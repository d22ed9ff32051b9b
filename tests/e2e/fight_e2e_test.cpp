// The client binary against the devserver: a new role logs in and sits on the
// fight tab for 60 seconds of game time. The client runs frame after frame on
// its own clock, and the devserver answers every hang-up poll at once, so the
// run waits on no wall clock (its login's waits have the margin of game time). Fights play one after another:
// the devserver answers the polls, the mid-fight dumps show the fighters with their names, bars and the fight
// log, and the main screen's coins and experience rose.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/DevserverRun.h"

namespace {

class FightEndToEndTest : public e2e::DevserverRun {
 protected:
  FightEndToEndTest() : DevserverRun("fight_e2e", "KEEP_FIGHT_E2E") {}

  std::string dumped(const std::string& file) const { return read(dir / file); }
  std::string firstText(const std::string& file, const std::string& name) const {
    std::vector<std::string> texts = shownTexts(dumped(file), name);
    return texts.empty() ? "" : texts.front();
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(FightEndToEndTest, SixtySecondsOnTheFightTabPlayFightsAndRaiseCoinsAndExperience) {
  int port = startDevserver();
  ASSERT_GT(port, 0) << "the devserver did not start";
  std::filesystem::path res = resourcesFor(port);
  constexpr int kShots = 6;  // one every 10 s: some of them catch a fight on the floor
  std::ostringstream script;
  script << onGameTime(newRoleLogin("挂机测试"))
         << "dump main-before.json\n"
         // The new player's slide-in tip may take the first tap.
         << "tap MENU_GROUP/menu/Button_2\n"
         << "wait 1\n"
         << "tap MENU_GROUP/menu/Button_2\n";
  for (int shot = 1; shot <= kShots; ++shot)
    script << "wait 10\n"
           << "screenshot fight-" << shot << ".png\n"
           << "dump fight-" << shot << ".json\n";
  script << "tap MENU_GROUP/menu/Button_1\n"
         << "wait 1\n"
         << "dump main-after.json\n"
         << "quit\n";
  int status = runClient(res, script.str(), /*realtime=*/false);
  ASSERT_TRUE(WIFEXITED(status));
  std::string log = output();
  ASSERT_EQ(WEXITSTATUS(status), 0) << log;
  stopDevserver();
  expectNoErrorLines(log);

  // The first poll of a connection is told to wait; every later one is a fight.
  std::string served = read(dir / "devserver.txt");
  EXPECT_GE(count(served, "received 20001"), 4) << served;

  // A loaded machine can hold an answer back for a few frames, so the last dump may catch a
  // fight just started: the log must show a blow and a fight's end in some dump.
  int midFight = 0;
  bool blow = false;
  bool end = false;
  for (int shot = 1; shot <= kShots; ++shot) {
    const std::string file = "fight-" + std::to_string(shot) + ".json";
    const std::string dump = dumped(file);
    blow = blow || dump.find("点伤害") != std::string::npos;
    end = end || dump.find("战斗胜利") != std::string::npos || dump.find("战斗失败") != std::string::npos;
    ASSERT_TRUE(shown(dump, "fight")) << file;
    std::vector<std::string> names = shownTexts(dump, "name");
    std::erase(names, "");
    if (names.size() >= 2 && !shownTexts(dump, "hpBar").empty()) ++midFight;
  }
  EXPECT_GE(midFight, 1) << "no dump caught the fighters on the floor";
  EXPECT_TRUE(blow) << "the fight log shows no blow";
  EXPECT_TRUE(end) << "the fight log shows no fight's end";
  expectScreenshots(
      {"fight-1.png", "fight-2.png", "fight-3.png", "fight-4.png", "fight-5.png", "fight-6.png"});

  // Coins (Text_2) and the experience bar (or the level, Text_4) rose on the main screen.
  EXPECT_GT(std::stoll(firstText("main-after.json", "Text_2")),
            std::stoll(firstText("main-before.json", "Text_2")));
  const bool levelRose = firstText("main-after.json", "Text_4") != firstText("main-before.json", "Text_4");
  EXPECT_TRUE(levelRose || std::stod(firstText("main-after.json", "LoadingBar_1")) >
                               std::stod(firstText("main-before.json", "LoadingBar_1")));
}

}  // namespace
