/*
 * Drives the purgatory towers with scripted server answers and checks what the controller stores,
 * what the screens show and which requests go out. Tower answers such as 55202 and 55211 do not
 * name their tower, so the controller ties them to the tower of an earlier request; a test
 * therefore asks, directly or by entering a tower, before it delivers. Stored tower data feeds the
 * choice, floor and gift screens, while challenge answers start a fight that plays its reports and
 * ends in a dialog. Time moves only through client.advance, so the waits are tuned to the length
 * of a report and to the countdowns.
 */
#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/purgatory/PurgatoryEvents.h"
#include "client/modules/purgatory/TowerFight.h"
#include "client/modules/purgatory/TowerGift.h"
#include "client/modules/purgatory/TowerInfo.h"
#include "client/modules/purgatory/TowerMain.h"
#include "tests/client/modules/purgatory/PurgatoryStage.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace client::testing {
namespace {

// Builds floors 1 to count in ascending order. Floors up to `passed` carry 1 in both trailing
// fields and the rest carry 0, and `passed` doubles as the star total. floorsRecord(3, 1) gives
// floors 12101 to 12103 with the first one passed and nowMaxStar 1.
TowerInfoRecord floorsRecord(int count, int passed, int remain = 0, int reset = 0) {
  TowerInfoRecord info;
  info.resetTime = reset;
  info.remainTime = static_cast<std::int16_t>(remain);
  info.maxStar = 9;
  info.nowMaxStar = static_cast<std::int8_t>(passed);
  for (int f = 1; f <= count; ++f) {
    info.floors.push_back({static_cast<std::int8_t>(f), 12100 + f, static_cast<std::int16_t>(100 + f),
                           "妖" + std::to_string(f), 2, static_cast<std::int8_t>(f <= passed ? 1 : 0),
                           static_cast<std::int8_t>(f <= passed ? 1 : 0)});
  }
  return info;
}

// A challenge answer: the result, then (unless it is 2) the count and the reports.
platform::MessageWriter challengeAnswer(int id, int result, const std::vector<FightReport>& reports) {
  // The count is taken from the vector, so the head agrees with the number of reports written
  // after it.
  TowerChallengeHead head{static_cast<std::int8_t>(result), static_cast<std::int16_t>(reports.size())};
  platform::MessageWriter w = platform::recordMessage(id, head);
  for (const FightReport& report : reports) fightreport::writeReport(w, report);
  return w;
}

class TowerTest : public PurgatoryStage {
 protected:
  void SetUp() override {
    PurgatoryStage::SetUp();
    FightController::getInstance(client.ctx()).onExit();  // no hang-up polls while the towers are tried
    // Level 300 is too low for the choice pages 4 to 6, which the choice screen test relies on
    // before it raises the level to 500.
    role().level = 300;
    purgatory().onEnter();
  }
  // The server's answer to a 55202 asked for `towerId`.
  void floorsOf(int towerId, const TowerInfoRecord& info) {
    // The request has to come first: it records which tower the next 55202 belongs to, and an
    // answer without one is dropped.
    purgatory().request55202(towerId);
    deliver(55202, info);
  }
  TowerInfo& floorScreen() { return *purgatory().towerView()->floorScreen(); }
  // Dereferences without a check, so a fight must exist. Confirming the end dialog removes it,
  // after which the pointer itself has to be tested instead.
  TowerFight& fight() { return *purgatory().towerFight(); }
};

TEST_F(TowerTest, AnswersKeepWhatTheyDoNotCarry) {
  floorsOf(2, floorsRecord(3, 1));
  purgatory().request55211(2);
  deliver(55211, TowerBossRecord{12140, "神秘妖王", 300, 1});
  // This list brings just the entry flags and the entries left. It arrives last on purpose, since
  // the floors and the boss stored before it must survive the merge.
  deliver(55201, TowerListRecord{1, {{2, 1}, {3, 0}}});
  const TowerVo& tower = purgatory().towerInfoSet.at(2);
  EXPECT_EQ(tower.isCanEnter, 1);
  ASSERT_EQ(tower.info.size(), 3u);
  // The record lists floors from 1 upwards, but they are kept top floor first, so floor 1 sits at
  // index 2.
  EXPECT_EQ((std::vector<int>{tower.info[0].id, tower.info[1].id, tower.info[2].id}),
            (std::vector<int>{3, 2, 1}));
  // The record holds no tower id; the 2 can only come from the request.
  EXPECT_EQ(tower.info[2].towerId, 2);
  EXPECT_TRUE(tower.info[2].isPass);
  EXPECT_EQ(tower.nowMaxStar, 1);
  ASSERT_TRUE(tower.bossInfo);
  EXPECT_EQ(purgatory().remainEnterNumber, 1);
  purgatory().request55211(2);
  // A boss record with id 0 means that no boss stands there, and it clears the stored one.
  deliver(55211, TowerBossRecord{0, "", 0, 0});
  EXPECT_FALSE(purgatory().towerInfoSet.at(2).bossInfo);

  deliver(55203, TowerGiftListRecord{{{1, 320101, 10, 1}, {2, 320102, 20, 0}}});
  // Gifts are merged by their first field: this list names gift 2 alone, so gift 1 keeps its state
  // while gift 2 goes from 0 to 1.
  deliver(55203, TowerGiftListRecord{{{2, 320102, 20, 1}}});
  EXPECT_EQ(purgatory().giftResult.at(1).stat, 1);
  EXPECT_EQ(purgatory().giftResult.at(2).stat, 1);
}

TEST_F(TowerTest, AnAnswerAppliesToTheTowerItWasAskedFor) {
  purgatory().request55202(2);
  purgatory().request55211(2);
  purgatory().resetTowerData();  // the entry screen opened meanwhile
  purgatory().request55202(4);
  // Two 55202 requests are open, for tower 2 and then tower 4, and the answers are matched in that
  // order. These three floors go to tower 2 although tower 4 is the current one by now; the five
  // floors below go to tower 4.
  deliver(55202, floorsRecord(3, 0));
  deliver(55211, TowerBossRecord{12140, "神秘妖王", 300, 1});
  deliver(55202, floorsRecord(5, 2));
  EXPECT_EQ(purgatory().towerInfoSet.at(2).info.size(), 3u);
  EXPECT_TRUE(purgatory().towerInfoSet.at(2).bossInfo);
  EXPECT_EQ(purgatory().towerInfoSet.at(4).info.size(), 5u);
  EXPECT_FALSE(purgatory().towerInfoSet.at(4).bossInfo);
  // An answer nobody asked for changes nothing.
  deliver(55202, floorsRecord(7, 7));
  EXPECT_EQ(purgatory().towerInfoSet.at(4).info.size(), 5u);
}

TEST_F(TowerTest, ARequestLostWithTheConnectionLeavesLaterAnswersOnTheirOwnTower) {
  purgatory().request55202(2);
  purgatory().request55211(2);
  // The reconnect has to forget the open requests. If tower 2 stayed in the queue, the first
  // answer on the new connection would be stored under it instead of under tower 4.
  modulesOf(client.ctx()).runHook(ControllerHook::Reconnected);  // both went with the old connection
  purgatory().request55202(4);
  purgatory().request55211(4);
  deliver(55202, floorsRecord(5, 2));
  deliver(55211, TowerBossRecord{12140, "神秘妖王", 300, 1});
  EXPECT_EQ(purgatory().towerInfoSet.at(4).info.size(), 5u);
  EXPECT_TRUE(purgatory().towerInfoSet.at(4).bossInfo);
  // Tower 2 may be absent or present without floors; both count as untouched.
  EXPECT_TRUE(!purgatory().towerInfoSet.contains(2) || purgatory().towerInfoSet.at(2).info.empty());
}

TEST_F(TowerTest, NoTowerRequestGoesOutWithoutATower) {
  purgatory().resetTowerData();
  const int ids[] = {55202, 55205, 55206, 55211, 55212};
  // Requests without an argument fall back on the current tower, which the reset has just removed.
  // An explicit tower 0, as in the three calls further down, counts as no tower too.
  purgatory().request55202();
  purgatory().request55205(std::nullopt, 10);
  purgatory().request55206(std::nullopt, 20);
  purgatory().request55211();
  purgatory().request55212();
  purgatory().request55203(0, 3);
  purgatory().request55207(0, 1);
  purgatory().request55209(0);
  for (int id : ids) EXPECT_EQ(sentCount(id), 0u) << id;
  EXPECT_EQ(sentCount(55203) + sentCount(55207) + sentCount(55209), 0u);
  purgatory().request55202(5);
  purgatory().request55211();  // the tower given before is current now
  ASSERT_EQ(sentCount(55211), 1u);
  EXPECT_EQ(client.sent(55211)[0].fields("c"), (platform::Fields{5}));
}

TEST_F(TowerTest, ASoloChallengePlaysItsReportsInTurnAndEndsWithTheDialog) {
  purgatory().request55207(3, 4);
  std::vector<FightReport> reports(3, fightreport::plainReport(1));
  // The first of the three reports starts at once, which leaves two. A report plays for 0.78 s and
  // a search of 2 s follows before the next one.
  ASSERT_TRUE(client.deliver(challengeAnswer(55207, 1, reports)));
  ASSERT_NE(purgatory().towerFight(), nullptr);
  EXPECT_TRUE(fight().playing());
  EXPECT_EQ(fight().reportsLeft(), 2);
  client.advance(0.8);  // one action ends at 0.78 s
  EXPECT_FALSE(fight().playing());
  EXPECT_TRUE(fight().searching());
  // The clock stands at 2.7 s here, just short of the 2.78 s at which the second report starts;
  // the next 0.1 s crosses that point.
  client.advance(1.9);
  EXPECT_EQ(fight().reportsLeft(), 2);
  client.advance(0.1);
  EXPECT_EQ(fight().reportsLeft(), 1);
  EXPECT_TRUE(fight().playing());
  EXPECT_FALSE(alertOf(client.ctx()).isShowing());
  // One more report and one more search: the third report starts at about 5.56 s and the clock
  // reads 5.58 s.
  client.advance(0.78 + 2);
  EXPECT_EQ(fight().reportsLeft(), 0);
  EXPECT_TRUE(fight().playing());
  // No search follows the last report, so the dialog is due as soon as it ends.
  client.advance(0.78 + 0.1);

  ASSERT_TRUE(alertOf(client.ctx()).isShowing());
  EXPECT_EQ(alertOf(client.ctx()).plainText().text(), "驱魔成功,请速速前往下一层!");
  EXPECT_NE(fight().logLines().back().find("驱魔成功"), std::string::npos);
  // A tap on the cover during the fight only warns; confirming refreshes the tower asked for.
  client.clearFloatingTexts();
  confirmDialog();
  ASSERT_EQ(sentCount(55202), 1u);
  EXPECT_EQ(client.sent(55202)[0].fields("c"), (platform::Fields{3}));
  // A lower bound, because the test does not pin how many 55210 requests the fight sends.
  EXPECT_GE(sentCount(55210), 1u);
  EXPECT_EQ(purgatory().towerFight(), nullptr);
  client.advance(0.1);
}

TEST_F(TowerTest, RefusedAndLostChallenges) {
  purgatory().request55208(1, 1);
  // Result 2 is a refusal: it leaves a floating text and creates no fight.
  ASSERT_TRUE(client.deliver(challengeAnswer(55208, 2, {})));
  EXPECT_EQ(purgatory().towerFight(), nullptr);
  EXPECT_EQ(lastFloating(), "数据错误!");
  purgatory().request55208(1, 1);
  // Result 0 is a lost fight, which still plays its report and differs from a win in the closing
  // dialog.
  ASSERT_TRUE(client.deliver(challengeAnswer(55208, 0, {fightreport::plainReport(1)})));
  ASSERT_NE(purgatory().towerFight(), nullptr);
  EXPECT_TRUE(fight().playing());
  ASSERT_TRUE(client.tap("MENU_GROUP/towerFight/Panel_4"));
  EXPECT_EQ(lastFloating(), "驱魔战斗尚未结束,请勿离开");
  client.advance(0.5);
  ASSERT_TRUE(alertOf(client.ctx()).isShowing());
  EXPECT_EQ(alertOf(client.ctx()).plainText().text(), "妖怪诡计多端,请提升实力后再来!");
  // A report cut short refuses the whole answer.
  purgatory().request55207(1, 1);
  platform::MessageWriter whole = challengeAnswer(55207, 1, {fightreport::plainReport(2)});
  std::vector<std::uint8_t> body = whole.body();
  // Dropping the last five bytes leaves the head intact but ends the body inside the report, so
  // the fault shows up only while the report is being read.
  body.resize(body.size() - 5);
  ASSERT_TRUE(client.deliverRaw(55207, body));
  EXPECT_EQ(fight().reportsLeft(), 0);  // the lost fight still stands, no new one
}

TEST_F(TowerTest, TheMysteryBossFight) {
  purgatory().request55202(2);
  purgatory().request55211(2);
  deliver(55211, TowerBossRecord{12140, "神秘妖王", 300, 1});
  struct Case {
    int result, goods;
    bool bossStays;
    std::string message;
  };
  // A loss keeps the boss and announces nothing, even though the answer names an item. A win
  // removes the boss, and it announces a reward only when the item id is not 0.
  const Case cases[] = {{0, 330003, true, ""}, {1, 0, false, ""}, {1, 330003, false, "获得开服庆典礼包 X 2"}};
  for (const Case& c : cases) {
    // Put back in each round, because a win in an earlier round removes the boss.
    purgatory().towerInfoSet[2].bossInfo = TowerBossVo{12140, "神秘妖王", 300, 1};
    purgatory().request55212(2);
    platform::MessageWriter w =
        platform::recordMessage(55212, TowerBossFightHead{static_cast<std::int8_t>(c.result), c.goods, 2});
    fightreport::writeReport(w, fightreport::plainReport(1));
    ASSERT_TRUE(client.deliver(w));
    // The boss is already gone when the answer arrives, before the fight has been played; the
    // reward text waits for the dialog.
    EXPECT_EQ(purgatory().towerInfoSet[2].bossInfo.has_value(), c.bossStays);
    client.advance(1);
    // Cleared after the fight and before the confirmation, so that the text checked below stems
    // from the confirmation.
    client.clearFloatingTexts();
    confirmDialog();
    client.advance(1);
    const auto& texts = client.floatingTexts();
    EXPECT_EQ(texts.empty() ? "" : texts.back(), c.message) << c.result << " " << c.goods;
  }
}

TEST_F(TowerTest, TheChoiceScreenByLevelAndTheDaysTower) {
  // One entry is left, and towers 3 and 6 are missing from the list. At level 300 pages 1 and 2
  // offer entry, page 3 shows neither mark, and pages 4 to 6 show the level notice.
  deliver(55201, TowerListRecord{1, {{1, 1}, {2, 1}, {4, 1}, {5, 1}}});
  TowerMain& choice = *purgatory().towerView();
  choice.onEnter();
  for (int t = 1; t <= 6; ++t) {
    SCOPED_TRACE(t);
    choice.updateView(t);
    EXPECT_EQ(choice.shown(TowerMain::kNeedLv), t >= 4);
    EXPECT_EQ(choice.shown(TowerMain::kEnter), t <= 2);
  }
  role().level = 500;
  choice.updateView(5);
  EXPECT_FALSE(choice.shown(TowerMain::kNeedLv));
  EXPECT_TRUE(choice.shown(TowerMain::kEnter));
  // Turning pages while an entry is left must not ask for any floors.
  EXPECT_EQ(sentCount(55202), 0u);
  // After the pick only tower 2 can be entered: any page goes straight to its floors.
  deliver(55201, TowerListRecord{0, {{1, 0}, {2, 1}, {4, 0}, {5, 0}}});
  choice.updateView(6);
  ASSERT_EQ(sentCount(55202), 1u);
  EXPECT_EQ(client.sent(55202)[0].fields("c"), (platform::Fields{2}));
  EXPECT_TRUE(floorScreen().isShown());
  EXPECT_EQ(floorScreen().text(TowerInfo::kTitle), "镇魔塔");
}

TEST_F(TowerTest, TheFloorListCentresTheLowestFloorNotPassed) {
  TowerMain& choice = *purgatory().towerView();
  // Entering a tower requests its boss and its floors by itself, which is why the two answers can
  // follow without an explicit request.
  choice.enterTower(1);
  deliver(55211, TowerBossRecord{});
  deliver(55202, floorsRecord(10, 4, 30));
  ASSERT_EQ(floorScreen().listItem().size(), 10u);
  // Top floor first: floor 5 is row 5 (index 5).
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    // Row i holds floor 10 - i, so the four passed floors 4 to 1 are rows 6 to 9.
    EXPECT_EQ(floorScreen().rowWon(i), i >= 6);
    // The 30 s wait blocks every challenge, including floor 5, whose row shows the countdown
    // instead.
    EXPECT_FALSE(floorScreen().rowCanFight(i));
  }
  EXPECT_TRUE(floorScreen().rowCounting(5));
  EXPECT_EQ(floorScreen().rowStars(9), "1");
  EXPECT_EQ(floorScreen().rowStarSprites(9), 0);
  engine::ScrollView& list = floorScreen().list();
  const engine::RectF shown = list.visibleRect();
  // Rows are 180 high and y grows upwards from the bottom of the content. The centre of row 5 lies
  // 180 * 5 + 90 = 990 below the top edge.
  const float rowCentre = list.innerContainerSize().height - 180 * 5 - 90;
  EXPECT_NEAR(shown.y + shown.height / 2, rowCentre, 1);
  client.advance(30.05);
  EXPECT_TRUE(floorScreen().rowCanFight(5));
  EXPECT_FALSE(floorScreen().rowCounting(5));

