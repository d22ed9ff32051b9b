/*
 * Feeds server answers to the bag controller and checks what it stores, announces, shows and asks
 * for next. Item lists arrive by location, 1 for worn items and 2 for the bag. From a bag list the
 * controller picks the strongest candidate for each key, and the role check then compares
 * candidates with worn items and leaves its marks in GoodsUtils. That makes the order of lists
 * matter: worn items have to be delivered before the bag list that is to be compared with them.
 * Answers to actions update coins, diamonds or stones and often ask for the lists again.
 */
#include <gtest/gtest.h>

#include "client/core/GameContrl.h"
#include "client/modules/bag/BagEventType.h"
#include "client/modules/bag/GoodsUtils.h"
#include "tests/client/modules/bag/BagFixture.h"

namespace client::testing {
namespace {

using BagControllerTest = BagFixture;

TEST_F(BagControllerTest, BagListFilesCandidatesPerSlotAndCareer) {
  // Items 11 and 12 tie at 500, while the mage staff has 900. The staff still does not take key 1,
  // because the role cannot use it.
  deliverBag({item(11, kWarriorBlade20Orange, 500), item(12, kWarriorBlade20Orange, 500),
              item(13, kMageStaff20Blue, 900)});
  EXPECT_EQ(bag().figure_sign_array[1], 11);  // a tie keeps the first listed
  EXPECT_EQ(bag().figure_sign_array[101], 11);
  EXPECT_EQ(bag().figure_sign_array[102], 13);  // another career: only its weapon key
  // Absence is tested with count, since reading the key with brackets would insert it.
  EXPECT_EQ(bag().figure_sign_array.count(100), 0u);
  // Filing candidates does not filter the list: all three items stay in it.
  EXPECT_EQ(bag().currentList(2).size(), 3u);
  EXPECT_EQ(bag().goodsById(12)->fight_num, 500);
  EXPECT_EQ(updates, std::vector<int>{2});
  EXPECT_EQ(newEquip, std::vector<int>{2});
}

TEST_F(BagControllerTest, CandidatesFollowLevelAllowanceAndAnyCareerItems) {
  // Role level 57: level 60 is within 20 of it, so a career-0 level-60 sword is the slot's candidate.
  deliverBag({item(21, kSword60Orange, 700), item(22, kWarriorBlade20Orange, 600)});
  // The sword wins with 700 against 600 and is filed under the slot and under 100, the key for
  // items of no particular career.
  EXPECT_EQ(bag().figure_sign_array[1], 21);
  EXPECT_EQ(bag().figure_sign_array[100], 21);
  EXPECT_EQ(bag().figure_sign_array[101], 0);

  deliverRole(roleRecord(39));  // level 60 is now 21 above the role
  // The same two items are delivered again so that candidates are chosen anew at the lower level.
  // The sword drops out and the blade takes key 1 with 600.
  deliverBag({item(21, kSword60Orange, 700), item(22, kWarriorBlade20Orange, 600)});
  EXPECT_EQ(bag().figure_sign_array[1], 22);
  EXPECT_EQ(bag().figure_sign_array.count(100), 0u);  // a new list removes the career-0 keys
}

TEST_F(BagControllerTest, RoleCheckMarksSlotsWhereTheCandidateBeatsTheWornItem) {
  // The worn item is delivered first because the check made with the bag list compares against it.
  deliverList(1, {item(1, kSword20Orange, 400, 1)});
  deliverBag({item(31, kWarriorBlade20Orange, 400)});
  EXPECT_TRUE(GoodsUtils::getInstance(ctx()).figure_new_list.empty());  // an equal number is not better
  EXPECT_FALSE(bag().hasSignFlag(BagController::kRoleBetterKey));

  deliverBag({item(31, kWarriorBlade20Orange, 401)});
  // The map leads from slot to item id. One point more than the worn item's 400 is enough.
  EXPECT_EQ(GoodsUtils::getInstance(ctx()).figure_new_list, (std::map<int, int>{{1, 31}}));
  EXPECT_TRUE(bag().hasSignFlag(BagController::kRoleBetterKey));
  EXPECT_TRUE(bag().newEquipPosArr()[1]);

  // An item the player wore or took off is never offered again.
  bag().request16001(GoodsKey{31, 3, 12});
  // The list is identical to the one that set the mark, so only the request for item 31 can
  // explain the empty result.
  deliverBag({item(31, kWarriorBlade20Orange, 401)});
  EXPECT_TRUE(GoodsUtils::getInstance(ctx()).figure_new_list.empty());
}

TEST_F(BagControllerTest, ListsOfOneLocationLeaveTheOthersAndForgetItemsThatLeft) {
  deliverList(1, {item(1, kSword20Orange, 400, 1)});
  deliverList(3, {item(2, kSword20Orange, 300, 3)});
  deliverBag({item(31, kWarriorBlade20Orange, 401), item(32, kStone)});
  // Item 31 is forgotten because the new bag list lacks it. Items 1 and 2 survive, as they belong
  // to other locations.
  deliverBag({item(32, kStone)});
  EXPECT_EQ(bag().goodsById(31), nullptr);
  ASSERT_NE(bag().goodsById(1), nullptr);
  ASSERT_NE(bag().goodsById(2), nullptr);
  // An empty list is a valid answer and clears its own location only.
  deliverList(3, {});
  EXPECT_EQ(bag().goodsById(2), nullptr);
  EXPECT_EQ(bag().currentList(1).size(), 1u);
  // Each delivered list raises one update with its location, in order of arrival, the empty one
  // included.
  EXPECT_EQ(updates, (std::vector<int>{1, 3, 2, 2, 3}));
}

TEST_F(BagControllerTest, ALogoutForgetsTheRolesItemsAndStones) {
  deliverList(1, {item(1, kSword20Orange, 400, 1)});
  deliverList(3, {item(2, kSword20Orange, 300, 3)});
  StrengthRecord strengthened{1, 17, 4000, item(1, kSword20Orange, 420, 1)};
  deliverAnswer(16020, strengthened);
  // Makes sure there is a stone count to forget, otherwise the check after the logout would prove
  // nothing.
  ASSERT_EQ(bag().model.bagStoneNum, 17);

  gameContrlOf(ctx()).logout();
  EXPECT_TRUE(bag().goods_list.empty());
  EXPECT_FALSE(bag().model.bagStoneNum);
  EXPECT_FALSE(bag().equip_list);
  EXPECT_FALSE(bag().oneTimeSign);
  ASSERT_TRUE(client_.connectAndLogin());
  ASSERT_TRUE(client_.enterGame(736));
  RoleRecord other = roleRecord();
  other.id = 736;
  deliverRole(other);
  // Only a bag list is delivered for the new role. Anything found under ids 1 and 2, or in the
  // worn list, would have to come from the previous role.
  deliverBag({item(40, kWarriorBlade20Orange, 100)});
  EXPECT_EQ(bag().goodsById(1), nullptr);
  EXPECT_EQ(bag().goodsById(2), nullptr);
  EXPECT_EQ(bag().currentList(1).size(), 0u);
}

TEST_F(BagControllerTest, WornListBeforeAnyBagListRunsNoRoleCheck) {
  // A planted mark shows whether the check ran: it would have rebuilt the map and dropped slot 4.
  GoodsUtils::getInstance(ctx()).figure_new_list = {{4, 99}};
  deliverList(1, {item(1, kSword20Orange, 400, 1)});
  EXPECT_EQ(GoodsUtils::getInstance(ctx()).figure_new_list, (std::map<int, int>{{4, 99}}));
  EXPECT_EQ(updates, std::vector<int>{1});
}

TEST_F(BagControllerTest, AListOfAnUnknownLocationChangesNothing) {
  deliverBag({item(31, kWarriorBlade20Orange, 401)});
  ItemListRecord stray;
  stray.location = 4;
  // The stray item reuses id 31 with another type, so filing it would visibly replace the bag's
  // blade.
  stray.goods = {item(31, kSword20Orange, 1, 4)};
  deliverAnswer(15001, stray);
  EXPECT_EQ(bag().goodsById(31)->type_id, kWarriorBlade20Orange);
  EXPECT_EQ(updates, std::vector<int>{2});
}

TEST_F(BagControllerTest, AFailedStrengtheningConsumesItsItemAndTheNextMessageReadsWhole) {
  std::vector<StrengthNeed> needs;
  EventBindings bindings;
  bindings += bag().bagEventDispatcher.bind(BagEventType::EQUIP_STRENGTH_NEED,
                                            [&](const StrengthNeed& need) { needs.push_back(need); });
  int strengthened = 0;
  bindings += bag().bagEventDispatcher.bind(BagEventType::EQUIP_STRENGTH,
                                            [&](const StrengthResult&) { ++strengthened; });
  // Remembers how many messages have gone out, so that only list requests made after this point
  // are counted.
  std::size_t from = sentCount();
  // A refusal still carries stones, coins and a whole item. They must be read to the end although
  // none of them is used.
  deliverAnswer(16020, StrengthRecord{15, 3, 100, item(1, kSword20Orange, 400, 1)});
  deliverAnswer(16021, StrengthNeedRecord{4, 800, 12});
  client_.advance(1);
  EXPECT_EQ(client_.floatingTexts(), std::vector<std::string>{"金币不足"});
  ASSERT_EQ(needs.size(), 1u);
  // The values 4, 800 and 12 would come out shifted if bytes of the refused item were still
  // waiting to be read.
  EXPECT_EQ(needs[0].stoneNum, 4);
  EXPECT_EQ(needs[0].coins, 800);
  EXPECT_EQ(needs[0].add, 12);
  EXPECT_EQ(strengthened, 0);
  EXPECT_TRUE(listsAskedFrom(from).empty());
  // The 3 stones in the refused record are not stored.
  EXPECT_FALSE(bag().model.bagStoneNum);
}

TEST_F(BagControllerTest, ASuccessfulStrengtheningUpdatesStonesCoinsAndAsksBothLists) {
  StrengthResult got;
  EventBinding binding = bag().bagEventDispatcher.bind(BagEventType::EQUIP_STRENGTH,
                                                       [&](const StrengthResult& result) { got = result; });
  std::size_t from = sentCount();
  deliverAnswer(16020, StrengthRecord{1, 9, 4321, item(1, kSword20Orange, 450, 1)});
  EXPECT_EQ(bag().model.bagStoneNum, 9);
  EXPECT_EQ(role().model.mainRole->coins, 4321);
  // The worn list is asked before the bag list, which suits the role check that runs when the bag
  // arrives.
  EXPECT_EQ(listsAskedFrom(from), (std::vector<int>{1, 2}));
  EXPECT_EQ(coinEvents, 1);
  // The handler fills this copy, so the assertion guards the dereference below against an event
  // that never came.
  ASSERT_TRUE(got.equipInfo);
  EXPECT_EQ(got.equipInfo->fight_num, 450);
  EXPECT_EQ(got.stoneNum, 9);
}

TEST_F(BagControllerTest, WearMarksTheItemEvenWhenRefusedAndSuccessAsksWornThenBag) {
  std::size_t from = sentCount();
  bag().request16000(GoodsKey{55, 3, 12});
  auto sent = client_.sent(16000);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fields("ihh"), (platform::Fields{55, 3, 12}));
  deliverAnswer(16000, GoodsResultRecord{24});
  // The mark is set for the request, not for the answer, so result 24 does not take it back. No
  // list is asked until result 1 arrives.
  EXPECT_EQ(GoodsUtils::getInstance(ctx()).isChangeEquipList.count(55), 1u);
  EXPECT_TRUE(listsAskedFrom(from).empty());
  deliverAnswer(16000, GoodsResultRecord{1});
  EXPECT_EQ(listsAskedFrom(from), (std::vector<int>{1, 2}));
  client_.advance(1);
  EXPECT_EQ(client_.floatingTexts(), std::vector<std::string>{"装备等级超过人物20级，不能装备"});
}

TEST_F(BagControllerTest, CountedRequestsGoOutByteForByte) {
  bag().request16015(GoodsKey{7, 3, 12}, {GoodsKey{8, 3, 12}, GoodsKey{9, 4, 13}});
  bag().request16016(GoodsKey{7, 3, 12}, {});
  bag().request16030(WashOrder{70, {{1, 9}, {3, 12}}, 1});
  platform::MessageWriter eat(16015);
  // The target's key comes first, then the number of eaten items, 2, as a 16-bit value, then one
  // id, server and platform group for each.
  eat.writeFmt("ihhhihhihh", {7, 3, 12, 2, 8, 3, 12, 9, 4, 13});
  platform::MessageWriter preview(16016);
  // With nothing to eat the count still goes out, as 0.
  preview.writeFmt("ihhh", {7, 3, 12, 0});
  platform::MessageWriter wash(16030);
  // After the id and the count of 2, each pair goes out with its second value first: {1, 9} as 9,
  // 1 and {3, 12} as 12, 3. The order's last field, 1, closes the message.
  wash.writeFmt("ihccccc", {70, 2, 9, 1, 12, 3, 1});
  EXPECT_EQ(client_.sent(16015).at(0).body, eat.body());
  EXPECT_EQ(client_.sent(16016).at(0).body, preview.body());
  EXPECT_EQ(client_.sent(16030).at(0).body, wash.body());
}

TEST_F(BagControllerTest, WashAnswers) {
  std::vector<WashResults> washes;
  EventBinding binding = bag().bagEventDispatcher.bind(
      BagEventType::EQUIP_WASH, [&](const WashResults& results) { washes.push_back(results); });
  // A refusal reads past its groups and leaves the coins.
  WashRecord refused{22, {WashGroup{1, {WashLine{3, 9, 5, 2, 1, 0}}}}, 10};
  deliverAnswer(16030, refused);
  // The refused record carries 10 coins, but the role keeps its 5000.
  EXPECT_EQ(role().model.mainRole->coins, 5000);
  EXPECT_TRUE(washes.empty());
  // Success with the coins unchanged: no coin line, no coin event.
  WashRecord same{1, {WashGroup{1, {WashLine{3, 9, 5, 2, 1, 0}, WashLine{3, 10, 6, 3, 2, 1}}}}, 5000};
  deliverAnswer(16030, same);
  ASSERT_EQ(washes.size(), 1u);
  // The outer key is the group's number and the inner key the first field of each line. Both lines
  // have 3 there, so they share one vector in the order sent.
  const std::vector<GoodsProp>& lines = washes[0].at(1).at(3);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].type, 10);
  EXPECT_EQ(lines[1].b, 2);
  EXPECT_EQ(lines[1].lock, 1);
  EXPECT_EQ(coinEvents, 0);
  // Success that cost coins.
  deliverAnswer(16030, WashRecord{1, {}, 4800});
  EXPECT_EQ(role().model.mainRole->coins, 4800);
  EXPECT_EQ(coinEvents, 1);
  client_.advance(2);
  // The coin text shows the difference, 4800 less 5000. The success in between adds no text.
  EXPECT_EQ(client_.floatingTexts(), (std::vector<std::string>{"洗练锁不足", "金币：-200"}));
}

