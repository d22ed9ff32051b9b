/*
 * Checks the guild's sub-screens: the management page, the shop, the skills, the beast tile and
 * the beast screen. The fixture enters play, opens the hall and delivers one guild record; a test
 * then opens a screen from the hall, feeds it server answers and compares the texts and the
 * messages sent. Message counts run over the whole test, so a later count includes earlier sends.
 * The management and shop tests build on their own earlier steps, and reordering these changes
 * what is expected.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/modules/guild/GuildAttView.h"
#include "client/modules/guild/GuildBossView.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildPeopleView.h"
#include "client/modules/guild/GuildSettingContentView.h"
#include "client/modules/guild/GuildSettingView.h"
#include "client/modules/guild/GuildShopView.h"
#include "client/modules/guild/GuildSkillView.h"
#include "client/modules/guild/GuildView.h"
#include "client/modules/guild/GuildViewItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "tests/client/modules/guild/SocialFixture.h"

namespace client::testing {
namespace {

class GuildScreensTest : public SocialFixture {
 protected:
  // The hall is entered before the record is delivered, so it has a view when the record arrives.
  // The numbers set here come back in the screens: guildJoinFightNum 5000 in the condition text,
  // guildShopLv 2 in the shop's level.
  void SetUp() override {
    enterPlay();
    guilds().onEnter();
    vo.guildName = "凌霄殿";
    vo.guildNotice = "旧公告";
    vo.guildJoinFightNum = 5000;
    vo.guildOwnBuild = 120;
    vo.guildMoney = 3300;
    vo.guildShopLv = 2;
    vo.guildSkillLv = 4;
    vo.guildPos = 1;
    own();
  }
  GuildController& guilds() { return GuildController::getInstance(ctx()); }
  GuildView& hall() { return *guilds().view(); }
  void own() { deliver(GuildOwnAnswer{1, vo}); }
  // ASSERT_TRUE leaves just this helper when a delivery fails; the test itself goes on with the
  // old state.
  void deliver(const auto& record) { ASSERT_TRUE(client_.deliver(platform::recordMessage(record))); }
  void confirm() { client_.tap("alertDialog/box/confirm"); }
  GuildVo vo;
};

TEST_F(GuildScreensTest, TheManagementPageSendsTheNoticeAndTheConditionAndShowsWhatTheServerKept) {
  hall().btnHandler(5);
  hall().peopleView()->onEnter();
  client_.tap(*hall().peopleView()->root()->findByPath(GuildPeopleView::kButton[3].path));
  GuildSettingView& page = *hall().peopleView()->settingView();
  EXPECT_TRUE(page.isShown());
  EXPECT_EQ(page.text(4), "战力大于 5000 才可加入");
  EXPECT_EQ(page.text(6), "旧公告");

  page.btnHandler(3);
  // The reference is used across several openings, so the page has to keep one editor object after
  // it closes.
  GuildSettingContentView& editor = *page.editor();
  auto notice = std::static_pointer_cast<engine::TextField>(
      editor.root()->findByPath(GuildSettingContentView::kNotice.path));
  EXPECT_EQ(notice->text(), "旧公告");
  notice->setText("");
  editor.confirm();
  ASSERT_EQ(client_.sent(18014).size(), 1u);
  EXPECT_EQ(client_.sent(18014)[0].fields("s")[0].asText(), "");
  EXPECT_FALSE(editor.isShown());

  page.btnHandler(2);
  editor.numberBox()->setText("12x");
  // "12x" is not stopped here but goes out as 0; the 8000 typed later follows as the second
  // message.
  editor.confirm();
  page.btnHandler(2);
  EXPECT_EQ(editor.numberBox()->text(), "12x");  // the box keeps what was typed
  editor.numberBox()->setText("8000");
  editor.confirm();
  ASSERT_EQ(client_.sent(18013).size(), 2u);
  EXPECT_EQ(client_.sent(18013)[0].fields("ic")[0].asInt(), 0);
  EXPECT_EQ(client_.sent(18013)[1].fields("ic")[0].asInt(), 8000);

  deliver(GuildConditionAnswer{1, 8000, 0});
  deliver(GuildNoticeAnswer{1, "新公告"});
  EXPECT_EQ(page.text(4), "战力大于 8000 才可加入");
  EXPECT_EQ(page.text(6), "新公告");
  EXPECT_EQ(
      std::static_pointer_cast<engine::Label>(hall().root()->findByPath(GuildView::kText[6].path))->text(),
      "新公告");
  // Floating texts show one after another, so the earlier ones are let pass and cleared before the
  // refusal's text is read.
  client_.advance(5);
  client_.clearFloatingTexts();
  // Code 35 is a refusal: its own text is shown, and the notice carried with it must not replace
  // the one held.
  deliver(GuildNoticeAnswer{35, "不该显示"});
  EXPECT_EQ(lastFloating(), "公告内容过长");
  EXPECT_EQ(page.text(6), "新公告");
}

TEST(GuildSettingContent, AConditionThatIsNotAWholeNumberSendsZero) {
  struct Case {
    const char* typed;
    int sent;
  };
  // Trailing characters spoil the whole number, so "12x" gives 0 and not 12; 99999999999 does not
  // fit a 32-bit int and gives 0 too. A minus sign is accepted, so -5 passes unchanged.
  for (const Case& c :
       {Case{"", 0}, Case{"abc", 0}, Case{"12x", 0}, Case{"99999999999", 0}, Case{"-5", -5}, Case{"42", 42}})
    EXPECT_EQ(parseFightCondition(c.typed), c.sent) << c.typed;
}

TEST_F(GuildScreensTest, TheShopGridFollowsTheStockAndOnlyTheStockAnswerSetsTheCosts) {
  hall().btnHandler(4);
  GuildShopView& shop = *hall().shopView();
  EXPECT_EQ(client_.sent(18007).size(), 1u);
  EXPECT_EQ(shop.level(), "商店等级：Lv.2");
  // Before the first stock answer no cost is known: refresh and upgrade ask nothing.
  shop.btnHandler(3);
  shop.btnHandler(4);
  EXPECT_FALSE(alertOf(ctx()).isShowing());
  deliver(GuildShopAnswer{1, 150, {{10001, 30}, {10002, 40}, {10003, 50}, {10004, 60}}, 2000, 10});
  ASSERT_EQ(shop.cells().size(), 4u);
  EXPECT_EQ(shop.text(3), "150");
  EXPECT_EQ(shop.cells()[1]->price(), "40");
  // Cells run three to a row: index 3 has column 3 % 3 = 0 and row 3 / 3 = 1, while index 2 is the
  // last of the first row.
  EXPECT_FLOAT_EQ(shop.cells()[3]->root()->position().x, 0);
  EXPECT_FLOAT_EQ(shop.cells()[3]->root()->position().y, -GuildShopView::kRowGap);
  EXPECT_FLOAT_EQ(shop.cells()[2]->root()->position().x, 2 * GuildShopView::kColumnGap);
  // Even with refusal code 9 the goods that came are drawn: cell 0 takes item 10005, and cell 1 is
  // hidden, not removed. The costs stay those of the stock answer, 2000 and 10.
  deliver(GuildShopRefreshAnswer{9, {{10005, 70}}});
  EXPECT_EQ(lastFloating(), "贡献不足");
  EXPECT_TRUE(shop.cells()[0]->root()->isVisible());
  EXPECT_FALSE(shop.cells()[1]->root()->isVisible());
  ASSERT_TRUE(shop.costs());
  EXPECT_EQ(shop.costs()->refresh, 10);
  shop.btnHandler(3);
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  confirm();
  EXPECT_EQ(client_.sent(18008).size(), 1u);
  shop.cells()[0]->buy();  // no confirmation
  ASSERT_EQ(client_.sent(18009).size(), 1u);
  EXPECT_EQ(client_.sent(18009)[0].fields("i")[0].asInt(), 10005);
  // A failed stock answer changes nothing it holds.
  deliver(GuildShopAnswer{2, 0, {}, 0, 0});
  EXPECT_EQ(shop.costs()->upgrade, 2000);
  EXPECT_EQ(shop.text(3), "150");
}

TEST_F(GuildScreensTest, SkillRowsNameTheNextLevelAndTheBonusesDefaultToZero) {
  hall().btnHandler(3);
  GuildSkillView& skills = *hall().skillView();
  EXPECT_EQ(client_.sent(18020).size(), 1u);
  GuildSkillAnswer answer;
  answer.skills = {{1, "破军", 1, 10, 100, 1, "提升伤害"}, {2, "金身", 3, 20, 200, 2, "提升防御"}};
  answer.academyCost = 4500;
  answer.bonuses = {{7, 30}, {12, 8}, {40, 99}};
  deliver(answer);
  ASSERT_EQ(skills.rows().size(), 2u);
  // An entry describes the next level to learn, so the present level is one less: entry level 1
  // means Lv.0 and 学习, entry level 3 means Lv.2 and 升级.
  EXPECT_EQ(skills.rows()[0]->caption(), "学习");
  EXPECT_EQ(skills.rows()[1]->caption(), "升级");
  EXPECT_EQ(skills.rows()[1]->name(), "金身 (Lv.3)(下一级)");
  EXPECT_EQ(skills.summary(1), "破军 (Lv.0)");
  EXPECT_EQ(skills.summary(2), "金身 (Lv.2)");
  EXPECT_EQ(skills.bonus(5), "30");  // damage
  EXPECT_EQ(skills.bonus(12), "8");  // toughness
  EXPECT_EQ(skills.bonus(6), "0");   // defence: none came
  EXPECT_EQ(skills.skillMoney(), 4500);
  skills.rows()[1]->askLearn();
  EXPECT_EQ(alertOf(ctx()).titleText().text(), "学习金身");
  EXPECT_EQ(alertOf(ctx()).confirmButton().titleText(), "升级");
  confirm();
  ASSERT_EQ(client_.sent(18018).size(), 1u);
  EXPECT_EQ(client_.sent(18018)[0].fields("i")[0].asInt(), 2);
}

TEST_F(GuildScreensTest, TheBeastTileShowsItsHitPointsAndItsButtonJoinsOrRanks) {
  GuildViewItem& tile = *hall().bossTile();
  GuildBossVo boss;
  boss.blood = 33;
  boss.maxBlood = 0;  // no defined percentage: an empty bar, never a division by zero
  boss.open = 0;
  boss.blessTime = 5;
  deliver(boss);
  EXPECT_FALSE(tile.root()->findByPath(GuildViewItem::kButton.path)->isVisible());
  boss.open = 1;
  boss.maxBlood = 100000;
  // 54321 of 100000 is 54.321 percent, shown without its fraction.
  boss.blood = 54321;
  deliver(boss);
  EXPECT_EQ(tile.percent(), "54%");
  EXPECT_EQ(tile.caption(), "参与");
  // With join at 0 the button sends 18033; with join at 1 it opens the ranking and sends nothing,
  // so the count is still 1 further down.
  tile.pressButton();
  EXPECT_EQ(client_.sent(18033).size(), 1u);
  boss.join = 1;
  boss.att_array = {{2, "乙", 30}, {1, "甲", 70}};
  deliver(boss);
  EXPECT_EQ(tile.caption(), "伤害排行");
  tile.pressButton();
  ASSERT_NE(tile.attView(), nullptr);
  deliver(boss);
  ASSERT_EQ(tile.attView()->rows().size(), 2u);
  EXPECT_EQ(tile.attView()->rows()[0]->column(2), "甲");
  EXPECT_EQ(tile.attView()->rows()[0]->column(3), "70%");
  tile.attView()->onExit();
  EXPECT_TRUE(tile.attView()->rows().empty());
  EXPECT_EQ(client_.sent(18033).size(), 1u);

  // The poller runs once however often the tile is entered.
  tile.onEnter();
  tile.onEnter();
  // Counted after both entries, so requests made on entering are left out. One more within 30.5
  // seconds means one timer; two timers would add two.
  const std::size_t asked = client_.sent(18030).size();
  client_.advance(30.5);
  EXPECT_EQ(client_.sent(18030).size(), asked + 1);
  tile.onExit();
  client_.advance(31);
  EXPECT_EQ(client_.sent(18030).size(), asked + 1);
}

TEST_F(GuildScreensTest, TheBeastScreenCountsItsCooldownsDownToTheReadyTexts) {
  GuildBossVo boss;
  boss.exp = 50;
  boss.maxExp = 0;
  boss.coins = 800;
  // 3725 = 1 * 3600 + 2 * 60 + 5, hence 01:02:05; two seconds later 3723 gives 01:02:03.
  boss.bossTime = 3725;
  boss.blessTime = 2;
  boss.open = 1;
  deliver(boss);
  hall().bossTile()->openBoss();
  GuildBossView& screen = *hall().bossTile()->bossView();
  deliver(boss);
  EXPECT_EQ(screen.text(3), "祈佑奖励：800");
  EXPECT_EQ(screen.text(6), "01:02:05");
  EXPECT_EQ(screen.text(5), "00:00:02");
  client_.advance(2.05);
  EXPECT_EQ(screen.text(5), "可以祈佑");
  EXPECT_EQ(screen.text(6), "01:02:03");
  screen.onEnter();
  screen.onEnter();
  EXPECT_TRUE(screen.polling());
  screen.btnHandler(2);
  EXPECT_EQ(client_.sent(18032).size(), 1u);
  // One exit has to stop the polling although the screen was entered twice.
  screen.btnHandler(1);
  EXPECT_FALSE(screen.isShown());
  EXPECT_FALSE(screen.polling());
}

}  // namespace
}  // namespace client::testing
