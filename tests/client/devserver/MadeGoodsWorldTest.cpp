// What the demo world's growth rules make goes into the bag through the bag's own giving, over a real
// connection to the client: drawn, merged and exchanged inscriptions, rune stones taken off, the refine
// stones of a first visit, built and smelted equipment, equipment a battle soul takes off. With a room the
// client hears of the new bag list (and of what it gained where no screen shows it); a full bag refuses with
// the answer's failure and keeps what would have paid.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/refine/RefineController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/rune/RuneController.h"
#include "client/modules/skill/SkillController.h"
#include "tests/client/devserver/BagWorldFixture.h"
#include "tools/devserver/world/EquipFireWorld.h"
#include "tools/devserver/world/RefineWorld.h"
#include "tools/devserver/world/SkillsWorld.h"

namespace devserver {
namespace {

constexpr int kInscriptions = 5;  // the first digit of an inscription's type id
constexpr int kGodSword = 150101;
constexpr int kOfferedFirst = 2010033;

class MadeGoodsWorldTest : public BagWorldFixture {
 protected:
  // The inscription of `level` and `kind` of the role's job (1).
  static int inscription(int level, int kind) { return 500000 + 10000 + (level - 1) * 1000 + 100 + kind; }
  RoleSkills skills() {
    SkillsWorld& part = world.part<SkillsWorld>();
    std::lock_guard lock(part.mutex);
    return part.of(kRoleId, 1);
  }
  // The first bag item of `typeId` in the world.
  client::GoodsRecord itemOf(int typeId) {
    return withBag([typeId](RoleBag& bag) {
      auto found = std::find_if(bag.bag.begin(), bag.bag.end(),
                                [typeId](const client::GoodsRecord& item) { return item.type_id == typeId; });
      return found == bag.bag.end() ? client::GoodsRecord{} : *found;
    });
  }
  bool gainFloated() {
    return client.pumpUntil([&] {
      client.frame();
      const auto& shown = client.floatingTexts();
      return std::any_of(shown.begin(), shown.end(),
                         [](const std::string& text) { return text.starts_with("获得："); });
    });
  }
  // Asks `send` with a full bag: it must float the failure and leave the role's goods as they were.
  void refusedWhenFull(const std::function<void()>& send) {
    fillTheBag();
    const std::size_t places = withBag([](RoleBag& bag) { return bag.bag.size(); });
    const DemoRole before = entered();
    client.clearFloatingTexts();
    send();
    EXPECT_TRUE(floated("失败"));
    EXPECT_EQ(withBag([](RoleBag& bag) { return bag.bag.size(); }), places);
    EXPECT_EQ(entered().golds, before.golds);
    emptyTheFilling();
    client.clearFloatingTexts();
  }
};

TEST_F(MadeGoodsWorldTest, AnInscriptionDrawnMergedOrExchangedNeedsRoomAndThenReachesTheClientsBag) {
  // No inscription in the bag to stack onto: each one made takes a place.
  auto noInscriptions = [this] {
    withBag([](RoleBag& bag) {
      return std::erase_if(
          bag.bag, [](const client::GoodsRecord& item) { return item.type_id / 100000 == kInscriptions; });
    });
  };
  noInscriptions();
  auto& skill = client::SkillController::getInstance(client.ctx());

  refusedWhenFull([&] { skill.buyInscription(1); });
  EXPECT_EQ(skills().freeCount, 1);  // the free draw is kept
  skill.buyInscription(1);
  ASSERT_TRUE(client.pumpUntil([&] { return skill.model.buyInfo.has_value(); }));
  EXPECT_EQ(skills().freeCount, 0);
  const int drawn = skill.model.buyInfo->itemList.at(0).getGoodsID;
  EXPECT_EQ(held(drawn), 1);
  EXPECT_TRUE(clientHolds(drawn));

  noInscriptions();
  ASSERT_EQ(giveEntered(world, client.loopbackServer(), connection, {{inscription(2, 3), 6}}),
            kBagDone);  // one stays: no place frees
  const int pieces = itemOf(inscription(2, 3)).id;
  const std::vector<int> five(5, pieces);
  const int chips = skills().chips;
  refusedWhenFull([&] { skill.mergeInscription(five); });
  EXPECT_EQ(held(inscription(2, 3)), 6);
  EXPECT_EQ(skills().chips, chips);
  skill.mergeInscription(five);
  EXPECT_TRUE(clientHolds(inscription(3, 3)));  // five pieces always make one of the next grade
  EXPECT_EQ(held(inscription(2, 3)), 1);
  EXPECT_GT(skills().chips, chips);

  noInscriptions();
  const int exchanged = inscription(2, 1);
  const int before = skills().chips;
  refusedWhenFull([&] { skill.exchange(exchanged - 500000); });
  EXPECT_EQ(skills().chips, before);
  EXPECT_EQ(held(exchanged), 0);
  skill.exchange(exchanged - 500000);
  EXPECT_TRUE(clientHolds(exchanged));  // the client does not ask for the list itself here
  EXPECT_TRUE(gainFloated());
  EXPECT_EQ(skills().chips, before - 20);
}

TEST_F(MadeGoodsWorldTest, RuneStonesTakenOffNeedRoomAndGoBackIntoTheBag) {
  constexpr int kStone = 400310;  // none in the bag: it takes a place of its own
  const client::GoodsRecord equipment = withBag([](RoleBag& bag) {
    client::GoodsRecord& piece = bag.bag.front();
    piece.runes.at(0).type_id = kStone;
    piece.runes.at(0).value = 100;
    return piece;
  });
  auto& runes = client::RuneController::getInstance(client.ctx());
  const client::GoodsKey key{equipment.id, equipment.server_id, equipment.plat_id};
  refusedWhenFull([&] { runes.request35004(key, 0); });
  EXPECT_EQ(withBag([&](RoleBag& bag) { return bag.find(equipment.id)->runes.at(0).type_id; }), kStone);

  runes.request35004(key, 0);
  EXPECT_TRUE(clientHolds(kStone));
  EXPECT_EQ(held(kStone), 1);
  EXPECT_EQ(withBag([&](RoleBag& bag) { return bag.find(equipment.id)->runes.at(0).type_id; }), 0);
}

TEST_F(MadeGoodsWorldTest, TheFirstVisitsRefineStonesWaitForRoomInTheBag) {
  withBag([](RoleBag& bag) {
    std::erase_if(bag.bag,
                  [](const client::GoodsRecord& item) { return item.type_id == RefineWorld::kStone; });
    return 0;
  });
  const int weapon = itemOf(2011084).id;
  auto& refine = client::RefineController::getInstance(client.ctx());
  fillTheBag();
  refine.request16041(weapon);
  ASSERT_TRUE(client.pumpUntil([&] { return !client.sent(16041).empty(); }));
  client.advance(0.2);
  EXPECT_EQ(held(RefineWorld::kStone), 0);
  emptyTheFilling();

  refine.request16041(weapon);
  EXPECT_TRUE(clientHolds(RefineWorld::kStone));
  EXPECT_TRUE(gainFloated());
  EXPECT_EQ(held(RefineWorld::kStone), RefineWorld::kGivenStones);
  refine.request16041(weapon);  // once only
  client.advance(0.2);
  EXPECT_EQ(held(RefineWorld::kStone), RefineWorld::kGivenStones);
}

TEST_F(MadeGoodsWorldTest, BuiltEquipmentNeedsRoomAndKeepsItsPriceWhenRefused) {
  withBag([](RoleBag& bag) { return bag.fireValue = 20000; });
  auto& forge = client::EquipFireController::getInstance(client.ctx());
  const int prestige = withProgress([](RoleProgress& progress) { return progress.popular; });
  refusedWhenFull([&] { forge.request16011(); });
  refusedWhenFull([&] { forge.request16013(kGodSword, 1); });
  EXPECT_EQ(withBag([](RoleBag& bag) { return bag.fireValue; }), 20000);
  EXPECT_EQ(withProgress([](RoleProgress& progress) { return progress.popular; }), prestige);

  forge.request16011();
  EXPECT_TRUE(clientHolds(kOfferedFirst));
  EXPECT_TRUE(gainFloated());
  forge.request16013(kGodSword, 2);
  EXPECT_TRUE(clientHolds(kGodSword));
  EXPECT_EQ(itemOf(kGodSword).god_equip, 1);
  EXPECT_EQ(itemOf(kGodSword).god_type, 2);
  EXPECT_EQ(withBag([](RoleBag& bag) { return bag.fireValue; }), 20000 - EquipFireWorld::kBuildPrice - 10000);
  // The prestige paid reaches the role in play.
  auto& roles = client::RoleController::getInstance(client.ctx());
  EXPECT_TRUE(client.pumpUntil(
      [&] { return roles.model.mainRole && roles.model.mainRole->popular == prestige - 10000; }));
}

TEST_F(MadeGoodsWorldTest, SmeltingFourPiecesGivesOneReforgedPieceThatTheAnswerListsAndTheBagHolds) {
  const std::vector<client::GoodsKey> keys = withBag([](RoleBag& bag) {
    std::vector<client::GoodsKey> picked;
    for (const client::GoodsRecord& item : bag.bag)
      if (picked.size() < 4 && item.god_equip == 0 && demoEquipType(item.type_id))
        picked.push_back({item.id, item.server_id, item.plat_id});
    return picked;
  });
  ASSERT_EQ(keys.size(), 4u);
  const int before = held(kOfferedFirst);
  client::EquipFireController::getInstance(client.ctx()).request16002(keys);
  EXPECT_TRUE(clientHolds(kOfferedFirst));
  EXPECT_EQ(held(kOfferedFirst), before + 1);
  for (const client::GoodsKey& key : keys)
    EXPECT_EQ(withBag([&key](RoleBag& bag) { return bag.find(key.id) == nullptr; }), true) << key.id;
}

TEST_F(MadeGoodsWorldTest, EquipmentABattleSoulTakesOffNeedsRoomInTheBag) {
  constexpr int kSoul = kRoleId * 10 + 1;  // the demo's first battle soul
  constexpr int kWornId = 990001;
  withBag([](RoleBag& bag) {
    client::GoodsRecord helmet;
    helmet.id = kWornId;
    helmet.type_id = kOfferedFirst;  // a first-slot piece, which a soul may wear
    helmet.location = 3;
    helmet.petId = kSoul;
    bag.pets.push_back(helmet);
    return 0;
  });
  auto wornBySoul = [&] {
    return withBag([](RoleBag& bag) {
      return std::any_of(bag.pets.begin(), bag.pets.end(),
                         [](const client::GoodsRecord& item) { return item.id == kWornId; });
    });
  };
  auto& pets = client::PetController::getInstance(client.ctx());
  refusedWhenFull([&] { pets.request22006(kSoul, kWornId, 0, 0); });
  EXPECT_TRUE(wornBySoul());

  pets.request22006(kSoul, kWornId, 0, 0);
  EXPECT_TRUE(client.pumpUntil([&] {
    client.frame();
    return !wornBySoul();
  }));
  EXPECT_TRUE(withBag([](RoleBag& bag) { return bag.find(kWornId) != nullptr; }));
}

}  // namespace
}  // namespace devserver
