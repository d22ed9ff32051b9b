#pragma once
// A whole client in-process: headless director on the virtual clock, real
// sockets on loopback to the scripted game server, the console captured.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/DevelopmentChannel.h"
#include "client/core/ports/ImmediateServices.h"
#include "client/core/scene/MainScene.h"
#include "client/core/state/GameState.h"
#include "client/modules/role/RoleRecords.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"
#include "platform/bridge/ScriptedBridge.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/TcpSocketManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/Console.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/ReceivedMessage.h"

namespace client::testing {

// The loopback sockets, with connects that can be made to fail on purpose
// (refused at once by the host, reported by the next pump).
class FlakySockets : public platform::SocketManager {
 public:
  void failConnects(int count) { failNext_ = count; }
  void Start(platform::NetListener& listener) override {
    listener_ = &listener;
    real_.Start(listener);
  }
  int Connect(std::string_view host, int port, int timeoutMs) override {
    if (failNext_ <= 0) return real_.Connect(host, port, timeoutMs);
    --failNext_;
    failing_.push_back(nextFailingId_);
    return nextFailingId_++;
  }
  void Pump() override {
    std::vector<int> failing;
    failing.swap(failing_);
    for (int id : failing) listener_->OnNetAsyncConnected(false, 111, id);
    real_.Pump();
  }
  void Disconnect(int connectionId) override { real_.Disconnect(connectionId); }
  bool SendMessage(int connectionId, int messageId, std::span<const std::uint8_t> body) override {
    return real_.SendMessage(connectionId, messageId, body);
  }
  platform::MessageAdapter& Adapter() override { return real_.Adapter(); }

 private:
  platform::TcpSocketManager real_;
  platform::NetListener* listener_ = nullptr;
  std::vector<int> failing_;
  int failNext_ = 0;
  int nextFailingId_ = 90000;
};

class ClientHarness {
 public:
  // `machine` is the platform the device reports ("other", "android", "ios").
  explicit ClientHarness(const std::string& machine = "other")
      : resources_({CLIENT_SOURCE_RES_DIR}),
        director_(resources_, metrics_),
        device_(platform::DeviceInfo{machine, "udid-1", "phone", "model", "sys", "1.0"}) {
    server_.start();
    ClientPlatform platform;
    platform.director = &director_;
    platform.sockets = &sockets_;
    platform.settings = &settings_;
    platform.bridge = &bridge_;
    platform.device = &device_;
    platform.clockSeconds = [this] { return 1700000000.0 + director_.now(); };
    ctx_ = std::make_unique<ClientContext>(std::move(platform));
    director_.runWithScene(ctx_->mainScene().scene());
    ctx_->cfg().host = "127.0.0.1";
    ctx_->cfg().port = server_.port();
    ctx_->cfg().account_id = "tester";
  }
  ~ClientHarness() {
    ctx_.reset();
    server_.stop();
  }

  ClientContext& ctx() { return *ctx_; }
  engine::Director& director() { return director_; }
  peers::GameServer& server() { return server_; }
  console::Capture& console() { return capture_; }
  RecordingAlerts& alerts() { return *ctx_->recordedAlerts(); }
  DevelopmentChannel& channel() { return static_cast<DevelopmentChannel&>(ctx_->channel()); }
  ImmediateServerList& serverList() { return static_cast<ImmediateServerList&>(ctx_->serverListService()); }
  GameNet& net() { return ctx_->gameNet(); }
  FlakySockets& sockets() { return sockets_; }
  platform::MemorySettingsStore& settings() { return settings_; }
  platform::ScriptedBridge& bridge() { return bridge_; }
  GameState& gameState() { return ctx_->gameContrl().gameState(); }

  void start() { ctx_->UpdateEnd(); }

  // Pumps the socket layer (without moving the clock) until `done`; false after 5 s.
  bool pumpUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      sockets_.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Moves the virtual clock by `seconds` in frames of `frame`.
  void advance(double seconds, double frame = 0.0125) {
    int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) director_.step(frame);
  }
  // Connects through the channel and waits until the account login (10000) reached the server.
  bool connectAndLogin() {
    int sent = console().count("send MSG to Game: 10000");
    ctx_->channel().connectGame();
    if (!pumpUntil([&] { return console().count("send MSG to Game: 10000") > sent; })) return false;
    return server_.waitForMessage(10000).has_value();
  }
  // Pushes `message` from the server and pumps until the client has handled it.
  bool deliver(const platform::MessageWriter& message) {
    int before = console().count("!!!OnNetRecv " + std::to_string(message.messageId()));
    if (!server_.push(message)) return false;
    return pumpUntil(
        [&] { return console().count("!!!OnNetRecv " + std::to_string(message.messageId())) > before; });
  }
  // The client's own role record as the server sends it.
  static platform::MessageWriter roleRecord(int id = 735, int serverId = 3, const char* name = "张三") {
    RoleRecord role;
    role.id = id;
    role.server_id = static_cast<std::int16_t>(serverId);
    role.plat_id = 12;
    role.name = name;
    role.sex = 1;
    role.job = 2;
    role.level = 57;
    role.turn_lv = 57;
    role.golds = 888;
    role.coins = 999;
    role.popular = 1;
    role.honour = 2;
    role.scene_id = 101;
    role.current_exp = 10;
    role.max_exp = 100;
    role.hp_max = 1, role.hp = 2, role.mp_max = 3, role.mp = 4, role.att = 5;
    role.str = 6, role.agi = 7, role.int_ = 8, role.sta = 9, role.def = 10;
    role.a_def = 11, role.m_def = 12, role.dot = 13, role.crit = 14, role.hit = 15, role.ten = 16;
    role.fight_num = 17000;
    role.vip_level = 4;
    role.kill_rate = 250;
    role.server_time = 1700000123;
    return platform::recordMessage(13001, role);
  }

 private:
  console::Capture capture_;
  engine::FileResources resources_;
  engine::FixedTextMetrics metrics_;
  engine::Director director_;
  FlakySockets sockets_;
  platform::MemorySettingsStore settings_;
  platform::ScriptedBridge bridge_;
  platform::FixedDeviceInfoSource device_;
  peers::GameServer server_;
  std::unique_ptr<ClientContext> ctx_;
};

}  // namespace client::testing
