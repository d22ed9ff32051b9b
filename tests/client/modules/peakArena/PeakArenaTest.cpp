// The peak arena: its open state and question, the automatic challenge, the floor push, the screen,
// the ranking and the fight log.

#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/chat/ChatEvents.h"
#include "client/modules/peakArena/PeakArenaController.h"
#include "client/modules/peakArena/PeakArenaEvents.h"
#include "client/modules/peakArena/PeakArenaRank.h"
#include "client/modules/peakArena/PeakArenaResultFightView.h"
#include "client/modules/peakArena/PeakArenaView.h"
#include "client/modules/peakArena/PeakArenaWords.h"
#include "client/utils/RichLabel.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/client/modules/peakArena/ArenaStage.h"
#include "tools/fightreport/SampleReports.h"

namespace client::testing {
namespace {

// A floor row for one player. The fixed 12 matches the third number the tests pass to startFight,
// next to the role id and the server.
PeakFloorRow floorRow(int roleId, int serverId, const std::string& name) {
  return {0, roleId, static_cast<std::int16_t>(serverId), 12, 0, 50, 1, 1000, 20, name, ""};
}

class PeakArenaTest : public ArenaStage {
 protected:
  PeakArenaController& peak() { return PeakArenaController::getInstance(client.ctx()); }
  PeakArenaView& view() { return *peak().view(); }
  // Opens the arena in the order it needs: the open state first, then the screen, then the floor
  // answer that fills the screen and the model.
  void openWith(std::vector<PeakFloorRow> rows, int floor = 2) {
    deliver(38008, PeakArenaStateRecord{3600});
    peak().onEnter();
    deliver(38001, PeakFloorRecord{static_cast<std::int8_t>(floor), 120, 200, std::move(rows)});
  }
};

TEST_F(PeakArenaTest, TheOpenStateFiresItsEventAndAsksToJoinFromTheSecondAnswerOn) {
  // Declared before the bindings and so destroyed after them; the handler keeps a reference to
  // this vector.
  std::vector<PeakArenaOpen> fired;
  EventBindings bindings;
  bindings += globalEventsOf(client.ctx())
                  .bind(GlobalEventType::PEAK_ARENA_IS_OPEN,
                        [&fired](const PeakArenaOpen& open) { fired.push_back(open); });
  // The first answer fires its event but raises no question; that starts with the second.
  deliver(38008, PeakArenaStateRecord{600});
  EXPECT_FALSE(alertOf(client.ctx()).isShowing());
  deliver(38008, PeakArenaStateRecord{590});
  ASSERT_TRUE(alertOf(client.ctx()).isShowing());
  EXPECT_EQ(alertOf(client.ctx()).plainText().text(), "跨服巅峰争霸赛已经开启，是否加入？");
  EXPECT_EQ(alertOf(client.ctx()).titleText().text(), "提  示");
  client.tap(alertOf(client.ctx()).confirmButton());
  ASSERT_NE(peak().view(), nullptr);
  EXPECT_TRUE(view().isShown());

  // No seconds left means closed: the screen hides, and the event goes out with open set to false.
  deliver(38008, PeakArenaStateRecord{0});
  EXPECT_FALSE(view().isShown());
  // One event for each answer, with or without a question.
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_TRUE(fired[0].open);
  EXPECT_EQ(fired[1].seconds, 590);
  EXPECT_FALSE(fired[2].open);

  peak().onEnter();  // closed: the ranking instead
  EXPECT_FALSE(view().isShown());
  ASSERT_NE(peak().rankView(), nullptr);
  EXPECT_EQ(sentCount(38003), 1u);
}

TEST_F(PeakArenaTest, TheAutomaticChallengePicksAnotherPlayerEvery75Seconds) {
  // The own role, 735 on server 3, stands first in the list, so a choice that did not skip it
  // would be noticed.
  openWith({floorRow(735, 3, "张三"), floorRow(9, 400, "李四")});
  client.advance(74);
  EXPECT_EQ(sentCount(38002), 0u);
  const std::size_t asked = sentCount(38001);
  // 75.5 seconds in total, just past the first tick.
  client.advance(1.5);
  ASSERT_EQ(sentCount(38002), 1u);
  EXPECT_EQ(client.sent(38002)[0].fields("ihh")[0].asInt(), 9);
  // The tick that sends the challenge also asks for the floor again.
  EXPECT_EQ(sentCount(38001), asked + 1);
  // its report is dropped: no replay interrupts the player
  ASSERT_TRUE(client.deliver(fightreport::reportMessage(fightreport::plainReport(1), 38004)));
  EXPECT_EQ(peak().fightView(), nullptr);
  EXPECT_TRUE(view().isShown());
}

TEST_F(PeakArenaTest, ATickSoonAfterAChallengeOnlyRefreshesTheModelAndAnEmptyFloorSendsNothing) {
  openWith({floorRow(9, 400, "李四")});
  client.advance(70);
  // A challenge by hand at 70 seconds. The tick at 75 comes too soon after it, so it sends no
  // challenge of its own and only asks for the floor.
  peak().startFight(9, 400, 12);
  const std::size_t asked = sentCount(38001);
  client.advance(5.5);
  EXPECT_EQ(sentCount(38002), 1u);
  EXPECT_EQ(sentCount(38001), asked + 1);

  deliver(38001, PeakFloorRecord{2, 0, 0, {floorRow(735, 3, "张三")}});  // only the own role
  // Counts messages of every id, because with no opponent on the floor the tick may send neither a
  // challenge nor a refresh.
  const std::size_t before = client.sent().size();
  client.advance(75);
  EXPECT_EQ(client.sent().size(), before);
}

TEST_F(PeakArenaTest, LogoutStopsTheAutomaticChallengeAndForgetsTheFloor) {
  openWith({floorRow(9, 400, "李四")});
  peak().onLogout();
  EXPECT_TRUE(peak().model.roleVoList.empty());
  EXPECT_FALSE(peak().scheduleRunning());
  // Would cover two ticks, at 75 and 150 seconds, if the schedule were still running.
  client.advance(200);
  EXPECT_EQ(sentCount(38002), 0u);
}

TEST_F(PeakArenaTest, AFloorPushBadgesTheLogAndNamesTheFloorByNumeralOrNumber) {
  deliver(38009, PeakFloorPush{0, 3});  // no screen yet: remembered for it
  EXPECT_TRUE(peak().isShow);
  openWith({}, 2);
  // The badge comes from the push that arrived before the screen existed.
  EXPECT_TRUE(NewSigns::getInstance(client.ctx()).has(PeakArenaView::kLogBadge));
  // Removed so that its return below can come only from the next pushes.
  NewSigns::getInstance(client.ctx()).removeNewSign(PeakArenaView::kLogBadge);

  client.clearFloatingTexts();
  // Floor 2 is the current one and 0 is no floor to announce. Neither gives a text, yet the log is
  // still badged.
  deliver(38009, PeakFloorPush{0, 2});
  deliver(38009, PeakFloorPush{0, 0});
  EXPECT_TRUE(floating(1).empty());
  EXPECT_TRUE(NewSigns::getInstance(client.ctx()).has(PeakArenaView::kLogBadge));
  deliver(38009, PeakFloorPush{0, 9});
  // 9 has no numeral in the table and is written as a number, while 7 below has one.
  EXPECT_TRUE(shows("积分升级，上升到第9层"));
  EXPECT_EQ(floorNumeral(7), "七");
  EXPECT_EQ(floorNumeral(-1), "-1");
}

TEST_F(PeakArenaTest, ServersMoreThan300ApartAreFar) {
  // The own server is 3: 303 is exactly 300 away and still near, 304 is 301 away and far.
  EXPECT_EQ(peak().isOtherPlat(303, "甲"), "303服  甲");
  EXPECT_EQ(peak().isOtherPlat(304, "甲"), "外域304服  甲");
  EXPECT_EQ(peak().getOtherServerDec(304, "甲", "Lv.5"), "外域304服  Lv.5  甲");
}

TEST_F(PeakArenaTest, TheScreenDrawsTheFloorAndCoolsDownItsPresses) {
  // The square brackets in the name would read as rich-text tags if they went into the label
  // unescaped.
  openWith({floorRow(9, 400, "李[四]"), floorRow(10, 5, "王五")});
  ASSERT_EQ(view().items().size(), 2u);
  const std::string name = view().items()[0]->nameLine->labelString();
  EXPECT_NE(name.find("外域400服"), std::string::npos);
  EXPECT_EQ(name.find("李[四]"), std::string::npos);  // escaped
  // where the floor's picture is missing, its look names the floor
  EXPECT_EQ(view().root()->findByPath("titleIcon")->artLook(), engine::captionLook("巅峰之塔二层"));
  deliver(38001, PeakFloorRecord{2, 0, 0, {floorRow(9, 400, "李四")}});
  // Rows are reused: a shorter list hides the surplus node and keeps the item.
  EXPECT_FALSE(view().items()[1]->node->isVisible());
  deliver(38001, PeakFloorRecord{2, 0, 0, {}});
  EXPECT_TRUE(view().root()->findByPath("markLbl")->isVisible());
  // Brings both rows back for the presses below.
  deliver(38001, PeakFloorRecord{2, 0, 0, {floorRow(9, 400, "李四"), floorRow(10, 5, "王五")}});

  engine::Node& panel2 = *view().root()->findByPath("panel2");
  const std::size_t asked = sentCount(38001);
  client.clearFloatingTexts();
  tapChild(panel2, "refreshBtn");
  // The second press falls within the cooldown, so it sends nothing and only shows the text.
  tapChild(panel2, "refreshBtn");
  EXPECT_EQ(sentCount(38001), asked + 1);
  EXPECT_TRUE(shows("刷新冷却中"));
  auto fight = [&](std::size_t row) { tapChild(*view().items()[row]->node, "panel/fightBtn"); };
  fight(0);
  fight(0);
  // The cooldown belongs to the row: the repeated press on row 0 is refused, while row 1 may still
  // challenge. That makes two requests from three presses.
  fight(1);
  EXPECT_EQ(sentCount(38002), 2u);
  EXPECT_TRUE(shows("冷却中"));
  client.advance(3);
  fight(0);
  EXPECT_EQ(sentCount(38002), 3u);
}

TEST_F(PeakArenaTest, TheChatBadgeIsBoundOnceWhileShown) {
  openWith({});
  // Enters a second time while the screen is already shown, which must not add a second chat
  // binding.
  peak().onEnter();
  EXPECT_TRUE(view().chatBound());
  globalEventsOf(client.ctx()).fire(GlobalEventType::NEW_CROSS_CHAT);
  EXPECT_TRUE(NewSigns::getInstance(client.ctx()).has(PeakArenaView::kChatBadge));
  NewSigns::getInstance(client.ctx()).removeNewSign(PeakArenaView::kChatBadge);
  // Leaving has to undo the binding completely. One left over from the double entry would set the
  // badge again at the next event.
  view().onExit();
  globalEventsOf(client.ctx()).fire(GlobalEventType::NEW_CROSS_CHAT);
  EXPECT_FALSE(NewSigns::getInstance(client.ctx()).has(PeakArenaView::kChatBadge));
}

// A ranking row whose ids and values follow from its rank. The 4 is the floor, which the level
// line spells out with its numeral.
PeakRankRow rankRow(int rank, const std::string& guild) {
  return {static_cast<std::int8_t>(rank), 100 + rank, 3, 12, 0, 40, 1, 9000, 500 - rank, 4, "玩家", guild};
}

TEST_F(PeakArenaTest, TheRankingSortsByRankAndBadgesTheTopThree) {
  peak().openRankView();
  // The ranks arrive as 4, 1, 3, 2, so the order checked below can come only from sorting.
  PeakRankRecord ranking{0, 0, 0, {rankRow(4, ""), rankRow(1, "<凌霄>"), rankRow(3, ""), rankRow(2, "")}};
  deliver(38003, ranking);
  PeakArenaRank& popup = *peak().rankView();
  ASSERT_EQ(popup.items().size(), 4u);
  EXPECT_EQ(popup.items()[0]->roleVo.rank, 1);
  EXPECT_TRUE(popup.items()[0]->box->isVisible());
  // Rank 4 is the first without the badge box.
  EXPECT_FALSE(popup.items()[3]->box->isVisible());
  EXPECT_NE(popup.items()[0]->nameLine->labelString().find("［<凌霄>］"), std::string::npos);
  // A row without a guild gets no brackets at all, not an empty pair.
  EXPECT_EQ(popup.items()[1]->nameLine->labelString().find("［"), std::string::npos);
  EXPECT_NE(popup.items()[0]->levelLine->labelString().find("巅峰之塔四层"), std::string::npos);
  const PeakArenaRank::Item& own = *popup.ownItem();
  // The ranking carries no place for the own role, so its line shows no picture and says it did
  // not take part.
  EXPECT_FALSE(own.picture->isVisible());
  EXPECT_NE(own.levelLine->labelString().find("未参与"), std::string::npos);
  // Four rows of 158 make 632. Three would make 474, and then the minimum of 610 would hold.
  EXPECT_EQ(popup.scroll().innerContainerSize().height, 632);  // 158 a row, 610 at least

  tapChild(*popup.root(), "panel/closeBtn");
  // Closing empties the list, so the next opening has to ask the server again.
  EXPECT_TRUE(popup.items().empty());
  peak().openRankView();
  EXPECT_EQ(sentCount(38003), 2u);
}

// A log row in which side 1 always carries the own name and role id but server 900, so name and id
// alone would pick the wrong side. Side 2 is on server 3 and becomes the own role when its id is
// 735.
PeakLogRow logRow(const std::string& key, int side2Id, int status1, int score1, int score2) {
  PeakLogRow row;
  row.key = key;
  row.name1 = "张三";  // the same name as the own role, on another server
  row.roleID1 = 735, row.serverID1 = 900, row.platID1 = 12, row.status1 = static_cast<std::int8_t>(status1);
  row.score1 = static_cast<std::int16_t>(score1);
  row.name2 = "对手";
  row.roleID2 = side2Id, row.serverID2 = 3, row.platID2 = 12,
  row.status2 = static_cast<std::int8_t>(1 - status1);
  row.score2 = static_cast<std::int16_t>(score2);
  return row;
}

TEST_F(PeakArenaTest, TheLogTellsTheOwnSideByTheRoleKeyAndReplaysARow) {
  openWith({});
  tapChild(*view().root(), "panel2/viewLogBtn");
  ASSERT_NE(peak().resultView(), nullptr);
  EXPECT_FALSE(view().isShown());
  EXPECT_EQ(sentCount(38005), 1u);
  // In row "a" side 2 is the own role, so its -15 counts and not the 30 of side 1. In row "b"
  // neither side matches on id and server together, and the score of side 1 is shown.
  deliver(38005, PeakLogRecord{{logRow("a", 735, 1, 30, -15), logRow("b", 88, 0, 0, 30)}});
  PeakArenaResultFightView& log = *peak().resultView();
  ASSERT_EQ(log.items().size(), 2u);
  EXPECT_EQ(log.viewButton(*log.items()[0]).titleText(), "战果-15");  // the role is side 2 by its key
  // Zero is written with a plus sign.
  EXPECT_EQ(log.viewButton(*log.items()[1]).titleText(), "战果+0");
  client.tap(log.viewButton(*log.items()[0]));
  // The row's key is sent as it came, and the server finds the fight by it.
  EXPECT_EQ(client.sent(38006)[0].fields("s")[0].asText(), "a");

  // An empty log hides the rows already built and shows the mark in their place.
  deliver(38005, PeakLogRecord{});
  EXPECT_FALSE(log.items()[0]->node->isVisible());
  EXPECT_TRUE(log.root()->findByPath("markLbl")->isVisible());
}

}  // namespace
}  // namespace client::testing