TEST_F(BagControllerTest, SalesExpansionAndGains) {
  int wholeSales = 0;
  EventBinding binding = bag().bagEventDispatcher.bind(BagEventType::EQUIP_WHOLE_SALE, [&] { ++wholeSales; });
  std::size_t from = sentCount();
  // A sale of no items still raises the event and shows both of its texts.
  deliverAnswer(15002, WholeSaleRecord{0, 0});
  EXPECT_EQ(wholeSales, 1);
  deliverAnswer(15005, SellRecord{1, 120, 5120});
  EXPECT_EQ(role().model.mainRole->coins, 5120);
  // The two sale answers together lead to a single request, for the bag alone.
  EXPECT_EQ(listsAskedFrom(from), std::vector<int>{2});
  deliverAnswer(15003, BagExpandRecord{4, 0, 0, 0});
  // Result 4 leaves the diamonds at 100 although the record carries 0.
  EXPECT_EQ(role().model.mainRole->golds, 100);
  // The fields after the result are the new bag size, the diamonds needed for the next expansion
  // and the diamonds left.
  deliverAnswer(15003, BagExpandRecord{1, 110, 150, 50});
  EXPECT_EQ(bag().model.bagMaxNum, 110);
  EXPECT_EQ(bag().model.bagUpNeedGolds, 150);
  EXPECT_EQ(role().model.mainRole->golds, 50);
  // One coin event covers this whole sequence, although both coins and diamonds changed.
  EXPECT_EQ(coinEvents, 1);
  deliverAnswer(15006, GainRecord{{GainRow{kStone, 0}}});  // nothing gained: nothing shown
  // The row with type 123456789 shows no text, and it does not stop the row before it from being
  // shown.
  deliverAnswer(15006, GainRecord{{GainRow{kStone, 3}, GainRow{123456789, 1}}});
  client_.advance(4);
  EXPECT_EQ(client_.floatingTexts(),
            (std::vector<std::string>{"批量卖出装备0件", "获得金钱 0", "成功", "获得金钱 120", "钻石不足",
                                      "成功", "获得：强化石x3"}));
}

