/*
 * Drives the pet screens through a test client: a test starts a role at some level, delivers
 * server records, presses buttons and checks the texts, toasts and requests that result. Records
 * start from one sample pet whose fixed numbers let the expected values be worked out by hand. The
 * sub-windows are reached from the main pet screen and work on its pets, so a test that needs one
 * calls open(), delivers a pet list and then presses the button for that window. Requests are
 * often counted against an earlier count, because opening a screen or receiving an answer can send
 * requests of its own.
 */
#include <gtest/gtest.h>

#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/figure/DetailInfo.h"
#include "client/modules/pet/PetAutoEducateView.h"
#include "client/modules/pet/PetAutoResultView.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetDetailInfo.h"
#include "client/modules/pet/PetDetailLines.h"
#include "client/modules/pet/PetEducateView.h"
#include "client/modules/pet/PetItem.h"
#include "client/modules/pet/PetSelectView.h"
#include "client/modules/pet/PetSkillChange.h"
#include "client/modules/pet/PetSkillIcon.h"
#include "client/modules/pet/PetSkillView.h"
#include "client/modules/pet/PetUpStartView.h"
#include "client/modules/pet/PetUpgradeView.h"
#include "client/modules/pet/PetView.h"
#include "client/modules/skill/SkillItem.h"
#include "client/modules/skill/SkillNoneItem.h"
#include "client/utils/RichTextMarkup.h"
#include "engine/widgets/CheckBox.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {
namespace {

// Sample pet whose key is its id, an underscore, then server 3 and platform 12 run together: id 2
// gives "2_312". Properties 1 to 4 hold 100 to 400 and properties 5 to 14 hold their own index, so
// a number on the screen tells which property it came from.
PetRecord pet(int id, int fight, int fightNum = 1000, int stars = 0) {
  PetRecord record;
  record.pet_id = id;
  record.server_id = 3;
  record.plat_id = 12;
  record.pet_name = "宠" + std::to_string(id);
  record.pet_job = 1;
  record.pet_turn_lv = 30;
  record.pet_typeId = 60001;
  record.isFight = static_cast<std::int8_t>(fight);
  record.fight_num = fightNum;
  record.color = 3;
  record.start_lv = static_cast<std::int8_t>(stars);
  for (int index = 1; index <= 4; ++index) {
    record.prop_array.push_back({1, static_cast<std::int8_t>(index), 100 * index});
    // Each educated value is 50 with a limit of 80, apart from the fourth, whose limit equals its
    // value so that it reads as full.
    record.wash_array.push_back({static_cast<std::int8_t>(index), 50, index == 4 ? 50 : 80});
  }
  // Appended in index order without gaps, so property n sits at prop_array[n - 1]. The sheet test
  // relies on this when it sets property 13 through prop_array[12].
  for (int index = 5; index <= 14; ++index)
    record.prop_array.push_back({2, static_cast<std::int8_t>(index), index});
  record.educate1 = 20000;
  record.educate2 = 20;
  record.educate3 = 50;
  return record;
}

// A sheet line as it reads, and the colour of its first segment.
std::string plainLine(const std::string& markup) {
  std::string text;
  // A segment without text adds nothing, so the result holds just the readable characters and can
  // be searched for plain words.
  for (const RichSegment& segment : parseRichText(markup, {255, 255, 255})) text += segment.text.value_or("");
  return text;
}

// Adds pet shorthands to the growth fixture. Controller and screen are looked up on each call
// instead of being kept in members.
class PetTest : public GrowthFixture {
 protected:
  PetController& pets() { return PetController::getInstance(ctx()); }
  // Dereferences the controller's view, so the tests call open() before using it.
  PetView& screen() { return *pets().view(); }
  void list(std::vector<PetRecord> records) { deliver(PetListRecord{1, std::move(records)}); }
  // A failed ASSERT here leaves only this helper, not the calling test, which would then run on
  // without an open screen.
  void open() {
    ASSERT_FALSE(pets().enterFromMenu());
    client_.frame();
    dismissTip();
  }
};

// The fighting lists keep the order of the delivered list: pets 2 and 3 fight, so "2_312" comes
// first and pet 3 second.
TEST_F(PetTest, TheFirstListWithFightingPetsFillsBothListsAndAsksTheFirstOnesEquipmentOnce) {
  play(57);
  list({pet(1, 0), pet(2, 1), pet(3, 1)});
  ASSERT_EQ(pets().model.pet_fightId_list.size(), 2u);
  EXPECT_EQ(pets().model.pet_fightId_list[0], "2_312");
  EXPECT_EQ(pets().model.pet_fight_list[1].pet_id, 3);
  EXPECT_EQ(sentOf(22007), 1u);
  EXPECT_EQ(lastSent<PetKey>(22007).pet_id, 2);
  // The second list again has a fighter, yet the count stays at 1: the equipment request belongs
  // to the first such list and is not repeated on each refresh.
  list({pet(1, 0), pet(2, 1)});
  EXPECT_EQ(sentOf(22007), 1u);
  // A list without fighters must empty the fighting list rather than leave the previous fighters
  // in it.
  list({pet(1, 0)});
  EXPECT_TRUE(pets().model.pet_fight_list.empty());
}

// Covers two paths of a single pet record. An unknown pet can afterwards be found by key but does
// not join pet_list; a known one is compared with the held record, and only a change of fight
// power brings toasts.
TEST_F(PetTest, ARecordOfAnUnknownPetIsKeptSilentlyAndAKnownOnesPowerChangeIsToasted) {
  play(57);
  deliver(pet(9, 0));
  EXPECT_TRUE(client_.floatingTexts().empty());
  EXPECT_TRUE(pets().model.pet_list.empty());
  ASSERT_NE(pets().pet("9_312"), nullptr);
  PetRecord sameFight = pet(9, 0);
  // Strength goes from 100 to 105 while fight power stays at 1000. Nothing is toasted, but the
  // record still replaces the held one, which the next step depends on.
  sameFight.prop_array[0].value += 5;
  deliver(sameFight);
  EXPECT_TRUE(client_.floatingTexts().empty());
  PetRecord stronger = pet(9, 0, 1050);
  // Built from a fresh sample, so strength is 110. Against the held 105 that is +5, where a
  // comparison with the first record would give +10; fight power goes from 1000 to 1050.
  stronger.prop_array[0].value += 10;
  deliver(stronger);
  EXPECT_TRUE(shown("力量+5"));  // against the record held last
  EXPECT_TRUE(shown("战魂战力+50"));
}

TEST_F(PetTest, PotentialsAndStarBarsNeverDivideByZero) {
  PetVo vo(pet(1, 0));
  // Four potentials, one per case: between two steps, no steps at all, a step whose limit is 0,
  // and a value beyond its limit.
  vo.special_array = {{1, 150, {{200, 1}, {400, 2}}}, {2, 50, {}}, {3, 80, {{0, 1}}}, {4, 900, {{400, 1}}}};
  std::vector<PetSpecialProp> props = PetUtils::getSpecialProp(vo);
  ASSERT_EQ(props.size(), 4u);
  EXPECT_EQ(props[0].name, "力量潜能");
  // 150 is measured against the last step, 400, which gives 37.5 and is cut to 37. The first step,
  // 200, would have given 75.
  EXPECT_EQ(props[0].percent, 37);
  EXPECT_EQ(props[1].percent, 0);
  EXPECT_EQ(props[2].percent, 0);
  EXPECT_EQ(props[3].percent, 100);
  EXPECT_EQ(PetUpStartView::barPercent(30, 40), 75);
  // A bar with maximum 0 reads as empty; below, a negative value is held at 0 and 90 of 40 at 100.
  EXPECT_EQ(PetUpStartView::barPercent(30, 0), 0);
  EXPECT_EQ(PetUpStartView::barPercent(-5, 40), 0);
  EXPECT_EQ(PetUpStartView::barPercent(90, 40), 100);
}

TEST_F(PetTest, TheScreenShowsTheSelectedFighterAndTheLockedSecondSlotBelowLevelHundred) {
  play(57);
  // Counted before opening, since the list may already have been asked for on entering the game;
  // opening must add exactly one request.
  const std::size_t lists = sentOf(22001);
  open();
  EXPECT_EQ(sentOf(22001), lists + 1);
  // Before a list arrives the screen has to stand without a pet: no image in the slot and zeros
  // for the values.
  EXPECT_EQ(screen().slot(2).getPetImg(), 0);
  EXPECT_EQ(screen().valueTexts()[0], "0");
  list({pet(1, 1, 1000, 7), pet(2, 0)});
  ASSERT_TRUE(screen().info().has_value());
  EXPECT_EQ(screen().info()->pet_id, 1);
  EXPECT_EQ(screen().slot(1).starsShown(), 7);
  // Strength, agility, spirit, constitution, then damage ... ; hit points and mana last.
  std::vector<std::string> values = screen().valueTexts();
  // The display order differs from the property index: the second text is property 3 (300) and the
  // third is property 2 (200). The same goes for the later ones, where text 4 shows property 7 and
  // text 11 property 5.
  EXPECT_EQ(values[0], "100");
  EXPECT_EQ(values[1], "300");
  EXPECT_EQ(values[2], "200");
  EXPECT_EQ(values[4], "7");
  EXPECT_EQ(values[11], "5");
  // At level 57 the second slot only answers with a message, and the selection stays on the first.
  client_.tap(*screen().slot(2).root());
  EXPECT_TRUE(shown("第二战魂100级开放"));
  EXPECT_EQ(screen().select(), 1);
}

TEST_F(PetTest, AtMostTwoPetsFightAndConfirmingSendsTheSelectedKeysInCellOrder) {
  // Level 120 is above the 100 that the second fighting slot requires, so two fighters are
  // possible here.
  play(120);
  open();
  list({pet(1, 1), pet(2, 1), pet(3, 0)});
  screen().btnHandler(2);
  PetSelectView& choice = *screen().selectView();
  EXPECT_EQ(choice.selectNum(), 2);
  // Two are already chosen, so a third is refused. Pet 1 has to be tapped off before pet 3 can be
  // tapped on, which leaves 2 and 3.
  client_.tap(*choice.cell(3).root());
  EXPECT_TRUE(shown("只能出战两个战魂"));
  client_.tap(*choice.cell(1).root());
  client_.tap(*choice.cell(3).root());
  choice.confirm();
  PetFightRequest sent = lastSent<PetFightRequest>(22004);
  ASSERT_EQ(sent.pets.size(), 2u);
  EXPECT_EQ(sent.pets[0].key.pet_id, 2);
  EXPECT_EQ(sent.pets[1].key.pet_id, 3);
  const std::size_t lists = sentOf(22001);
  // A refusal toasts its reason and must not ask for the pet list again; the accepted answer
  // further down updates the fighting keys and does ask.
  deliver(PetFightAnswer{6, {}, 0});
  EXPECT_TRUE(shown("出战战魂数已达上限"));
  EXPECT_EQ(sentOf(22001), lists);
  deliver(PetFightAnswer{1, sent.pets, 2});
  EXPECT_EQ(pets().model.pet_fightId_list[1], "3_312");
  EXPECT_EQ(sentOf(22001), lists + 1);
}

TEST_F(PetTest, EducationChecksTheVipGateAsksAndShowsTheCandidatesAgainstTheKeptValues) {
  play(57);
  open();
  list({pet(1, 1)});
  screen().btnHandler(4);
  PetEducateView& educate = *screen().educateView();
  // The fourth value is 50 of 50 in the sample, so its line carries the full mark.
  EXPECT_EQ(educate.left().lines()[3].find("(满)") != std::string::npos, true);
  client_.tap(childOf<engine::CheckBox>(educate, PetEducateView::kBox2));
  EXPECT_TRUE(shown("需要VIP5才可使用高级培养"));
  // The tick on the advanced box must not stick after the refusal: the type sent later is still 1.
  EXPECT_EQ(educate.type(), 1);
  educate.btnHandler(2);
  educate.btnHandler(4);
  confirmAlert();
  PetEducateRequest sent = lastSent<PetEducateRequest>(22002);
  EXPECT_EQ(sent.pet.pet_id, 1);
  EXPECT_EQ(sent.type, 1);
  PetEducateAnswer answer;
  answer.result = 1;
  answer.pet = sent.pet;
  // New candidates against kept values of 50: 60 reads +10 and 40 reads -10. The last two are
  // unchanged.
  answer.values = {{1, 60, 0}, {2, 40, 0}, {3, 50, 0}, {4, 50, 0}};
  answer.coins = 3000;
  deliver(answer);
  // The answer carries the new total of coins, not the cost. The toast is the difference to what
  // the role held, so 3000 reads as -2000, and the total is stored in the role.
  EXPECT_TRUE(shown("金币：-2000"));
  EXPECT_EQ(role().model.mainRole->coins, 3000u);
  std::vector<std::string> right = educate.right().lines();
  ASSERT_EQ(right.size(), 4u);
  EXPECT_NE(right[0].find("(+10)"), std::string::npos);
  EXPECT_NE(right[1].find("(-10)"), std::string::npos);
  educate.btnHandler(5);
  EXPECT_EQ(lastSent<PetKey>(22008).pet_id, 1);
}

TEST_F(PetTest, StarUpFeedsOnlyOwnedStonesAndFeedingFromThePopupSendsThePetsOwnKey) {
  play(65);
  // An empty bag list comes first, so that the first feedAll finds no stones and must send
  // nothing.
  deliverList(2, {});
  open();
  list({pet(1, 1)});
  screen().btnHandler(7);
  PetUpStartView& stars = *screen().upStartView();
  EXPECT_EQ(lastSent<PetKey>(22013).pet_id, 1);
  // Experience 30 of 40 gives the bar its 75 percent, and 10 is the number of bright stars.
  deliver(PetStarRecord{{1, 3, 12}, 1200, {{5, 9}}, 10, 30, 40});
  EXPECT_EQ(stars.expText(), "30/40");
  EXPECT_EQ(stars.barShown(), 75);
  EXPECT_EQ(stars.brightStars(), 10);
  stars.feedAll();
  EXPECT_TRUE(shown("进阶丹不足"));
  EXPECT_EQ(sentOf(22014), 0u);
  GoodsRecord stone;
  stone.id = 501;
  stone.server_id = 3;
  stone.plat_id = 12;
  stone.type_id = 65002;
  stone.location = 2;
  stone.num = 4;
  // A second stack of the same type under another id. feedAll must not add it: the request names
  // item 501 with its 4 pieces.
  GoodsRecord second = stone;
  second.id = 502;
  deliverList(2, {stone, second});
  deliver(PetStarRecord{{1, 3, 12}, 1200, {}, 3, 0, 100});
  stars.feedAll();
  PetFeedRequest fed = lastSent<PetFeedRequest>(22014);
  ASSERT_EQ(fed.items.size(), 1u);  // only the first stack of a type
  EXPECT_EQ(fed.items[0].item.id, 501);
  EXPECT_EQ(fed.items[0].count, 4);
  BagController& bag = BagController::getInstance(ctx());
  // The goods popup is given the pet's key along with the stone. The request must carry that whole
  // key, and it feeds a single piece although the stack holds 4.
  bag.goodsUse().setGoodsInfo(makeGoods(stone), GoodsUse::kFeedPet, EquipPet{1, 1, 3, 12});
  bag.goodsUse().buttonHandler(2);
  fed = lastSent<PetFeedRequest>(22014);
  EXPECT_EQ(fed.pet.pet_id, 1);
  EXPECT_EQ(fed.pet.server_id, 3);
  EXPECT_EQ(fed.pet.plat_id, 12);
  ASSERT_EQ(fed.items.size(), 1u);
  EXPECT_EQ(fed.items[0].count, 1);
  const std::size_t records = sentOf(22000);
  deliver(PetFeedAnswer{1});
  // An accepted feeding asks for the pet's record again.
  EXPECT_EQ(sentOf(22000), records + 1);
}

// Drawing the rows looks up stones in a bag that has no list yet. A lookup that inserted an empty
// list for the missing location would make the bag differ from the copy taken before.
TEST_F(PetTest, StarUpRowsOfStonesTheBagDoesNotHoldLeaveTheBagsListsAsTheyWere) {
  play(65);
  open();
  list({pet(1, 1)});
  BagController& bag = BagController::getInstance(ctx());
  const auto before = bag.model.lists;
  ASSERT_EQ(before.count(GlobalConfigType::LOCATION_BAG), 0u);  // no bag list has come yet
  screen().btnHandler(7);
  deliver(PetStarRecord{{1, 3, 12}, 1200, {}, 3, 0, 100});
  EXPECT_TRUE(screen().upStartView()->isShown());
  EXPECT_EQ(bag.model.lists, before);
}

TEST_F(PetTest, TheSheetRoundsEveryBonusUpAndNeverDividesByZero) {
  // One row per bonus case: job, strength, level, physical resistance, the ratios by property
  // index, and a part of the strength line that must appear.
  struct Case {
    int job, str, lv, aDef;
    std::vector<PetRatioRow> ratios;
    std::string expected;
  } cases[] = {
      {2, 100, 50, 500, {{13, 150}, {9, 100}}, "力量：100［物抗+75 命中+50］"},
      {1, 3, 50, 500, {{9, 100}}, "命中+3 防御+0 伤害+7］"},  // 2.1 rounds up to 3
      {1, 3, 50, 500, {}, "力量：3［物抗+0 命中+0"},          // no ratio: no bonus
  };
  // A ratio is a percentage that scales the bonus: for job 2, strength 100 gives 50 at ratio 100
  // and 75 at ratio 150. Job 1 has another factor, so 3 gives 2.1. Level 50 and resistance 500 are
  // the same in each case, hence the one expected reduction of 25%.
  for (const Case& c : cases) {
    PetRecord record = pet(1, 1);
    record.pet_job = static_cast<std::int8_t>(c.job);
    record.pet_lv = static_cast<std::int16_t>(c.lv);
    record.prop_array[0].value = c.str;
    record.prop_array[12].value = c.aDef;  // index 13, physical resistance
    record.educate_prop = c.ratios;
    std::vector<std::string> lines = petDetailLines(PetVo(record));
    ASSERT_GE(lines.size(), 21u);
    EXPECT_NE(plainLine(lines[5]).find(c.expected), std::string::npos) << plainLine(lines[5]);
    EXPECT_NE(plainLine(lines[15]).find("减少25%"), std::string::npos) << plainLine(lines[15]);
  }
  PetRecord odd = pet(1, 1);
  // Level 0 together with resistance 0 must read as a reduction of 0%, not fail on the division.
  odd.pet_lv = 0;
  odd.prop_array[12].value = 0;
  odd.pet_turn = 11;
  odd.pet_name = "[fontColor=ff0000]x";
  std::vector<std::string> lines = petDetailLines(PetVo(odd));
  EXPECT_NE(plainLine(lines[15]).find("减少0%"), std::string::npos);
  EXPECT_EQ(parseRichText(lines[0], {255, 255, 255}).size(), 1u);  // the name shows as written
  EXPECT_NE(plainLine(lines[0]).find("[fontColor=ff0000]x"), std::string::npos);
}

TEST_F(PetTest, ButtonSixOpensTheSheetOnTheRoleSheetsLayoutAndClosingDropsItsLines) {
  play(57);
  open();
  screen().btnHandler(6);
  EXPECT_EQ(screen().detailInfo(), nullptr);  // no pet shown
  list({pet(1, 1)});
  screen().btnHandler(6);
  ASSERT_NE(screen().detailInfo(), nullptr);
  // The reference is kept across closing and reopening, so the checks below also require that the
  // same sheet is reused: emptied on exit, then filled to 21 lines again rather than 42.
  DetailInfo& sheet = screen().detailInfo()->sheet();
  EXPECT_TRUE(sheet.isShown());
  EXPECT_EQ(sheet.labels().size(), 21u);
  screen().detailInfo()->onExit();
  EXPECT_TRUE(sheet.labels().empty());
  screen().btnHandler(6);
  EXPECT_EQ(sheet.labels().size(), 21u);
}

TEST_F(PetTest, AptitudeListsFightersFirstShowsThePotentialsAndFollowsTheSelectedPetsRecord) {
  play(57);
  open();
  PetRecord first = pet(1, 0), fighter = pet(2, 1);
  fighter.pet_piece = 12;
  fighter.special_array = {{1, 150, {{200, 1}, {400, 2}}}, {3, 0, {}}};
  // Delivered with the fighter second, so that finding it first afterwards proves the sorting.
  list({first, fighter});
  screen().btnHandler(5);
  PetUpgradeView& aptitude = *screen().upgradeView();
  EXPECT_EQ(pets().model.pet_list[0].pet_id, 2);  // the list the choice shows next is reordered
  ASSERT_TRUE(aptitude.info().has_value());
  EXPECT_EQ(aptitude.info()->pet_id, 2);
  EXPECT_EQ(aptitude.percentText(1), "37%");
  // The second entry has no steps and reads 0%, while a row without an entry stays blank.
  EXPECT_EQ(aptitude.percentText(2), "0%");
  EXPECT_EQ(aptitude.percentText(4), "");
  EXPECT_EQ(aptitude.costText(), "需要战魂碎片：15个(拥有：12个)");  // colour 3
  aptitude.upgrade();
  EXPECT_EQ(lastSent<PetKey>(22003).pet_id, 2);
  fighter.special_array[0].current = 400;
  fighter.pet_piece = 0;
  // The open window must follow a record of the selected pet: 400 of 400 reads 100%, and the owned
  // pieces drop to 0.
  deliver(fighter);
  EXPECT_EQ(aptitude.percentText(1), "100%");
  EXPECT_EQ(aptitude.costText(), "需要战魂碎片：15个(拥有：0个)");
  aptitude.petChangeHandler(2);
  EXPECT_EQ(aptitude.info()->pet_id, 1);
  // There are just two pets, so position 3 is ignored and the selection remains on 2.
  aptitude.petChangeHandler(3);
  EXPECT_EQ(aptitude.select(), 2);
}

TEST_F(PetTest, SkillSlotsFollowTheOpenBoxesAndMovingUpSwapsWithTheSlotAbove) {
  play(57);
  open();
  PetRecord record = pet(1, 1);
  // Two boxes but one skill: slot 1 holds the skill, slot 2 is open and free, slots 3 and 4 are
  // locked and name the quality that opens them.
  record.skill_box = 2;
  record.skill_array = {{31001}};
  list({record});
  client_.tap(*screen().skillIcon(3).root());  // a locked icon ignores taps
  EXPECT_EQ(screen().skillView(), nullptr);
  screen().skillIcon(2).setPetImg(0);
  client_.tap(*screen().skillIcon(2).root());
  ASSERT_NE(screen().skillView(), nullptr);
  PetSkillView& skills = *screen().skillView();
  ASSERT_NE(skills.slotItem(1), nullptr);
  EXPECT_EQ(skills.slotItem(1)->skillId(), 31001);
  ASSERT_NE(skills.slotNone(2), nullptr);
  EXPECT_TRUE(skills.slotNone(2)->isOpen());
  EXPECT_EQ(skills.slotNone(2)->text(), "已开启，点击学习技能");
  EXPECT_EQ(skills.slotNone(3)->text(), "战魂蓝色资质开启");
  EXPECT_EQ(skills.slotNone(4)->text(), "战魂紫色资质开启");
  EXPECT_FALSE(skills.slotNone(4)->isOpen());
  record.skill_box = 4;
  record.skill_array = {{31001}, {31002}, {31003}};
  deliver(record);  // a known pet's record rebuilds the slots
  EXPECT_EQ(skills.slotNone(3), nullptr);
  // The first slot has nothing above it, so nothing is sent.
  skills.moveUp(1);
  EXPECT_EQ(sentOf(22009), 0u);
  // Slots 3 and 2 change places and the whole order is sent: 31001, 31003, 31002.
  skills.moveUp(3);
  PetSkillOrderRequest order = lastSent<PetSkillOrderRequest>(22009);
  ASSERT_EQ(order.skills.size(), 3u);
  EXPECT_EQ(order.skills[1].skill_id, 31003);
  EXPECT_EQ(order.skills[2].skill_id, 31002);
  record.skill_box = 0;
  record.skill_array.clear();
  skills.setInfo(PetVo(record));
  // With no box open, the first slot is locked as well but has no condition to name, so its text
  // is empty.
  EXPECT_EQ(skills.slotNone(1)->text(), "");
  EXPECT_FALSE(skills.slotNone(1)->isOpen());
}

TEST_F(PetTest, TheBookListIsAskedAtEveryOpeningAndLearningAsksFirstThenSendsBookAndPet) {
  play(57);
  open();
  PetRecord record = pet(1, 1);
  record.skill_box = 1;
  list({record});
  screen().openSkillView();
  PetSkillView& skills = *screen().skillView();
  skills.openLearn();
  EXPECT_EQ(sentOf(22011), 1u);
  PetSkillChange& books = *skills.changeView();
  deliver(PetBookListRecord{{{701, 3, 12, 31001}, {702, 3, 12, 31002}}});
  EXPECT_EQ(books.rowsShown(), 2u);
  EXPECT_TRUE(books.row(0).learnButton().isVisible());
  EXPECT_FALSE(books.row(0).upButton().isVisible());
  // Rows count from 0, so this is the second book, 702. The request must wait for the
  // confirmation.
  books.learn(1);
  EXPECT_EQ(sentOf(22010), 0u);
  confirmAlert();
  PetLearnRequest learned = lastSent<PetLearnRequest>(22010);
  EXPECT_EQ(learned.book.id, 702);
  EXPECT_EQ(learned.pet.pet_id, 1);
  EXPECT_FALSE(books.isShown());
  skills.openLearn();
  EXPECT_EQ(sentOf(22011), 2u);
  // An empty answer must clear the rows left from the previous opening.
  deliver(PetBookListRecord{});
  EXPECT_EQ(books.rowsShown(), 0u);
}

// An answer of the given number of tries. They alternate between a kept one with +3 and a dropped
// one with -2, starting with a kept one. The final changes, +12 and -4, are deliberately not the
// sum of the tries, so a total computed from the rows would show.
PetAutoVo autoRun(int tries) {
  PetAutoVo run;
  run.pet = {1, 3, 12};
  for (int i = 0; i < tries; ++i)
    run.result_array.push_back({{{1, i % 2 == 0 ? 3 : -2}, {3, 0}}, static_cast<std::int8_t>(i % 2 == 0)});
  run.final_array = {{1, 12, 0}, {2, -4, 0}};
  return run;
}

TEST_F(PetTest, AutomaticEducationSendsTheTickedConditionsAndReplaysTheTriesOneATick) {
  play(57);
  open();
  list({pet(1, 1)});
  screen().btnHandler(4);
  PetEducateView& manual = *screen().educateView();
  manual.btnHandler(3);
  EXPECT_FALSE(manual.isShown());
  ASSERT_NE(manual.autoView(), nullptr);
  PetAutoEducateView& automatic = *manual.autoView();
  EXPECT_EQ(automatic.type(), 1);
  EXPECT_EQ(automatic.costText(), "200000");  // 20000 a try, 10 tries
  automatic.btnHandler(4);                    // VIP 0 cannot move on to the advanced type
  EXPECT_TRUE(shown("需要VIP5才可使用高级培养"));
  EXPECT_EQ(automatic.type(), 1);
  // From 10 tries, three presses lead to 50, the count sent and replayed below.
  automatic.btnHandler(6);
  automatic.btnHandler(6);
  automatic.btnHandler(6);
  EXPECT_EQ(automatic.times(), 50);
  automatic.btnHandler(2);
  EXPECT_TRUE(shown("您还没有选择培养类型"));
  EXPECT_EQ(sentOf(22012), 0u);
  childOf<engine::CheckBox>(automatic, PetAutoEducateView::kBox1).setSelected(true);
  childOf<engine::CheckBox>(automatic, PetAutoEducateView::kBox5).setSelected(true);
  automatic.btnHandler(2);
  PetAutoEducateRequest sent = lastSent<PetAutoEducateRequest>(22012);
  EXPECT_EQ(sent.times, 50);
  // Each tick box has its place among the six flags: boxes 1 and 5 set the first and fifth.
  EXPECT_EQ(sent.flags, (std::array<std::int8_t, 6>{1, 0, 0, 0, 1, 0}));
  deliver(PetAutoEducateAnswer{1, autoRun(50)});
  ASSERT_NE(automatic.resultView(), nullptr);
  PetAutoResultView& replay = *automatic.resultView();
  EXPECT_FALSE(automatic.isShown());
  // The first try shows at once and each further one waits for a tick; 0.31 seconds is just past
  // one.
  EXPECT_EQ(replay.rowsShown(), 1u);
  EXPECT_EQ(replay.rowTexts(0), (std::vector<std::string>{"第1次培养保留", "+3", "0", "", ""}));
  client_.advance(0.31);
  EXPECT_EQ(replay.rowsShown(), 2u);
  EXPECT_EQ(replay.rowTexts(1)[0], "第2次培养放弃");
  EXPECT_EQ(replay.rowTexts(1)[1], "-2");
  const std::size_t roles = sentOf(13001), records = sentOf(22000);
  replay.btnHandler(1);  // no closing during the replay
  EXPECT_TRUE(replay.isShown());
  replay.btnHandler(2);
  EXPECT_TRUE(shown("正在培养中..."));
  EXPECT_EQ(sentOf(22012), 1u);
  // Together with the 0.31 before, this makes 15.01 seconds, enough for the 49 rows still missing
  // after the first and for the end of the replay.
  client_.advance(0.3 * 49);
  EXPECT_FALSE(replay.running());
  EXPECT_EQ(replay.rowsShown(), 50u);
  // Role and pet are asked for again once the replay is over, not when the answer arrives.
  EXPECT_EQ(sentOf(13001), roles + 1);
  EXPECT_EQ(sentOf(22000), records + 1);
  // Educated strength 50 and spirit 50 in the record handed over.
  EXPECT_EQ(replay.totalTexts(), (std::vector<std::string>{"62 (+12)", "46 (-4)", "50 (0)", "50 (0)"}));
  replay.btnHandler(2);
  EXPECT_EQ(sentOf(22012), 2u);
  deliver(PetAutoEducateAnswer{1, autoRun(1)});  // a single try shows its totals at once
  EXPECT_FALSE(replay.running());
  EXPECT_EQ(replay.rowsShown(), 1u);
  deliver(PetAutoEducateAnswer{3, {}});
  EXPECT_TRUE(shown("金币不足"));
}

}  // namespace
}  // namespace client::testing
