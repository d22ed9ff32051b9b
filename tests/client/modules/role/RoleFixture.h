#pragma once
// A client in the Game state with the shared widgets, and the role answers a
// test delivers: the own record, the worn list, and play started (the loading
// bar through, the bottom menu on the main screen).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/modules/bag/BagRecords.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleRecords.h"
#include "tests/support/TestClient.h"

namespace client::testing {

inline RoleRecord roleRecord(int level = 57) {
  RoleRecord record;
  record.id = 735;
  record.server_id = 3;
  record.plat_id = 12;
  record.name = "张三";
  record.job = 1;
  record.level = static_cast<std::int16_t>(level);
  record.turn_lv = static_cast<std::int16_t>(level);
  record.golds = 100;
  record.coins = 5000;
  record.current_exp = 30;
  record.max_exp = 40;
  record.hp_max = record.hp = 500;
  record.att = 50;
  record.def = 20;
  record.fight_num = 1200;
  return record;
}

inline GoodsRecord worn(int id, int typeId) {
  GoodsRecord item;
  item.id = id;
  item.server_id = 3;
  item.plat_id = 12;
  item.type_id = typeId;
  item.location = 1;
  item.num = 1;
  item.color = 2;
  return item;
}

class RoleFixture : public ::testing::Test {
 protected:
  explicit RoleFixture(std::function<void(ClientContext&)> beforeStart = {})
      : client_(options(std::move(beforeStart))) {}

  static test_support::TestClientOptions options(std::function<void(ClientContext&)> beforeStart) {
    test_support::TestClientOptions options;
    options.sharedWidgets = true;
    options.inGame = true;
    options.beforeStart = std::move(beforeStart);
    return options;
  }

  ClientContext& ctx() { return client_.ctx(); }
  RoleController& role() { return RoleController::getInstance(ctx()); }

  void deliverRole(const RoleRecord& record) {
    ASSERT_TRUE(client_.deliver(platform::recordMessage(13001, record)));
  }
  void deliverList(int location, std::vector<GoodsRecord> goods = {}) {
    ItemListRecord list;
    list.location = static_cast<std::int8_t>(location);
    list.goods = std::move(goods);
    list.bagMaxNum = 100;
    ASSERT_TRUE(client_.deliver(platform::recordMessage(15001, list)));
  }
  // The role record and the first item list arrive and the delayed login requests go out.
  void afterFanOut(const RoleRecord& record = roleRecord()) {
    deliverRole(record);
    deliverList(1);
    client_.advance(1.1);
  }
  // ... and the loading bar runs through: the menu opens on the main screen.
  // The hang-up fight loop, whose reports no test here answers, is stopped (else its watchdog
  // closes the connection).
  void startPlay(const RoleRecord& record = roleRecord()) {
    afterFanOut(record);
    client_.advance(5);
    FightController::getInstance(ctx()).onExit();
  }

  // Ids the client sent since `from` (an index into sent()), in order.
  std::vector<int> sentIdsFrom(std::size_t from) {
    std::vector<int> ids;
    auto all = client_.sent();
    for (std::size_t i = from; i < all.size(); ++i) ids.push_back(all[i].messageId);
    return ids;
  }
  std::size_t sentCount() { return client_.sent().size(); }

  test_support::TestClient client_;
};

}  // namespace client::testing