TEST_F(BagControllerTest, GodAnswersCarryTheirRecordsOnlyOnSuccess) {
  std::vector<int> passed;
  EventBindings bindings;
  bindings += bag().bagEventDispatcher.bind(BagEventType::EQUIP_GOD_PASS, [&](const GodPassed& pass) {
    passed = {pass.god->id, pass.target->id};
  });
  int previews = 0;
  bindings +=
      bag().bagEventDispatcher.bind(BagEventType::EQUIP_GOD_EAT_VIEW, [&](const GoodsPtr&) { ++previews; });
  // A refused 16014 holds a result and no items, so the handler must not go on to read any.
  deliverAnswer(16014, GoodsResultRecord{28});
  deliverAnswer(16016, GoodsChangeRecord{1, item(5, kSword20Orange)});
  EXPECT_EQ(previews, 1);
  // Taken after the preview, so the lists counted below belong to the successful pass alone.
  std::size_t from = sentCount();
  deliverAnswer(16014, GodPassRecord{1, item(5, kSword20Orange), item(6, kSword20Orange)});
  EXPECT_EQ(passed, (std::vector<int>{5, 6}));
  EXPECT_EQ(listsAskedFrom(from), (std::vector<int>{1, 2}));
  client_.advance(2);
  // The preview succeeded too but shows no text, so only the two 16014 answers appear.
  EXPECT_EQ(client_.floatingTexts(), (std::vector<std::string>{"不同部位的装备不能传承", "成功"}));
}

}  // namespace
}  // namespace client::testing
