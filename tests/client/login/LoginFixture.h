#pragma once
// A started client on the development channel (the facade installed), logged
// in to the scripted game server with account "tester".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/ClientHarness.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginView.h"
#include "client/modules/login/LoginWidgets.h"
#include "client/sdk/sdkUtils.h"
#include "client/utils/Message.h"
#include "platform/crypto/Digest.h"
#include "platform/net/MessageWriter.h"

namespace client::testing {

class LoginFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    client.start();
    installChannel(client.ctx());
  }
  LoginController& login() { return LoginController::getInstance(client.ctx()); }
  // The login head with `code`.
  static platform::MessageWriter head(int code, int id = 10000) {
    return platform::recordMessage(id, LoginHead{code, 0, 0});
  }
  static platform::MessageWriter roles(const std::vector<RoleRow>& list) {
    RoleListAnswer answer;
    for (const RoleRow& role : list)
      answer.roles.push_back({static_cast<std::int32_t>(role.id), role.name,
                              static_cast<std::int8_t>(role.job), static_cast<std::int8_t>(role.turn),
                              static_cast<std::int16_t>(role.turn_level)});
    return platform::recordMessage(answer);
  }
  // A one-byte answer (the result of 10004, or any other such answer).
  static platform::MessageWriter result(int id, int code) {
    return platform::recordMessage(id, EnterGameAnswer{static_cast<std::int8_t>(code)});
  }
  // The texts of the floating messages on screen (after letting them play).
  std::vector<std::string> floatingTexts() {
    client.advance(0.3);
    std::vector<std::string> texts;
    if (Message* messages = LoginWidgets::of(client.ctx()).messages()) {
      for (const auto& label : messages->label_list()) texts.push_back(label->text());
    }
    return texts;
  }
  // Connects the client started.
  int connects() { return client.server().connectAttempts(); }
  // Pumps until the client's newest connect is up and has logged in again.
  bool reconnected(int logins) {
    return client.pumpUntil([&] {
      return client.net().is_game_connected && client.server().count(10000) > logins;
    }) && client.server().waitForMessage(10000).has_value();
  }

  ClientHarness client;
};

}  // namespace client::testing
