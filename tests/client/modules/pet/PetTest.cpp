#include <gtest/gtest.h>

#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetEducateView.h"
#include "client/modules/pet/PetItem.h"
#include "client/modules/pet/PetSelectView.h"
#include "client/modules/pet/PetUpStartView.h"
#include "client/modules/pet/PetView.h"
#include "engine/widgets/CheckBox.h"
#include "tests/client/modules/growth/GrowthFixture.h"

namespace client::testing {
namespace {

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
    record.wash_array.push_back({static_cast<std::int8_t>(index), 50, index == 4 ? 50 : 80});
  }
  for (int index = 5; index <= 14; ++index)
    record.prop_array.push_back({2, static_cast<std::int8_t>(index), index});
  record.educate1 = 20000;
  record.educate2 = 20;
  record.educate3 = 50;
  return record;
}

class PetTest : public GrowthFixture {
 protected:
  PetController& pets() { return PetController::getInstance(ctx()); }
  PetView& screen() { return *pets().view(); }
  void list(std::vector<PetRecord> records) { deliver(PetListRecord{1, std::move(records)}); }
  void open() {
    ASSERT_FALSE(pets().enterFromMenu());
    client_.frame();
    dismissTip();
  }
};

TEST_F(PetTest, TheFirstListWithFightingPetsFillsBothListsAndAsksTheFirstOnesEquipmentOnce) {
  play(57);
  list({pet(1, 0), pet(2, 1), pet(3, 1)});
  ASSERT_EQ(pets().model.pet_fightId_list.size(), 2u);
  EXPECT_EQ(pets().model.pet_fightId_list[0], "2_312");
  EXPECT_EQ(pets().model.pet_fight_list[1].pet_id, 3);
  EXPECT_EQ(sentOf(22007), 1u);
  EXPECT_EQ(lastSent<PetKey>(22007).pet_id, 2);
  list({pet(1, 0), pet(2, 1)});
  EXPECT_EQ(sentOf(22007), 1u);
  list({pet(1, 0)});
  EXPECT_TRUE(pets().model.pet_fight_list.empty());
}

TEST_F(PetTest, ARecordOfAnUnknownPetIsKeptSilentlyAndAKnownOnesPowerChangeIsToasted) {
  play(57);
  deliver(pet(9, 0));
  EXPECT_TRUE(client_.floatingTexts().empty());
  EXPECT_TRUE(pets().model.pet_list.empty());
  ASSERT_NE(pets().pet("9_312"), nullptr);
  PetRecord sameFight = pet(9, 0);
  sameFight.prop_array[0].value += 5;
  deliver(sameFight);
  EXPECT_TRUE(client_.floatingTexts().empty());
  PetRecord stronger = pet(9, 0, 1050);
  stronger.prop_array[0].value += 10;
  deliver(stronger);
  EXPECT_TRUE(shown("力量+5"));  // against the record held last
  EXPECT_TRUE(shown("战魂战力+50"));
}

TEST_F(PetTest, PotentialsAndStarBarsNeverDivideByZero) {
  PetVo vo(pet(1, 0));
  vo.special_array = {{1, 150, {{200, 1}, {400, 2}}}, {2, 50, {}}, {3, 80, {{0, 1}}}, {4, 900, {{400, 1}}}};
  std::vector<PetSpecialProp> props = PetUtils::getSpecialProp(vo);
  ASSERT_EQ(props.size(), 4u);
  EXPECT_EQ(props[0].name, "力量潜能");
  EXPECT_EQ(props[0].percent, 37);
  EXPECT_EQ(props[1].percent, 0);
  EXPECT_EQ(props[2].percent, 0);
  EXPECT_EQ(props[3].percent, 100);
  EXPECT_EQ(PetUpStartView::barPercent(30, 40), 75);
  EXPECT_EQ(PetUpStartView::barPercent(30, 0), 0);
  EXPECT_EQ(PetUpStartView::barPercent(-5, 40), 0);
  EXPECT_EQ(PetUpStartView::barPercent(90, 40), 100);
}

TEST_F(PetTest, TheScreenShowsTheSelectedFighterAndTheLockedSecondSlotBelowLevelHundred) {
  play(57);
  const std::size_t lists = sentOf(22001);
  open();
  EXPECT_EQ(sentOf(22001), lists + 1);
  EXPECT_EQ(screen().slot(2).getPetImg(), 0);
  EXPECT_EQ(screen().valueTexts()[0], "0");
  list({pet(1, 1, 1000, 7), pet(2, 0)});
  ASSERT_TRUE(screen().info().has_value());
  EXPECT_EQ(screen().info()->pet_id, 1);
  EXPECT_EQ(screen().slot(1).starsShown(), 7);
  // Strength, agility, spirit, constitution, then damage ... ; hit points and mana last.
  std::vector<std::string> values = screen().valueTexts();
  EXPECT_EQ(values[0], "100");
  EXPECT_EQ(values[1], "300");
  EXPECT_EQ(values[2], "200");
  EXPECT_EQ(values[4], "7");
  EXPECT_EQ(values[11], "5");
  client_.tap(*screen().slot(2).root());
  EXPECT_TRUE(shown("第二战魂100级开放"));
  EXPECT_EQ(screen().select(), 1);
}

TEST_F(PetTest, AtMostTwoPetsFightAndConfirmingSendsTheSelectedKeysInCellOrder) {
  play(120);
  open();
  list({pet(1, 1), pet(2, 1), pet(3, 0)});
  screen().btnHandler(2);
  PetSelectView& choice = *screen().selectView();
  EXPECT_EQ(choice.selectNum(), 2);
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
  EXPECT_EQ(educate.left().lines()[3].find("(满)") != std::string::npos, true);
  client_.tap(childOf<engine::CheckBox>(educate, PetEducateView::kBox2));
  EXPECT_TRUE(shown("需要VIP5才可使用高级培养"));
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
  answer.values = {{1, 60, 0}, {2, 40, 0}, {3, 50, 0}, {4, 50, 0}};
  answer.coins = 3000;
  deliver(answer);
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
  deliverList(2, {});
  open();
  list({pet(1, 1)});
  screen().btnHandler(7);
  PetUpStartView& stars = *screen().upStartView();
  EXPECT_EQ(lastSent<PetKey>(22013).pet_id, 1);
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
  EXPECT_EQ(sentOf(22000), records + 1);
}

}  // namespace
}  // namespace client::testing