  // A fight passes floors 5 to 7: three floors light up, 5 first, and floor 8 comes next.
  purgatory().request55202(1);
  deliver(55202, floorsRecord(10, 7));
  // Found by comparing the new record with the one shown before: four floors were passed then and
  // seven now, so 5, 6 and 7 are new.
  EXPECT_EQ(floorScreen().newPassTower.size(), 3u);
  EXPECT_EQ(floorScreen().newPassTower.front().id, 5);
  // A newly passed floor gets star sprites and an empty star text, whereas a floor that was
  // already passed at the first display, like row 9 above, has the text and no sprites.
  EXPECT_EQ(floorScreen().rowStarSprites(5), 1);
  EXPECT_EQ(floorScreen().rowStars(5), "");
  EXPECT_TRUE(floorScreen().rowCanFight(2));
  EXPECT_FALSE(floorScreen().rowCanFight(5));

  // Every floor passed: the list at its top, no challenge anywhere.
  purgatory().request55202(1);
  deliver(55202, floorsRecord(10, 10));
  client.advance(1);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_FALSE(floorScreen().rowCanFight(i));
  // With y growing upwards, the list is at its top when the upper edge of the visible part meets
  // the content height.
  EXPECT_NEAR(list.visibleRect().y + list.visibleRect().height, list.innerContainerSize().height, 1);
}

