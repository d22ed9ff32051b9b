#pragma once
// A started client whose server list and notice come from scripted HTTP
// answers, with scripted sockets: the server-list screen as a player sees it.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "client/GetServerList.h"
#include "client/modules/login/GameStart.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginView.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/sdkUtils.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/net/ScriptedSocketManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/Console.h"

namespace client::testing {

struct ServerSpec {
  std::string id;
  int state = 1;
  std::string url = "127.0.0.1:8001";
};

class LoginScreenFixture : public ::testing::Test {
 protected:
  LoginScreenFixture() : resources_({CLIENT_SOURCE_RES_DIR}), director_(resources_, metrics_) {}

  // Starts the client with `servers` (in list order) and the notice `notice`.
  void startWith(const std::vector<ServerSpec>& servers,
                 const nlohmann::json& notice = nlohmann::json::object()) {
    nlohmann::json list = nlohmann::json::array();
    for (const ServerSpec& s : servers) {
      list.push_back({{"server_id", s.id},
                      {"server_name", "S" + s.id},
                      {"server_status", s.state},
                      {"server_url", s.url},
                      {"open_time", "10月1日"}});
    }
    http_.answerAlways("http://127.0.0.1:8080/Home/Server/getServer?id=79&channel_id=" +
                           std::to_string(channelId) + "&game_name=vesk_br",
                       list.dump());
    http_.answerAlways("http://127.0.0.1:8080/rpc/notice.php?type=79", notice.dump());
    ClientPlatform platform;
    platform.director = &director_;
    platform.sockets = &sockets_;
    platform.settings = &settings_;
    platform.http = &http_;
    platform.clockSeconds = [this] { return 1700000000.0 + director_.now(); };
    ctx_ = std::make_unique<ClientContext>(std::move(platform));
    director_.runWithScene(ctx_->mainScene().scene());
    ctx_->build().VARNOLT_SDK_CHANNEL_ID = channelId;
    ctx_->info().plat_id = platformCode;
    ctx_->setServerListService(std::make_unique<GetServerListService>(*ctx_, VersionUrl{}));
    bool fetched = false;
    ctx_->getServerList([&fetched] { fetched = true; }, 79);
    for (int i = 0; i < 10 && !fetched; ++i) http_.pump();
    ASSERT_TRUE(fetched);
    installChannel(*ctx_, &require);
    ctx_->UpdateEnd();
    ASSERT_NE(screen(), nullptr);
  }
  ~LoginScreenFixture() override { ctx_.reset(); }

  ClientContext& ctx() { return *ctx_; }
  GameStart* screen() {
    LoginView* view = LoginController::getInstance(*ctx_).view();
    return view ? view->gameStart() : nullptr;
  }
  void advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.0125 + 0.5); ++i) director_.step(0.0125);
  }

  int channelId = 11111;
  int platformCode = kPlatformOther;
  SDKRequire require;
  console::Capture console_;
  engine::FileResources resources_;
  engine::FixedTextMetrics metrics_;
  engine::Director director_;
  platform::ScriptedSocketManager sockets_;
  platform::MemorySettingsStore settings_;
  platform::ScriptedHttpClient http_;
  std::unique_ptr<ClientContext> ctx_;
};

}  // namespace client::testing
