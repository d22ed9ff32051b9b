#pragma once
// A client over a real connection to the whole demo world, entered as its own role (735), with looks at
// that role's bag in the world and at what the client shows: for the tests of what the world's rules put
// into or take out of the bag.

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>

#include "client/modules/bag/BagController.h"
#include "tests/client/core/ClientHarness.h"
#include "tests/support/TestClient.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {

class BagWorldFixture : public ::testing::Test {
 protected:
  static constexpr int kRoleId = 735;  // the client's own role record

  void SetUp() override {
    teachGameWorld(world, table);
    peers::GameServer& server = client.loopbackServer();
    connection = server.newestConnection();
    role.id = kRoleId;
    role.name = "张三";
    role.level = 40;
    {
      std::lock_guard lock(world.mutex);
      world.enteredByConnection[connection] = role;
    }
    server.onMessage([this, &server](const peers::ReceivedMessage& m) { table.handle(server, m); });
    ASSERT_TRUE(client.deliver(client::testing::ClientHarness::roleRecord()));
  }

  // Runs `look` on what the world's `Part` keeps of the role, under the part's lock.
  template <class Part, class Look>
  auto withPartOf(Look look) {
    Part& part = world.part<Part>();
    std::lock_guard lock(part.mutex);
    return look(part.of(role));
  }
  // The same on the role's bag, and on its progress (prestige, honour).
  template <class Look>
  auto withBag(Look look) {
    return withPartOf<BagWorld>(look);
  }
  template <class Look>
  auto withProgress(Look look) {
    return withPartOf<RoleWorld>(look);
  }
  int held(int typeId) {
    return withBag([typeId](RoleBag& bag) { return bag.count(typeId); });
  }
  // Fills the bag's free places with copies of its first item, until emptyTheFilling.
  void fillTheBag() {
    filledFrom_ = withBag([](RoleBag& bag) {
      const std::size_t places = bag.bag.size();
      while (static_cast<int>(bag.bag.size()) < bag.maxNum) bag.bag.push_back(bag.bag.front());
      return places;
    });
  }
  void emptyTheFilling() {
    withBag([this](RoleBag& bag) {
      bag.bag.resize(std::min(bag.bag.size(), filledFrom_));
      return 0;
    });
  }
  DemoRole entered() { return *world.entered(connection); }
  // True once the client's bag list holds an item of `typeId`.
  bool clientHolds(int typeId) {
    auto& bag = client::BagController::getInstance(client.ctx());
    return client.pumpUntil([&] {
      const auto& goods = bag.currentList(2);
      return std::any_of(goods.begin(), goods.end(),
                         [typeId](const auto& g) { return g->type_id == typeId; });
    });
  }
  bool floated(const std::string& text) {
    return client.pumpUntil([&] {
      client.frame();
      const auto& shown = client.floatingTexts();
      return std::find(shown.begin(), shown.end(), text) != shown.end();
    });
  }

  // The world outlives the client, whose server thread answers from it.
  World world;
  peers::MessageTable table;
  test_support::TestClient client{
      {.sockets = test_support::Sockets::Loopback, .sharedWidgets = true, .inGame = true}};
  DemoRole role;
  int connection = 0;

 private:
  std::size_t filledFrom_ = 0;
};

}  // namespace devserver