TEST_F(TowerTest, TheResetCountdownRestartsWithEachRecordAndEndsTheDayOnTheMainScreen) {
  TowerMain& choice = *purgatory().towerView();
  choice.enterTower(1);
  deliver(55211, TowerBossRecord{});
  deliver(55202, floorsRecord(3, 0, 0, 100));
  client.advance(2.05);
  // Two whole seconds have gone from 100, which leaves 98, or 1 minute 38.
  EXPECT_EQ(floorScreen().text(TowerInfo::kResetTime), "00:01:38");
  purgatory().request55202(1);
  // The new record replaces the running countdown: 3 less two ticks is 1. The old 98 must not go
  // on beside it.
  deliver(55202, floorsRecord(3, 0, 0, 3));
  client.advance(2.05);
  EXPECT_EQ(floorScreen().text(TowerInfo::kResetTime), "00:00:01");
  client.advance(1);
  // The countdown has run out, which closes the floor screen. The clock label starts over at 24
  // hours one second later.
  EXPECT_FALSE(floorScreen().isShown());
  client.advance(1);
  EXPECT_EQ(floorScreen().text(TowerInfo::kResetTime), "24:00:00");
  // Logout stops it.
  client.reset();
  // Read after the logout, so the comparison covers just the three seconds that follow; a timer
  // still running would change the text.
  const std::string stopped = floorScreen().text(TowerInfo::kResetTime);
  client.advance(3);
  EXPECT_EQ(floorScreen().text(TowerInfo::kResetTime), stopped);
}

