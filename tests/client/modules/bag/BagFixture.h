#pragma once
// A client in play with the own role, and the bag answers a test delivers:
// items of real catalogue ids, lists by location, and what the bag controller
// fired on the global and its own dispatcher.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/alertView/AlertView.h"
#include "client/modules/bag/BagController.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {

// Catalogue ids the tests use (slot, career, level, colour).
inline constexpr int kWarriorBlade20Orange = 2011014;  // main hand, career 1, lv 20
inline constexpr int kWarriorBlade60Orange = 2011034;  // main hand, career 1, lv 60
inline constexpr int kMageStaff20Blue = 2012012;       // main hand, career 2, lv 20
inline constexpr int kSword20Orange = 2010014;         // main hand, any career, lv 20
inline constexpr int kSword60Orange = 2010034;         // main hand, any career, lv 60
inline constexpr int kNecklace40Orange = 2030024;      // necklace, any career, lv 40
inline constexpr int kStone = 61001;

inline GoodsRecord item(int id, int typeId, int fight = 0, int location = 2) {
  GoodsRecord record;
  record.id = id;
  record.server_id = 3;
  record.plat_id = 12;
  record.type_id = typeId;
  record.icon_id = typeId;
  record.location = static_cast<std::int8_t>(location);
  record.num = 1;
  record.color = 4;
  record.fight_num = fight;
  return record;
}

class BagFixture : public RoleFixture {
 protected:
  BagController& bag() { return BagController::getInstance(ctx()); }

  void SetUp() override {
    startPlay();
    // The new player's slide-in tip takes the first taps: read it away.
    for (int i = 0; i < 3 && client::sharedWidgets(ctx()).alertView().isOpen(); ++i)
      client_.tap(*client::sharedWidgets(ctx()).alertView().panel());
    client::EventSystem& events = globalEventsOf(ctx());
    bindings_ +=
        events.bind(GlobalEventType::GOODS_UPDATE, [this](int location) { updates.push_back(location); });
    bindings_ += events.bind(GlobalEventType::FIGURE_NEW_EQUIP,
                             [this](int location) { newEquip.push_back(location); });
    bindings_ += events.bind(GlobalEventType::COIN_AND_GOLD_UPDATE, [this] { ++coinEvents; });
    client_.clearFloatingTexts();
  }

  // A bag list (location 2) of `goods` with the bag's numbers.
  void deliverBag(std::vector<GoodsRecord> goods, int use = 0, int max = 100) {
    ItemListRecord list;
    list.location = 2;
    list.goods = std::move(goods);
    list.bagUseNum = static_cast<std::int16_t>(use);
    list.bagMaxNum = static_cast<std::int16_t>(max);
    ASSERT_TRUE(client_.deliver(platform::recordMessage(15001, list)));
  }
  template <class T>
  void deliverAnswer(int id, const T& record) {
    ASSERT_TRUE(client_.deliver(platform::recordMessage(id, record)));
  }
  // The 15001 locations asked since `from`.
  std::vector<int> listsAskedFrom(std::size_t from) {
    std::vector<int> locations;
    auto all = client_.sent();
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].messageId == 15001) locations.push_back(static_cast<int>(all[i].fields("c")[0].asInt()));
    return locations;
  }

  std::vector<int> updates;
  std::vector<int> newEquip;
  client::EventBindings bindings_;
  int coinEvents = 0;
};

}  // namespace client::testing
