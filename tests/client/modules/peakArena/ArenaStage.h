#pragma once
// A client in the game with a role of level 57 on server 3 (id 735, "张三"), on which the arena,
// peak arena and sky-palace tests deliver the server's answers and play the player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/Alert.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/role/RoleController.h"
#include "engine/scene/Node.h"
#include "platform/net/Record.h"
#include "tests/client/core/ClientHarness.h"
#include "tests/support/TestClient.h"
#include "tools/fightreport/FightReportWriter.h"

namespace client::testing {

class ArenaStage : public ::testing::Test {
 protected:
  static test_support::TestClientOptions inGame() {
    test_support::TestClientOptions o;
    o.inGame = true;
    o.sharedWidgets = true;
    return o;
  }
  void SetUp() override { ASSERT_TRUE(client.deliver(ClientHarness::roleRecord())); }
  RoleVo& role() { return *RoleController::getInstance(client.ctx()).model.mainRole; }
  template <class R>
  void deliver(int id, const R& record) {
    ASSERT_TRUE(client.deliver(platform::recordMessage(id, record)));
  }
  void deliverReport(int id, const FightReport& report) {
    ASSERT_TRUE(client.deliver(fightreport::reportMessage(report, id)));
  }
  std::size_t sentCount(int id) { return client.sent(id).size(); }
  // The floating texts since the last clear, once the queue had `seconds` to play them (about 0.7 s each).
  std::vector<std::string> floating(double seconds) {
    client.advance(seconds);
    return client.floatingTexts();
  }
  // Whether `text` floated since the last clear (the queue given half a second for it).
  bool shows(const std::string& text) {
    const auto& texts = floating(0.5);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  void tapChild(engine::Node& within, const std::string& path) {
    engine::NodePtr node = within.findByPath(path);
    ASSERT_NE(node, nullptr) << path;
    client.tap(*node);
  }

  test_support::TestClient client{inGame()};
};

}  // namespace client::testing