TEST_F(TowerTest, TheSweepNeedsVipOne) {
  TowerMain& choice = *purgatory().towerView();
  choice.enterTower(1);
  role().vip_level = 0;
  ASSERT_TRUE(client.tap("UI_GROUP/towerInfo/imgReward/btnClear"));
  // The level is checked on the client, so the refusal costs no 55209 request.
  EXPECT_EQ(lastFloating(), "VIP1开启扫荡功能！");
  EXPECT_EQ(sentCount(55209), 0u);
  role().vip_level = 1;
  ASSERT_TRUE(client.tap("UI_GROUP/towerInfo/imgReward/btnClear"));
  ASSERT_EQ(sentCount(55209), 1u);
  // Entering the tower has already sent a 55202, so the test looks for one more than before.
  const std::size_t asked = sentCount(55202);
  deliver(55209, PurgatoryResultRecord{1});
  EXPECT_EQ(sentCount(55202), asked + 1);
  // The server's code 3 gives the same text as the client's own check at level 0.
  const std::pair<int, std::string> refusals[] = {{2, "已达到当前最高扫荡层数!"}, {3, "VIP1开启扫荡功能！"}};
  for (const auto& [code, text] : refusals) {
    purgatory().request55209(1);
    deliver(55209, PurgatoryResultRecord{static_cast<std::int8_t>(code)});
    EXPECT_EQ(lastFloating(), text);
  }
}

