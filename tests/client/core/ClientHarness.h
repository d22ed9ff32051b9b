#pragma once
// A whole client in-process on the test client: the development channel seam,
// the scripted game server, account "tester", the console captured.

#include <functional>
#include <string>

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/DevelopmentChannel.h"
#include "client/core/ports/ImmediateServices.h"
#include "client/core/scene/MainScene.h"
#include "client/core/state/GameState.h"
#include "tests/support/TestClient.h"

namespace client::testing {

class ClientHarness {
 public:
  // `machine` is the platform the device reports ("other", "android", "ios").
  explicit ClientHarness(const std::string& machine = "other")
      : client_({.machine = machine, .started = false, .account = "tester"}) {}

  ClientContext& ctx() { return client_.ctx(); }
  test_support::TestClient& client() { return client_; }
  engine::Director& director() { return client_.director(); }
  test_support::ScriptedServer& server() { return client_.server(); }
  console::Capture& console() { return client_.console(); }
  RecordingAlerts& alerts() { return *ctx().recordedAlerts(); }
  DevelopmentChannel& channel() { return static_cast<DevelopmentChannel&>(ctx().channel()); }
  ImmediateServerList& serverList() { return static_cast<ImmediateServerList&>(ctx().serverListService()); }
  GameNet& net() { return ctx().gameNet(); }
  platform::MemorySettingsStore& settings() { return client_.settings(); }
  platform::ScriptedBridge& bridge() { return client_.bridge(); }
  GameState& gameState() { return ctx().gameContrl().gameState(); }

  void start() { client_.start(); }
  bool pumpUntil(const std::function<bool()>& done) { return client_.pumpUntil(done); }
  void advance(double seconds) { client_.advance(seconds); }
  bool connectAndLogin() { return client_.connectAndLogin(); }
  bool deliver(const platform::MessageWriter& message) { return client_.deliver(message); }
  // The client's own role record as the server sends it.
  static platform::MessageWriter roleRecord(int id = 735, int serverId = 3, const char* name = "张三") {
    platform::MessageWriter role(13001);
    role.writeFmt("ihhsccchch", {id, serverId, 12, name, 1, 2, 0, 57, 0, 57});
    role.writeFmt("IIiihII", {888, 999, 1, 2, 101, 10, 100});
    role.writeFmt("iiiiiiiiii", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    role.writeFmt("iiiiiiicc", {11, 12, 13, 14, 15, 16, 17000, 4, 0});
    role.writeFmt("h", {0});
    role.writeFmt("h", {250});
    role.writeFmt("i", {1700000123});
    return role;
  }

 private:
  test_support::TestClient client_;
};

}  // namespace client::testing
