/*
 * Turns a few server specs into the JSON answers that the real server-list service fetches, waits
 * for that fetch, installs the channel and only then starts the client. startWith() reads
 * channelId, platformCode and require while it runs, so a test changes them, and any stored
 * settings it needs, beforehand. Afterwards the test drives the screen through screen() and
 * advance() and reads the results from the console, sockets and settings.
 */
#pragma once
// A started client on the test client whose server list and notice come from
// scripted HTTP answers: the server-list screen as a player sees it.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/ClientContext.h"
#include "client/GetServerList.h"
#include "client/core/GameContrl.h"
#include "client/modules/login/GameStart.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginView.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/sdkUtils.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/net/ScriptedSocketManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"

namespace client::testing {

struct ServerSpec {
  std::string id;
  int state = 1;
  std::string url = "127.0.0.1:8001";
};

class LoginScreenFixture : public ::testing::Test {
 protected:
  LoginScreenFixture() { client.server().holdConnects(true); }

  // Starts the client with `servers` (in list order) and the notice `notice`.
  void startWith(const std::vector<ServerSpec>& servers,
                 const nlohmann::json& notice = nlohmann::json::object()) {
    // Starting from an array makes an empty `servers` dump as "[]"; a default json value would
    // dump as "null".
    nlohmann::json list = nlohmann::json::array();
    for (const ServerSpec& s : servers) {
      list.push_back({{"server_id", s.id},
                      {"server_name", "S" + s.id},
                      {"server_status", s.state},
                      {"server_url", s.url},
                      {"open_time", "10月1日"}});
    }
    // The channel number is part of the address, so the scripted answer and the build setting
    // below must both come from the same channelId.
    http_.answerAlways("http://127.0.0.1:8080/Home/Server/getServer?id=79&channel_id=" +
                           std::to_string(channelId) + "&game_name=vesk_br",
                       list.dump());
    http_.answerAlways("http://127.0.0.1:8080/rpc/notice.php?type=79", notice.dump());
    buildOf(ctx()).VARNOLT_SDK_CHANNEL_ID = channelId;
    infoOf(ctx()).plat_id = platformCode;
    ctx().setServerListService(std::make_unique<GetServerListService>(ctx(), VersionUrl{}));
    bool fetched = false;
    ctx().getServerList([&fetched] { fetched = true; }, 79);
    // The loop is bounded so that an address nobody scripted ends in a failed assertion and not in
    // an endless wait.
    for (int i = 0; i < 10 && !fetched; ++i) http_.pump();
    ASSERT_TRUE(fetched);
    // Adapters must be in `require` by now, as the channel is installed from it before the client
    // starts.
    installChannel(ctx(), &require);
    client.start();
    ASSERT_NE(screen(), nullptr);
  }

  ClientContext& ctx() { return client.ctx(); }
  GameStart* screen() {
    LoginView* view = LoginController::getInstance(ctx()).view();
    return view ? view->gameStart() : nullptr;
  }
  void advance(double seconds) { client.advance(seconds); }

  int channelId = 11111;
  int platformCode = kPlatformOther;
  SDKRequire require;
  // Not started until startWith(); its connects end as the test plans them on sockets_.
  test_support::TestClient client{{.machine = "", .started = false}};
  // These four are references into `client`, so they have to be declared after it: members are
  // initialised in declaration order.
  console::Capture& console_ = client.console();
  platform::ScriptedSocketManager& sockets_ = client.server().sockets();
  platform::MemorySettingsStore& settings_ = client.settings();
  platform::ScriptedHttpClient& http_ = client.http();
};

}  // namespace client::testing