TEST_F(TowerTest, TheFloorsEventCarriesTheTowerItsRecordAndWhetherASweepCameBefore) {
  std::vector<TowerUpdate> updates;
  // Declared after the vector that the handler captures by reference, so it is destroyed before
  // that vector.
  EventBinding binding =
      globalEventsOf(client.ctx()).bind(GlobalEventType::UPDATE_TOWERINFO, [&](const TowerUpdate& update) {
        updates.push_back(update);
      });
  floorsOf(2, floorsRecord(3, 1));
  purgatory().request55209(2);
  deliver(55209, PurgatoryResultRecord{1});  // asks the boss and the floors again
  // The boss answer raises no floors event: three events are expected for the three 55202 answers.
  // Coming before the floors, it is already part of the tower that the next event carries.
  deliver(55211, TowerBossRecord{12140, "神秘妖王", 300, 1});
  deliver(55202, floorsRecord(3, 3));
  floorsOf(2, floorsRecord(3, 3));
  ASSERT_EQ(updates.size(), 3u);
  EXPECT_EQ(updates[0].towerId, 2);
  EXPECT_EQ(updates[0].tower.info.size(), 3u);
  EXPECT_EQ(updates[0].tower.nowMaxStar, 1);
  EXPECT_FALSE(updates[0].clean);
  // The mark of a sweep lasts for one floors event: the second event has it and the third, from an
  // ordinary request, does not.
  EXPECT_TRUE(updates[1].clean);
  EXPECT_EQ(updates[1].tower.nowMaxStar, 3);
  ASSERT_TRUE(updates[1].tower.bossInfo);
  EXPECT_FALSE(updates[2].clean);
}

