/*
 * Gives a test one object for driving the client and looking inside it. Most accessors fetch
 * services through the context at each call, so they show what the client itself is using at that
 * moment. The usual order is to construct, prepare settings or bridge answers, start, then log in
 * or deliver messages while pumping or advancing time.
 */
#pragma once
// A whole client in-process on the test client: the development channel seam,
// the scripted game server, account "tester", the console captured.

#include <functional>
#include <string>

#include "client/ClientContext.h"
#include "client/core/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/ports/DevelopmentChannel.h"
#include "client/core/ports/ImmediateServices.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/core/ports/ServerListService.h"
#include "client/core/scene/MainScene.h"
#include "client/core/state/GameState.h"
#include "client/modules/role/RoleRecords.h"
#include "tests/support/TestClient.h"

namespace client::testing {

// Owns the test client, and the references handed out point into it, so none may be kept beyond
// the harness. Construction leaves the client unstarted, which gives a test the chance to change
// what the start will read.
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
  // Works only while the context holds the recording alert service, because the pointer is
  // dereferenced unchecked.
  RecordingAlerts& alerts() { return *recordedAlertsOf(ctx()); }
  // The static_cast checks nothing at run time: a test that installs a different channel must not
  // call this. The same goes for serverList() and its service.
  DevelopmentChannel& channel() { return static_cast<DevelopmentChannel&>(channelOf(ctx())); }
  ImmediateServerList& serverList() { return static_cast<ImmediateServerList&>(ctx().serverListService()); }
  GameNet& net() { return gameNetOf(ctx()); }
  platform::MemorySettingsStore& settings() { return client_.settings(); }
  platform::ScriptedBridge& bridge() { return client_.bridge(); }
  GameState& gameState() { return gameContrlOf(ctx()).gameState(); }

  void start() { client_.start(); }
  bool pumpUntil(const std::function<bool()>& done) { return client_.pumpUntil(done); }
  void advance(double seconds) { client_.advance(seconds); }
  bool connectAndLogin() { return client_.connectAndLogin(); }
  bool deliver(const platform::MessageWriter& message) { return client_.deliver(message); }
  // The client's own role record as the server sends it.
  static platform::MessageWriter roleRecord(int id = 735, int serverId = 3, const char* name = "张三") {
    // The combat figures from hp_max to ten run from 1 to 16 without a repeat, so two fields
    // swapped in reading or writing show up as wrong numbers.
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
    // Only builds the message; the client sees it once a test passes it to deliver().
    return platform::recordMessage(13001, role);
  }

 private:
  test_support::TestClient client_;
};

}  // namespace client::testing
