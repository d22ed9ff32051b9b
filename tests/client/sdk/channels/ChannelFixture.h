#pragma once
// A whole client posing as one channel build, on the test client: the scripted
// bridge stands for the channel's SDK, the scripted game server for the game
// server, and every channel adapter is buildable.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "client/ClientCfg.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/core/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginWidgets.h"
#include "client/modules/role/RoleController.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/channels/ChannelAdapters.h"
#include "client/sdk/sdkUtils.h"
#include "client/utils/Message.h"
#include "engine/widgets/Label.h"
#include "platform/bridge/BridgeCalls.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"

namespace client::testing {

namespace bridge = platform::bridge;

struct ChannelBuild {
  int channelId;
  std::string sdkType;  // "android", "fanti", "rura", or "ios" for the iOS channels
  bool ios() const { return sdkType == "ios"; }
};

class ChannelClient {
 public:
  // `bridge`: the native side; the scripted bridge when none is given.
  explicit ChannelClient(const ChannelBuild& build, platform::NativeBridge* bridge = nullptr)
      : client_({.machine = build.ios() ? "ios" : "android", .bridge = bridge}) {
    ClientContext& ctx = client_.ctx();
    buildOf(ctx).VARNOLT_SDK_TYPE = build.sdkType;
    buildOf(ctx).VARNOLT_SDK_CHANNEL_ID = build.channelId;
    infoOf(ctx).plat_id = build.ios() ? kPlatformIphone : kPlatformAndroid;
    cfgOf(ctx).server_id = "3";
    cfgOf(ctx).server_name = "风云";
    SDKRequire require;
    addChannelAdapters(require);
    facade_ = &installChannel(ctx, &require);
  }

  ClientContext& ctx() { return client_.ctx(); }
  console::Capture& console() { return client_.console(); }
  sdkUtils& facade() { return *facade_; }
  ChannelAdapter& sdk() { return facade_->sdk(); }
  platform::ScriptedBridge& bridge() { return client_.bridge(); }
  test_support::ScriptedServer& server() { return client_.server(); }
  bool& first_login() { return LoginController::getInstance(ctx()).first_login; }

  // The login button of the server-list screen: connect with a session, else the channel's login.
  void pressLogin() {
    if (sdk().isLogin()) {
      facade_->connectGame();
    } else {
      facade_->login();
    }
  }
  // Frames: the bridge's callbacks arrive and the next-tick work runs.
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) client_.frame();
  }
  bool pumpUntil(const std::function<bool()>& done) { return client_.pumpUntil(done); }
  // Fires the channel's login callback and lets it arrive.
  void fire(const char* className, const char* slot, platform::BridgeArgs values) {
    ASSERT_TRUE(bridge().fire(className, slot, std::move(values))) << slot;
    frame();
  }
  int callCount(const char* className, const char* method) {
    return static_cast<int>(bridge().callsOf(className, method).size());
  }
  // True when the client opened a game connection since the last call.
  bool connects() { return server().waitForConnection().has_value(); }
  // The client's next message `messageId` read as `count` texts; empty when none came.
  std::vector<std::string> sentTexts(int messageId, int count) {
    std::vector<std::string> texts;
    if (!pumpUntil([&] { return server().count(messageId) > 0; })) return texts;
    auto message = server().waitForMessage(messageId);
    if (!message) return texts;
    for (const auto& field : message->fields(std::string(static_cast<std::size_t>(count), 's'))) {
      texts.push_back(field.asText());
    }
    return texts;
  }
  // The floating messages on screen over the next frames.
  std::vector<std::string> shownMessages(int frames = 20) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      frame();
      Message* messages = LoginWidgets::of(ctx()).messages();
      if (messages == nullptr) continue;
      for (const auto& label : messages->label_list()) {
        if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
      }
    }
    return shown;
  }
  void holdRole(long long id, const std::string& name, int level) {
    RoleVo role;
    role.id = static_cast<int>(id);
    role.name = name;
    role.level = level;
    RoleController::getInstance(ctx()).model.mainRole = role;
  }

 private:
  test_support::TestClient client_;
  sdkUtils* facade_ = nullptr;
};

}  // namespace client::testing
