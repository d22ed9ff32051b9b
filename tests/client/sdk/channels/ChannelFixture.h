#pragma once
// A whole client posing as one channel build: the scripted bridge stands for
// the channel's SDK, the scripted game server for the game server, and every
// channel adapter is buildable.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginWidgets.h"
#include "client/modules/role/RoleController.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/channels/ChannelAdapters.h"
#include "client/sdk/sdkUtils.h"
#include "client/utils/Message.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"
#include "engine/widgets/Label.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/ScriptedBridge.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/TcpSocketManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/Console.h"
#include "tools/peers/game/GameServer.h"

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
      : resources_({CLIENT_SOURCE_RES_DIR}),
        director_(resources_, metrics_),
        device_(
            platform::DeviceInfo{build.ios() ? "ios" : "android", "udid-1", "phone", "model", "sys", "1.0"}) {
    server_.start();
    ClientPlatform platform;
    platform.director = &director_;
    platform.sockets = &sockets_;
    platform.settings = &settings_;
    platform.bridge = bridge != nullptr ? bridge : &scripted_;
    platform.device = &device_;
    platform.clockSeconds = [this] { return 1700000000.0 + director_.now(); };
    ctx_ = std::make_unique<ClientContext>(std::move(platform));
    director_.runWithScene(ctx_->mainScene().scene());
    ClientContext& ctx = *ctx_;
    ctx.cfg().host = "127.0.0.1";
    ctx.cfg().port = server_.port();
    ctx.UpdateEnd();
    ctx.build().VARNOLT_SDK_TYPE = build.sdkType;
    ctx.build().VARNOLT_SDK_CHANNEL_ID = build.channelId;
    ctx.info().plat_id = build.ios() ? kPlatformIphone : kPlatformAndroid;
    ctx.cfg().server_id = "3";
    ctx.cfg().server_name = "风云";
    SDKRequire require;
    addChannelAdapters(require);
    facade_ = &installChannel(ctx, &require);
  }

  ~ChannelClient() {
    ctx_.reset();
    server_.stop();
  }

  ClientContext& ctx() { return *ctx_; }
  console::Capture& console() { return capture_; }
  sdkUtils& facade() { return *facade_; }
  ChannelAdapter& sdk() { return facade_->sdk(); }
  platform::ScriptedBridge& bridge() { return scripted_; }
  peers::GameServer& server() { return server_; }
  bool& first_login() { return LoginController::getInstance(ctx()).first_login; }

  // The login button of the server-list screen: connect with a session, else the channel's login.
  void pressLogin() {
    if (sdk().isLogin()) {
      facade_->connectGame();
    } else {
      facade_->login();
    }
  }
  // One frame: the bridge's callbacks arrive and the next-tick work runs.
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) director_.step(0.0125);
  }
  // Pumps the sockets (the clock stands still) until `done`; false after 5 s.
  bool pumpUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      sockets_.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Fires the channel's login callback and lets it arrive.
  void fire(const char* className, const char* slot, platform::BridgeArgs values) {
    ASSERT_TRUE(bridge().fire(className, slot, std::move(values))) << slot;
    frame();
  }
  int callCount(const char* className, const char* method) {
    return static_cast<int>(bridge().callsOf(className, method).size());
  }
  // True when the client opened a game connection within a short while.
  bool connects() { return server().waitForConnection(std::chrono::milliseconds(150)).has_value(); }
  // The game server's next message `messageId` read as `count` texts; empty when none came.
  std::vector<std::string> sentTexts(int messageId, int count) {
    std::vector<std::string> texts;
    bool arrived =
        pumpUntil([&] { return capture_.count("send MSG to Game: " + std::to_string(messageId)) > 0; });
    if (!arrived) return texts;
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
  console::Capture capture_;
  engine::FileResources resources_;
  engine::FixedTextMetrics metrics_;
  engine::Director director_;
  platform::TcpSocketManager sockets_;
  platform::MemorySettingsStore settings_;
  platform::ScriptedBridge scripted_;
  platform::FixedDeviceInfoSource device_;
  peers::GameServer server_;
  std::unique_ptr<ClientContext> ctx_;
  sdkUtils* facade_ = nullptr;
};

}  // namespace client::testing
