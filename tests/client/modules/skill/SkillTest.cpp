/*
 * Covers the skill screen from the id arithmetic up to drawing, exchanging and merging
 * inscriptions. Learned levels and skill sets arrive as delivered records, the views redraw from
 * them, and the tests read the rows, labels and last request. The fixtures build on each other:
 * SkillTest opens the screen, SkillDrawTest goes on to the study window with a known chip count,
 * and SkillMergeTest switches that window to its merge tab. A player level has to be set with
 * play() before the screen is opened, since the level decides whether it opens and how many slots
 * are usable.
 */
#include <gtest/gtest.h>

#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/skill/ChangeSkill.h"
#include "client/modules/skill/InscriptionSelectView.h"
#include "client/modules/skill/SkillController.h"
#include "client/modules/skill/SkillItem.h"
#include "client/modules/skill/SkillLearnView.h"
#include "client/modules/skill/SkillNoneItem.h"
#include "client/modules/skill/SkillStudyExchangeView.h"
#include "client/modules/skill/SkillStudyMergeView.h"
#include "client/modules/skill/SkillStudyView.h"
#include "client/modules/skill/SkillView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {
namespace {

class SkillTest : public GrowthFixture {
 protected:
  SkillController& skills() { return SkillController::getInstance(ctx()); }
  SkillView& screen() { return *skills().view(); }
  // enterFromMenu() returns true when it refuses, so false here means that the screen opened.
  // ASSERT in a helper leaves just the helper, not the calling test.
  void open() {
    ASSERT_FALSE(skills().enterFromMenu());
    client_.frame();
    dismissTip();
  }
  // The level of each entry is worked out from its id: 11102 / 1000 is 11, the last digit is 1,
  // plus one gives level 2. An id of 10101 gives level 1.
  void deliverSet(int set, std::vector<int> ids) {
    SkillSetRecord record{static_cast<std::int8_t>(set), {}};
    for (int id : ids) record.skills.push_back({id, static_cast<std::int8_t>(id / 1000 % 10 + 1)});
    deliver(record);
  }
  // The bag id 77 is what the use request must carry; the type id says which inscription it is.
  GoodsVo inscription(int typeId) {
    GoodsVo item;
    item.id = 77;
    item.type_id = typeId;
    return item;
  }
};

TEST_F(SkillTest, IdArithmeticDecodesSkillsAndInscriptionsAlike) {
  struct Case {
    int id, job, level, kind;
  };
  // The last two digits are the kind, the thousands digit is the level less one, and the ten
  // thousands digit is the job. An inscription has 500000 on top, so 534110 reads as job 3, level
  // 5, kind 10, just like skill 34110.
  for (Case c : {Case{10101, 1, 1, 1}, Case{511101, 1, 2, 1}, Case{534110, 3, 5, 10}, Case{22104, 2, 3, 4}}) {
    SkillDetail detail = SkillController::getDetailByBaseID(c.id);
    EXPECT_EQ(detail.job, c.job) << c.id;
    EXPECT_EQ(detail.level, c.level) << c.id;
    EXPECT_EQ(detail.kind, c.kind) << c.id;
  }
  EXPECT_EQ(SkillController::skillId(3, 5, 10), 34110);
  // One level up is 1000 more, with job and kind unchanged.
  EXPECT_EQ(SkillController::getNextSkill(10102), 11102);
  // The ring holds three jobs of ten kinds at level 2, ordered by job and then kind. Index 10 is
  // therefore the first inscription of job 2.
  std::vector<int> ring = SkillController::getInscription();
  ASSERT_EQ(ring.size(), 30u);
  EXPECT_EQ(ring.front(), 511101);
  EXPECT_EQ(ring[10], 521101);
  EXPECT_EQ(ring.back(), 531110);
}

TEST_F(SkillTest, LearnedLevelsDecideWhatAnInscriptionCanDo) {
  play(57);
  // Before any answer every kind counts as level 1.
  EXPECT_TRUE(skills().isCanLearn(511103));
  EXPECT_TRUE(skills().isLearned(510103));
  deliver(LearnedSkillsRecord{1, {{10101, 1}}});
  EXPECT_TRUE(client_.floatingTexts().empty());
  // Kind 2 now stands at level 2 and kind 1 still at level 1. Inscription 511101 is the next step
  // for kind 1, while 511102 brings a level already reached.
  deliver(LearnedSkillsRecord{2, {{10101, 1}, {11102, 2}}});
  EXPECT_TRUE(shown("技能升级成功"));
  EXPECT_TRUE(skills().isCanLearn(511101));
  EXPECT_TRUE(skills().isLearned(511102));
  EXPECT_FALSE(skills().isCanLearn(521101));  // another job's
  EXPECT_FALSE(skills().isLearned(521101));
}

TEST_F(SkillTest, UsingAnInscriptionRefusesAnotherJobAndAKindAtTheTopAndOtherwiseShowsBothLevels) {
  play(57);
  // Skill 14103 is kind 3 at level 5, the top level, so any inscription of that kind has nothing
  // left to raise.
  deliver(LearnedSkillsRecord{0, {{14103, 5}}});
  skills().openLearnView(inscription(521101));
  EXPECT_TRUE(shown("职业不符"));
  skills().openLearnView(inscription(511103));
  EXPECT_TRUE(shown("铭文对应的技能已升为最高级"));
  // Both refusals come before the window is made.
  EXPECT_EQ(skills().learnView(), nullptr);
  // Kind 2 is absent from the learned list and so counts as level 1: the window compares 10102
  // with 11102.
  skills().openLearnView(inscription(511102));
  ASSERT_NE(skills().learnView(), nullptr);
  EXPECT_EQ(skills().learnView()->shownSkills(), (std::array<int, 2>{10102, 11102}));
  client_.tap(childOf<engine::Button>(*skills().learnView(), SkillLearnView::kUpgrade));
  // The request names the item by its bag id, not by its type, and sending it closes the window.
  EXPECT_EQ(lastSent<UseGoodsRequest>(15004).id, 77);
  EXPECT_FALSE(skills().learnView()->isShown());
}

TEST_F(SkillTest, TheScreenBelowLevelFiveIsRefusedAndOpeningAsksBothSets) {
  play(4);
  // A true result means refused; the view must not even be created.
  EXPECT_TRUE(skills().enterFromMenu());
  EXPECT_TRUE(shown("功能5级开启"));
  EXPECT_EQ(skills().view(), nullptr);
}

TEST_F(SkillTest, ClosedSlotsNameTheirLevelsAndUpSwapsASlotWithTheOneAbove) {
  play(39);
  open();
  // Opening asks once for each of the two sets.
  EXPECT_EQ(sentOf(14001), 2u);
  deliverSet(1, {10101});
  ASSERT_NE(screen().slotItem(1, 1), nullptr);
  // Level 39 opens one slot. The next needs level 40 and the fourth level 90, which the closed
  // slots spell out.
  EXPECT_EQ(screen().openNum(), 1);
  EXPECT_EQ(screen().slotNone(1, 2)->text(), "人物等级40开启");
  EXPECT_EQ(screen().slotNone(1, 4)->text(), "人物等级90开启");
  EXPECT_FALSE(screen().slotNone(1, 2)->isOpen());
  // A delivered skill fills its slot even where the player's level has not opened it: three skills
  // are shown at level 39.
  deliverSet(1, {10101, 10102, 10103});
  EXPECT_EQ(screen().slotNone(1, 3), nullptr);
  EXPECT_FALSE(screen().slotItem(1, 1)->upButton().isVisible());  // the first slot has its marker instead
  // Moving slot 3 up sends the whole set in its new order, with 10103 now before 10102. The screen
  // then asks for the set again once the answer reports success.
  client_.tap(screen().slotItem(1, 3)->upButton());
  SaveSkillSetRequest saved = lastSent<SaveSkillSetRequest>(14002);
  EXPECT_EQ(saved.set, 1);
  ASSERT_EQ(saved.skills.size(), 3u);
  EXPECT_EQ(saved.skills[1].skill_id, 10103);
  EXPECT_EQ(saved.skills[2].skill_id, 10102);
  deliver(SkillResultRecord{1});
  EXPECT_EQ(lastSent<SkillSetRequest>(14001).set, 1);
  deliverSet(1, {10101});
  EXPECT_EQ(screen().slotItem(1, 2), nullptr);  // a shrunk set shows empty slots again
  EXPECT_NE(screen().slotNone(1, 2), nullptr);
}

TEST_F(SkillTest, TheChangeWindowTicksAtMostTheOpenSlotsAndCountsOnlyEntriesWithARow) {
  play(45);
  open();
  // 10109 is not the learned-level skill of its kind (learned 2 below): it ticks nothing and must lock
  // nothing.
  deliver(LearnedSkillsRecord{0, {{11109, 2}}});
  deliverSet(2, {10101, 10109});
  client_.tap(*screen().slotNone(2, 3)->root());  // a closed slot does nothing
  EXPECT_EQ(screen().changeView(), nullptr);
  screen().openChange(2);
  ChangeSkill& change = *screen().changeView();
  // Level 45 opens two slots. One of the two delivered skills matches a row, so one place is still
  // free.
  EXPECT_EQ(change.openNum(), 2);
  EXPECT_EQ(change.skillNum(), 1);
  const auto& rows = change.rows();
  // There is one row per kind, showing the skill at its learned level. Row 8 is kind 9 at level 2,
  // hence 11109 and not the delivered 10109.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[8]->skillId(), 11109);
  EXPECT_TRUE(rows[0]->tickBox().isSelected());
  EXPECT_TRUE(rows[1]->tickBox().isEnabled());
  client_.tap(rows[1]->tickBox());  // a second tick fills the two slots
  // At the limit the unticked rows are locked, but ticked ones stay enabled so that a choice can
  // be undone.
  EXPECT_FALSE(rows[2]->tickBox().isEnabled());
  EXPECT_TRUE(rows[1]->tickBox().isEnabled());
  client_.tap(rows[0]->tickBox());
  EXPECT_TRUE(rows[2]->tickBox().isEnabled());
  change.save();
  SaveSkillSetRequest saved = lastSent<SaveSkillSetRequest>(14002);
  EXPECT_EQ(saved.set, 2);
  // Row 0 was unticked and 10109 never had a row, which leaves 10102 alone in the saved set.
  ASSERT_EQ(saved.skills.size(), 1u);
  EXPECT_EQ(saved.skills[0].skill_id, 10102);
}

class SkillDrawTest : public SkillTest {
 protected:
  // Level 85 and an open skill screen come first, because the study window belongs to that screen.
  void SetUp() override {
    play(85);
    open();
    screen().openStudy();
    ASSERT_NE(screen().studyView(), nullptr);
    // The 40 is the chip count from which later gains are reckoned.
    deliver(InscriptionDrawRecord{1, 40, 100, 900});
  }
  SkillStudyBuyView& draw() { return *screen().studyView()->buyView(); }
  // The first item carries the three stop positions of the reels. Further items get position 1 on
  // each reel, and extra is the id of the additional gain, 0 for none.
  DrawAnswer answer(int r1, int r2, int r3, int item, std::vector<int> more = {}, int extra = 0) {
    DrawAnswer drawn;
    drawn.result = 1;
    drawn.itemList.push_back(
        {static_cast<std::int8_t>(r1), static_cast<std::int8_t>(r2), static_cast<std::int8_t>(r3), item});
    for (int id : more) drawn.itemList.push_back({1, 1, 1, id});
    drawn.extralID = extra;
    return drawn;
  }
};

TEST_F(SkillDrawTest, TheReelsStopAtTheDrawnRingPositionsAfterTwoSecondsThenTheItemFliesIn) {
  const std::size_t asked = sentOf(14003);
  deliver(answer(1, 2, 30, 512103, {512104, 512105}, 10003));
  EXPECT_EQ(sentOf(14003), asked + 1);
  EXPECT_TRUE(draw().isRun());
  // A tap during the spin is refused with a message and sends no draw request.
  client_.tap(childOf<engine::Button>(draw(), SkillStudyBuyView::kChoose1));
  EXPECT_TRUE(shown("冷却中"));
  EXPECT_EQ(sentOf(14004), 0u);
  client_.advance(2.05);
  EXPECT_EQ(draw().shownPositions(0)[0], 1);
  EXPECT_EQ(draw().shownPositions(1)[0], 2);
  EXPECT_EQ(draw().shownPositions(2)[0], 30);
  // The reel wraps round: after position 30, the last of the ring, comes position 1.
  EXPECT_EQ(draw().shownPositions(2)[1], 1);
  EXPECT_EQ(draw().flyingCopies(), 2);  // grade 3: two copies
  // The draw counts as running until the flight is over, not just until the reels stop.
  client_.advance(1.6);
  EXPECT_FALSE(draw().isRun());
  // Four gains: three items and the extra one.
  client_.advance(1);
  EXPECT_EQ(std::count_if(client_.floatingTexts().begin(), client_.floatingTexts().end(),
                          [](const std::string& t) { return t.rfind("获得：", 0) == 0; }),
            4);
}

TEST_F(SkillDrawTest, ARefusedDrawSpinsNothingAndAFirstItemWithoutCopiesStillEndsTheDraw) {
  const std::size_t asked = sentOf(14003);
  DrawAnswer refused;
  refused.result = 2;
  deliver(refused);
  EXPECT_TRUE(shown("钻石不足"));
  EXPECT_FALSE(draw().isRun());
  EXPECT_EQ(sentOf(14003), asked);
  // Neither item has copies to fly, so the end of the draw must not depend on a flight finishing.
  // The loop also shows that a second draw can follow the first.
  for (int first : {510101, 0}) {  // a grade-1 item, then an item the catalogue lacks
    deliver(answer(3, 3, 3, first));
    client_.advance(2.1);
    EXPECT_FALSE(draw().isRun()) << first;
  }
  DrawAnswer empty;
  empty.result = 1;
  // A success without items has no reel positions to stop at and must not leave the draw running.
  deliver(empty);
  EXPECT_FALSE(draw().isRun());
  screen().studyView()->close();
  EXPECT_FALSE(screen().studyView()->isShown());
}

TEST_F(SkillDrawTest, ChipsThatRiseAreToldAndAFallIsNot) {
  // From 40 to 55 is a gain of 15, and the bag, place 2, is asked for again.
  deliver(MergeAnswer{1, 0, 55});
  EXPECT_TRUE(shown("获得：15"));
  EXPECT_EQ(lastSent<ItemListRequest>(15001).location, 2);
  client_.clearFloatingTexts();
  // Dropping from 55 to 30 is silent, but the model still takes the new count.
  deliver(ExchangeAnswer{1, 30});
  EXPECT_TRUE(client_.floatingTexts().empty());
  EXPECT_EQ(skills().model.chipCount, 30);
  deliver(ExchangeAnswer{2, 0});
  EXPECT_TRUE(shown("铭文碎片不足"));
  deliver(MergeAnswer{3, 0, 0});
  EXPECT_TRUE(shown("等级错误"));
}

TEST_F(SkillDrawTest, TheExchangeTabListsTheJobsInscriptionsAndMarksTheLearnedOnes) {
  screen().studyView()->updateTab(SkillStudyView::EXCHANGE);
  SkillStudyExchangeView& exchange = *screen().studyView()->exchangeView();
  exchange.updateScrollView(3);
  ASSERT_EQ(exchange.rows().size(), 10u);
  // Grade 3 lists level 3 inscriptions: row 3 is kind 4, so 512104 stands for skill 12104. Its
  // mark appears as soon as that skill is reported learned, without reopening the tab.
  EXPECT_EQ(exchange.rows()[3].baseID, 512104);
  EXPECT_EQ(exchange.rows()[3].skillID, 12104);
  EXPECT_FALSE(exchange.rows()[3].cell->left_lv->isVisible());
  deliver(LearnedSkillsRecord{0, {{12104, 3}}});
  EXPECT_TRUE(exchange.rows()[3].cell->left_lv->isVisible());
}

class SkillMergeTest : public SkillDrawTest {
 protected:
  // The base SetUp has to run first, as it opens the study window whose tab is switched here.
  void SetUp() override {
    SkillDrawTest::SetUp();
    screen().studyView()->updateTab(SkillStudyView::MERGE);
    client_.frame();
  }
  SkillStudyMergeView& merge() { return *screen().studyView()->mergeView(); }
  // Place 2 is the bag. A count above 1 later spreads into that many single pieces.
  static GoodsRecord stack(int id, int typeId, int count) {
    GoodsRecord item;
    item.id = id;
    item.type_id = typeId;
    item.location = 2;
    item.num = count;
    return item;
  }
  std::string rate() { return childOf<engine::Label>(merge(), SkillStudyMergeView::kRate).text(); }
};

TEST_F(SkillMergeTest, TheSlotsTakeTheFirstFivePiecesOfTheGradeAndTheRateFollowsTheirNumber) {
  deliverList(2, {stack(31, 511101, 2), stack(32, 521103, 1)});
  merge().setGrade(2);
  // Two units of 511101 and one of 521103 make three pieces. Their keys run 0, 1, 2 over the
  // units, which tells apart pieces that share a bag id. Each piece adds 20 percent, hence 60.
  ASSERT_EQ(merge().mergeGoodsList().size(), 3u);
  EXPECT_EQ(merge().mergeGoodsList()[1].id, 31);  // units of one type share their bag id
  EXPECT_EQ(merge().mergeGoodsList()[2].key, 2);
  EXPECT_EQ(rate(), "成功率：60％");
  merge().merge();
  MergeRequest sent = lastSent<MergeRequest>(14005);
  ASSERT_EQ(sent.pieces.size(), 3u);
  EXPECT_EQ(sent.pieces[0].id, 31);
  EXPECT_EQ(sent.pieces[2].id, 32);
  client_.clearFloatingTexts();
  merge().setGrade(4);
  EXPECT_EQ(rate(), "成功率：0％");
  EXPECT_TRUE(shown("背包中没有该等级的铭文"));
  // Grade 5 is the top level, and there the button offers to break pieces down instead of merging
  // them.
  merge().setGrade(5);
  EXPECT_EQ(childOf<engine::Button>(merge(), SkillStudyMergeView::kMerge).titleText(), "分  解");
}

TEST_F(SkillMergeTest, ThePickerTicksTheSlottedPiecesAllowsAtMostFiveAndConfirmsTheTickedOnes) {
  // The stacks spread into 4 + 3 = 7 units of grade 3. The first five, keys 0 to 4, go into the
  // slots, and the other two stay as unticked rows.
  deliverList(2, {stack(41, 512101, 4), stack(42, 522102, 3)});
  merge().setGrade(3);
  merge().openPicker();
  InscriptionSelectView& picker = *merge().selectView();
  const auto& rows = picker.rows();
  ASSERT_EQ(rows.size(), 7u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(rows[i].isCheckBoxed()) << i;
  EXPECT_FALSE(rows[5].box->isVisible());
  picker.tick(6, true, false);  // a touch that began outside the list
  EXPECT_FALSE(rows[6].box->isSelected());
  // Removing one tick brings back the boxes that were hidden while five were ticked.
  picker.tick(0, false, true);
  EXPECT_TRUE(rows[5].box->isVisible());
  picker.tick(1, false, true);
  picker.tick(2, false, true);
  picker.confirm();
  // Rows 0 to 2 were unticked, so keys 3 and 4 remain and the rate falls to 2 x 20 percent.
  ASSERT_EQ(merge().mergeGoodsList().size(), 2u);
  EXPECT_EQ(merge().mergeGoodsList()[0].key, 3);
  EXPECT_EQ(rate(), "成功率：40％");
  EXPECT_FALSE(picker.isShown());
  // An item list of another place leaves the choice; the bag's refills from the bag.
  deliverList(1, {});
  EXPECT_EQ(merge().mergeGoodsList().size(), 2u);
  deliverList(2, {stack(41, 512101, 4), stack(42, 522102, 3)});
  EXPECT_EQ(merge().mergeGoodsList().size(), 5u);
  merge().openPicker();
  // A confirmed empty choice is kept as empty and not refilled from the bag.
  for (std::size_t i = 0; i < 5; ++i) picker.tick(i, false, true);
  picker.confirm();
  EXPECT_TRUE(merge().mergeGoodsList().empty());
  EXPECT_TRUE(shown("背包中没有该等级的铭文"));
}

TEST_F(SkillMergeTest, AMergeResultIsToldOnceTheBagListComesBack) {
  deliverList(2, {stack(31, 511101, 5)});
  merge().setGrade(2);
  // The result is held in the model until the bag's list arrives, which then announces it and
  // clears it. The refreshed stack has a count of 0 and so gives no pieces.
  deliver(MergeAnswer{1, 512101, 40});
  EXPECT_TRUE(skills().model.mergeData.has_value());
  client_.clearFloatingTexts();
  deliverList(2, {stack(31, 511101, 0)});
  EXPECT_FALSE(skills().model.mergeData.has_value());
  EXPECT_TRUE(merge().mergeGoodsList().empty());
  std::optional<config::Goods> gained = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(512101);
  ASSERT_TRUE(gained.has_value());
  EXPECT_TRUE(shown("获得：" + gained->goods_name + "x1"));
  EXPECT_EQ(childOf<engine::Label>(merge(), SkillStudyMergeView::kChips).text(), "当前碎片数：40");
}

}  // namespace
}  // namespace client::testing
