/*
 * Tests the guild controller and its hall by delivering the own guild record in its two forms:
 * code 1 with a guild and code 2 for none. The hall then shows either the guild, with its donation
 * and member windows, or the list of guilds to join. Joining, creating, donating and demoting go
 * out after a confirmation, and the role's money follows the totals the answers report. Setup just
 * enters play, so a test that needs the hall calls onEnter itself before using hall().
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/guild/GuildBuildView.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildListView.h"
#include "client/modules/guild/GuildOperateView.h"
#include "client/modules/guild/GuildPeopleView.h"
#include "client/modules/guild/GuildView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "tests/client/modules/guild/SocialFixture.h"

namespace client::testing {
namespace {

// The default is a leader's record, post 1, with 1200 of 3000 experience and no open sign-in; the
// arguments vary the values the hall computes with or announces.
GuildVo guild(int exp = 1200, int need = 3000, int sign = 0) {
  GuildVo vo;
  vo.guildId = 88;
  vo.guildLv = 3;
  vo.guildName = "凌霄殿";
  vo.guildPeopleNum = 6;
  vo.guildPeopleMax = 35;
  vo.guildExp = exp;
  vo.guildUpgradeNeedExp = need;
  vo.guildNotice = "每晚八点";
  vo.guildPos = 1;
  vo.guildDailySign = static_cast<std::int8_t>(sign);
  return vo;
}

// Server 3 and platform 12 are shared by these members, so rows differ in id, post and fight
// value. Post 1 is the leader, 2 a vice leader and 3 a plain member.
GuildPeopleVo member(int id, int pos, int fight) {
  GuildPeopleVo m;
  m.peopleId = id;
  m.server_id = 3;
  m.plat_id = 12;
  m.peopleName = "成员" + std::to_string(id);
  m.peoplePos = static_cast<std::int8_t>(pos);
  m.peopleFightNum = fight;
  m.job = 1;
  return m;
}

class GuildTest : public SocialFixture {
 protected:
  void SetUp() override { enterPlay(); }
  GuildController& guilds() { return GuildController::getInstance(ctx()); }
  GuildView& hall() { return *guilds().view(); }
  void own(const GuildOwnAnswer& answer) { ASSERT_TRUE(client_.deliver(platform::recordMessage(answer))); }
  void own(const GuildVo& vo) { own(GuildOwnAnswer{1, vo}); }
  template <class T>
  std::shared_ptr<T> hallChild(const ChildRef& ref) {
    // The cast is unchecked, so T must fit the node found; a null node stays a null pointer.
    return std::static_pointer_cast<T>(hall().root()->findByPath(ref.path));
  }
  // The tap's result is dropped, so a missing alert shows up in the sent counts checked
  // afterwards.
  void confirm() { client_.tap("alertDialog/box/confirm"); }
};

TEST_F(GuildTest, NoGuildClearsTheRecordSoTheNextRoleRecordKeepsNoName) {
  own(guild());
  EXPECT_EQ(role().model.mainRole->guild_name, "凌霄殿");
  int views = 0;
  EventBinding counting = guilds().guildDispatcher.bind(GuildEventType::GUILD_VIEW, [&views] { ++views; });
  const std::size_t lists = client_.sent(18000).size();
  client_.clearFloatingTexts();
  own(GuildOwnAnswer{2, {}});
  EXPECT_EQ(views, 0);
  EXPECT_EQ(client_.sent(18000).size(), lists + 1);
  EXPECT_FALSE(guilds().model.guildVo);
  // The old guild name had been written into mainRole; once the guild is gone, a fresh role record
  // must not bring it back.
  deliverRole(roleRecord());
  EXPECT_EQ(role().model.mainRole->guild_name, "");
  // A failure code shows its text and reads no record.
  ASSERT_TRUE(client_.deliver(18004, "c", {5}));
  EXPECT_EQ(lastFloating(), "金币不足");
  EXPECT_FALSE(guilds().model.guildVo);
  EXPECT_EQ(views, 0);
}

TEST_F(GuildTest, EveryGuildRecordAsksTheBeastAndAnOpenSignInIsAnnounced) {
  int signs = 0;
  EventBinding counting = globalEventsOf(ctx()).bind(GlobalEventType::GUILD_SIGN_NEW, [&signs] { ++signs; });
  own(guild(0, 1, 1));
  own(guild(0, 1, 1));
  own(guild(0, 1, 0));
  // Two of the three records have the sign flag set, while each of the three asks 18030, the
  // repeated one included.
  EXPECT_EQ(signs, 2);
  EXPECT_EQ(client_.sent(18030).size(), 3u);
}

TEST_F(GuildTest, TheHallDrawsTheGuildAndPressesTheRememberedButtonOnce) {
  // Button 2 is remembered until the first record arrives and is then pressed, which opens the
  // donation window. The second record must not press it again.
  guilds().onEnter(2);
  own(guild(1200, 3000, 1));
  EXPECT_TRUE(hallChild<engine::Node>(GuildView::kHall)->isVisible());
  EXPECT_EQ(hallChild<engine::Label>(GuildView::kText[1])->text(), "Lv.3 凌霄殿");
  EXPECT_EQ(hallChild<engine::Label>(GuildView::kText[4])->text(), "经验：1200/3000");
  // 1200 * 100 / 3000 = 40. Below, 2999 of 3000 is 99.97 percent and is cut to 99, so the bar is
  // not full before the experience is complete.
  EXPECT_FLOAT_EQ(hallChild<engine::LoadingBar>(GuildView::kExpBar)->percent(), 40);
  ASSERT_NE(hall().buildView(), nullptr);
  EXPECT_TRUE(hall().buildView()->isShown());
  hall().buildView()->onExit();
  own(guild(2999, 3000));
  EXPECT_FLOAT_EQ(hallChild<engine::LoadingBar>(GuildView::kExpBar)->percent(), 99);
  EXPECT_FALSE(hall().buildView()->isShown());
  own(guild(5, 0));  // nothing more to gather: a full bar, no division by zero
  EXPECT_FLOAT_EQ(hallChild<engine::LoadingBar>(GuildView::kExpBar)->percent(), 100);
  client_.tap(*hallChild<engine::Node>(GuildView::kButton[0]));
  EXPECT_EQ(client_.sent(18005).size(), 1u);
}

TEST_F(GuildTest, WithoutAGuildTheHallListsGuildsUntilOneIsJoined) {
  guilds().onEnter();
  own(GuildOwnAnswer{2, {}});
  GuildListAnswer list;
  for (int i = 0; i < 10; ++i) list.guilds.push_back({100 + i, 3, 12, 1, "帮" + std::to_string(i), 5, 30});
  ASSERT_TRUE(client_.deliver(platform::recordMessage(list)));
  ASSERT_NE(hall().listView(), nullptr);
  EXPECT_FALSE(hallChild<engine::Node>(GuildView::kHall)->isVisible());
  EXPECT_FLOAT_EQ(hall().listView()->list().innerContainerSize().height, 680);
  list.guilds.resize(2);
  ASSERT_TRUE(client_.deliver(platform::recordMessage(list)));
  // Ten rows took 680, or 68 each; two would need 136, but the height stops at 530.
  EXPECT_FLOAT_EQ(hall().listView()->list().innerContainerSize().height, 530);
  EXPECT_FALSE(hall().listView()->rows()[2].node->isVisible());

  client_.tap(*hall().listView()->rows()[1].node->findByPath(GuildListView::kRowJoin.path));
  confirm();
  ASSERT_EQ(client_.sent(18016).size(), 1u);
  EXPECT_EQ(client_.sent(18016)[0].fields("ihh")[0].asInt(), 101);
  ASSERT_TRUE(client_.deliver(platform::recordMessage<18016>(GuildResult{1})));
  EXPECT_EQ(client_.sent(18004).size() > 0, true);
  own(guild());
  EXPECT_EQ(hall().listView(), nullptr);
  EXPECT_TRUE(hallChild<engine::Node>(GuildView::kHall)->isVisible());
}

TEST_F(GuildTest, RefreshCoolsDownAndCreationChecksDiamondsAndTheName) {
  guilds().onEnter();
  own(GuildOwnAnswer{2, {}});
  ASSERT_TRUE(client_.deliver(platform::recordMessage(GuildListAnswer{})));
  GuildListView& pane = *hall().listView();
  pane.btnHandler(1);
  client_.advance(3.9);
  pane.btnHandler(1);
  EXPECT_EQ(client_.sent(18001).size(), 1u);
  EXPECT_EQ(lastFloating(), "刷新冷却中");
  client_.advance(0.1);
  // The cooldown is 4 seconds, 3.9 + 0.1, counted from the accepted press: the refused one in
  // between does not restart it.
  pane.btnHandler(1);
  EXPECT_EQ(client_.sent(18001).size(), 2u);

  struct Case {
    int golds;
    const char* name;
    const char* told;  // nullptr: asks for confirmation
  };
  // 300 diamonds are just enough and 299 are not, and a name with a space or without characters is
  // refused. The accepted case comes last; it closes the window and sends the single 18003.
  for (const Case& c : {Case{299, "六个字的名", "钻石不足"}, Case{300, "有 空格", "输入的帮派名不符合"},
                        Case{300, "", "输入的帮派名不符合"}, Case{300, "六字帮派名字", nullptr}}) {
    role().setGolds(c.golds);
    pane.btnHandler(3);
    pane.window()->box().setText(c.name);
    // The text of the case before is cleared, and the 0.2 seconds below let the new one appear.
    client_.clearFloatingTexts();
    pane.window()->btnHandler();
    client_.advance(0.2);
    if (c.told) {
      EXPECT_EQ(lastFloating(), c.told) << c.name;
      EXPECT_TRUE(pane.window()->isShown());
    } else {
      EXPECT_FALSE(pane.window()->isShown());
      confirm();
      ASSERT_EQ(client_.sent(18003).size(), 1u);
      EXPECT_EQ(client_.sent(18003)[0].fields("s")[0].asText(), c.name);
    }
  }
}

TEST_F(GuildTest, SignInAndDonationTakeOverTheMoneyTheServerReports) {
  own(guild());
  // The answer names 500 gained and 900 as the new total; the total is stored as it is, not added.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(GuildSignAnswer{1, 500, 900})));
  client_.advance(0.5);
  EXPECT_EQ(role().model.mainRole->coins, 900);
  const std::size_t asked = client_.sent(18004).size();
  // Code 4 is a refusal: the contribution, 77, is taken over, but the coins stay at 900 despite
  // the 1 in the answer, and the guild record is not asked for again.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(GuildDonateAnswer{4, 0, 0, 77, 1, 1})));
  EXPECT_EQ(guilds().model.ownBuild, 77);
  EXPECT_EQ(role().model.mainRole->coins, 900);
  EXPECT_EQ(client_.sent(18004).size(), asked);
  // 3000000000 exceeds the signed 32-bit maximum of 2147483647, so it is given as unsigned and
  // golds has to be wider.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(GuildDonateAnswer{1, 60, 20, 97, 880, 3000000000u})));
  EXPECT_EQ(role().model.mainRole->golds, 3000000000LL);
  EXPECT_EQ(client_.sent(18004).size(), asked + 1);
  client_.advance(2);
  const auto& shown = client_.floatingTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "获得金币x500"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "帮派资金增加+60"), shown.end());
}

TEST_F(GuildTest, TheDonationWindowShowsTheTiersAndSendsTheChosenOne) {
  guilds().onEnter();
  own(guild());
  hall().btnHandler(2);
  GuildBuildView& window = *hall().buildView();
  auto text = [&window](int i) {
    return std::static_pointer_cast<engine::Label>(
               window.root()->findByPath(GuildBuildView::kText[i - 1].path))
        ->text();
  };
  EXPECT_EQ(text(1), "捐献20000金币");
  EXPECT_EQ(text(2), "帮派资金+30，帮派经验+300");
  EXPECT_EQ(text(8), "捐献2000钻石");
  EXPECT_EQ(text(11), "(VIP3及以上玩家才能使用该功能)");
  window.btnHandler(2);
  confirm();
  ASSERT_EQ(client_.sent(18006).size(), 1u);
  EXPECT_EQ(client_.sent(18006)[0].fields("ii")[1].asInt(), 400);
}

TEST_F(GuildTest, MembersAreListedLeaderFirstThenByFightAndOnlyTheLeaderManages) {
  guilds().onEnter();
  own(guild());
  hall().btnHandler(5);
  GuildPeopleView& people = *hall().peopleView();
  ASSERT_TRUE(client_.deliver(
      platform::recordMessage(GuildPeopleAnswer{{member(1, 3, 5), member(2, 2, 1), member(3, 1, 2),
                                                 member(4, 3, 9), member(735, 2, 3), member(6, 3, 7)}})));
  std::vector<int> order;
  for (const auto& row : people.rows()) order.push_back(row.member.peopleId);
  // The leader comes first, then the vice leaders as they were sent: 2 stays before 735 despite
  // its lower fight value, 1 against 3. The plain members follow by falling value, 9, 7, 5.
  EXPECT_EQ(order, (std::vector<int>{3, 2, 735, 4, 6, 1}));
  EXPECT_TRUE(people.rows()[2].node->findByPath(GuildPeopleView::kRowSelect.path)->isVisible());
  EXPECT_FALSE(people.rows()[0].node->findByPath(GuildPeopleView::kRowSelect.path)->isVisible());

  GuildOperateView* operate = nullptr;
  // Opens the window of a row and renews operate, which shown and the checks after it read. The
  // ASSERT leaves this lambda, not the test.
  auto open = [&](std::size_t row) {
    client_.tap(*people.rows()[row].node->findByPath(GuildPeopleView::kRowPanel.path));
    operate = people.operateView();
    ASSERT_NE(operate, nullptr);
  };
  auto shown = [&](int button) {
    return operate->root()->findByPath(GuildOperateView::kButton[button - 1].path)->isVisible();
  };
  open(1);  // a vice leader, seen by the leader
  EXPECT_TRUE(shown(3));
  EXPECT_EQ(
      std::static_pointer_cast<engine::Button>(operate->root()->findByPath(GuildOperateView::kButton[4].path))
          ->titleText(),
      "降职");
  operate->btnHandler(5);
  confirm();
  ASSERT_EQ(client_.sent(18017).size(), 1u);
  // The fourth field is the new post: a vice leader, 2, goes down to 3.
  EXPECT_EQ(client_.sent(18017)[0].fields("ihhc")[3].asInt(), 3);
  open(2);  // the own row offers only closing
  EXPECT_FALSE(shown(3));
  EXPECT_TRUE(shown(2));
  GuildVo vice = guild();
  vice.guildPos = 2;
  own(vice);
  // This row is a plain member; with the own post changed from 1 to 2, button 3 is gone.
  open(3);
  EXPECT_FALSE(shown(3));
}

TEST_F(GuildTest, ABlessingTellsTheCoinsGainedAndAReadyBlessingIsAnnouncedWithTheRecord) {
  role().setCoins(1000);
  ASSERT_TRUE(client_.deliver(platform::recordMessage(GuildBlessAnswer{1, 1500})));
  // The answer holds the new total, 1500. The gain told is the difference to the 1000 held, so the
  // old amount has to be read before the total is stored.
  EXPECT_EQ(lastFloating(), "获得金币x500");
  EXPECT_EQ(role().model.mainRole->coins, 1500);
  int ready = -1;
  EventBinding heard = globalEventsOf(ctx()).bind(GlobalEventType::GUILD_BOSS_NEW,
                                                  [&ready](const GuildBossVo& boss) { ready = boss.coins; });
  GuildBossVo boss;
  boss.coins = 800;
  boss.blessTime = 10;
  ASSERT_TRUE(client_.deliver(platform::recordMessage(boss)));
  // The starting -1 stays while blessTime is above 0; the same record with 0 raises the event and
  // hands over its coins, 800.
  EXPECT_EQ(ready, -1);
  boss.blessTime = 0;
  ASSERT_TRUE(client_.deliver(platform::recordMessage(boss)));
  EXPECT_EQ(ready, 800);
}

}  // namespace
}  // namespace client::testing