TEST_F(TowerTest, GiftRowsShowTheirOwnGiftOnly) {
  TowerMain& choice = *purgatory().towerView();
  choice.enterTower(1);
  deliver(55211, TowerBossRecord{});
  deliver(55202, floorsRecord(3, 2));
  // The first field is the gift's type and picks its row: type 1 goes to row 0 and type 2 to row
  // 1. State 1 can be claimed, 0 cannot yet, and 2 is claimed.
  deliver(55203, TowerGiftListRecord{{{1, 300003, 10, 1}, {2, 320102, 20, 0}}});
  TowerGift& gifts = *purgatory().giftView();
  ASSERT_TRUE(gifts.isShown());
  // The total of 2 comes from the floors record, not from the gift list.
  EXPECT_EQ(gifts.title(), "当前累计星数:2");
  ASSERT_EQ(gifts.shownRows(), 2u);
  EXPECT_EQ(gifts.cellGoods(0), 300003);  // in the item cell
  EXPECT_EQ(gifts.cellGoods(1), 320102);
  // Job 2 sees the entries for any job and its own, not those of jobs 1 and 3.
  const std::string contents = gifts.rowText(0);
  EXPECT_NE(contents.find(configOf(client.ctx()).Goods().name(150504)), std::string::npos);
  EXPECT_EQ(contents.find(configOf(client.ctx()).Goods().name(150104)), std::string::npos);
  EXPECT_EQ(contents.find(configOf(client.ctx()).Goods().name(150304)), std::string::npos);
  EXPECT_TRUE(gifts.claimShown(0));
  EXPECT_EQ(gifts.signImage(1), TowerGift::kNotClaimable);

  gifts.tapClaim(0);
  ASSERT_EQ(sentCount(55205), 1u);
  // The claim names tower 1 and the 10 from the row's gift record.
  EXPECT_EQ(client.sent(55205)[0].fields("cc"), (platform::Fields{1, 10}));
  deliver(55205, PurgatoryResultRecord{1});
  ASSERT_EQ(sentCount(55203), 1u);
  // A successful claim changes no row by itself; it asks for the gifts again, and the row follows
  // when that list arrives.
  EXPECT_EQ(client.sent(55203)[0].fields("cc"), (platform::Fields{1, 1}));
  deliver(55203, TowerGiftListRecord{{{1, 300003, 10, 2}}});
  EXPECT_FALSE(gifts.claimShown(0));
  EXPECT_EQ(gifts.signImage(0), TowerGift::kClaimed);
  EXPECT_EQ(gifts.signImage(1), TowerGift::kNotClaimable);

  // The first row now holds a gift the tables do not know: nothing of the last gift stays.
  deliver(55203, TowerGiftListRecord{{{1, 999999, 10, 0}}});
  EXPECT_EQ(gifts.rowText(0), "|");
  EXPECT_EQ(gifts.cellGoods(0), 0);
  // A list of type 2 alone shows no row.
  purgatory().giftResult.clear();
  deliver(55203, TowerGiftListRecord{{{2, 320102, 20, 1}}});
  EXPECT_EQ(gifts.shownRows(), 0u);
  deliver(55205, PurgatoryResultRecord{0});
  EXPECT_EQ(lastFloating(), "领取失败");
}

}  // namespace
}  // namespace client::testing
