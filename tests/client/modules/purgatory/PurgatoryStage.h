#pragma once
// A client in the game with a role of level 57 (VIP 4, job 2), on which purgatory and tower tests
// deliver the server's answers and play the player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/Alert.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/role/RoleController.h"
#include "platform/net/Record.h"
#include "tests/client/core/ClientHarness.h"
#include "tests/support/TestClient.h"

namespace client::testing {

class PurgatoryStage : public ::testing::Test {
 protected:
  static test_support::TestClientOptions inGame() {
    test_support::TestClientOptions o;
    o.inGame = true;
    o.sharedWidgets = true;
    return o;
  }
  void SetUp() override {
    ASSERT_TRUE(client.deliver(ClientHarness::roleRecord()));
    FightController::getInstance(client.ctx()).onEnter();
  }
  PurgatoryController& purgatory() { return PurgatoryController::getInstance(client.ctx()); }
  RoleVo& role() { return *RoleController::getInstance(client.ctx()).model.mainRole; }
  template <class R>
  void deliver(int id, const R& record) {
    ASSERT_TRUE(client.deliver(platform::recordMessage(id, record)));
  }
  // The floating messages shown after the queue played.
  std::string lastFloating() {
    client.advance(1);
    const auto& texts = client.floatingTexts();
    return texts.empty() ? std::string() : texts.back();
  }
  std::size_t sentCount(int id) { return client.sent(id).size(); }
  void confirmDialog() {
    ASSERT_TRUE(alertOf(client.ctx()).isShowing());
    client.tap(alertOf(client.ctx()).confirmButton());
  }

  test_support::TestClient client{inGame()};
};

}  // namespace client::testing
