#pragma once
// A client of the App Store edition in-process: headless director on the
// virtual clock, scripted sockets, HTTP and bridge, an in-memory settings
// store, the App Store adapter installed as the channel. Floating messages are
// recorded; at the end no secret the test registered may be in the console.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientCfg.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/core/GameContrl.h"
#include "client/modules/login/LoginController.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/appstore/AppStore.h"
#include "client/sdk/appstore/AppStoreRequire.h"
#include "client/sdk/sdkUtils.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/net/ScriptedSocketManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"

namespace client::testing {

using test_support::kStartUnixTime;

// One client on borrowed HTTP and settings, so a second one can start "on the same folder".
// Its connects end as the test plans them on sockets().
class AppStoreClient {
 public:
  AppStoreClient(platform::HttpClient& http, platform::SettingsStore& settings, const std::string& keyFile,
                 double& clockOffset)
      : client_({.machine = "",
                 .http = &http,
                 .settings = &settings,
                 .clockOffset = &clockOffset,
                 .started = false,
                 .captureConsole = false}) {
    client_.server().holdConnects(true);
    BuildSettings& build = buildOf(ctx());
    build.VARNOLT_SDK_TYPE = "appstore";
    build.VARNOLT_SDK_CHANNEL_ID = 2050;
    build.device_info = {"iPhone 6", "AD-1", "ID-1", "UDID-1", "750x1334", "iPhone OS", "9.1", "10.0.0.7"};
    infoOf(ctx()).platform = "ios";
    infoOf(ctx()).plat_id = kPlatformIphone;
    infoOf(ctx()).device_id = "DEV-1";
    infoOf(ctx()).res_version = 10000;
    cfgOf(ctx()).account_id = "88001";
    client_.start();
    SDKRequire require;
    appstore::addAppStore(require, appstore::AppStoreOptions{keyFile});
    installChannel(ctx(), &require);
    store().env().showMsg = [this](const std::string& text) { messages.push_back(text); };
  }

  ClientContext& ctx() { return client_.ctx(); }
  appstore::AppStore& store() { return *appstore::AppStore::of(ctx()); }
  platform::ScriptedBridge& bridge() { return client_.bridge(); }
  platform::ScriptedSocketManager& sockets() { return client_.server().sockets(); }
  engine::Director& director() { return client_.director(); }
  // Moves the virtual clock (HTTP answers and bridge callbacks arrive from here).
  void advance(double seconds) { client_.advance(seconds); }

  std::vector<std::string> messages;

 private:
  test_support::TestClient client_;
};

class AppStoreTest : public ::testing::Test {
 protected:
  AppStoreTest() {
    keyFile = (std::filesystem::temp_directory_path() /
               ("appstore-key-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string();
    std::filesystem::remove(keyFile);
    client = std::make_unique<AppStoreClient>(http, settings, keyFile, clockOffset);
  }
  ~AppStoreTest() override {
    client.reset();
    std::filesystem::remove(keyFile);
  }
  void TearDown() override {
    for (const auto& secret : secrets) {
      for (const auto& line : console.lines()) {
        EXPECT_EQ(line.find(secret), std::string::npos) << "secret in the console: " << line;
      }
    }
  }

  // Starts a second client on the same settings and key file (a restart).
  void restart() {
    client.reset();
    client = std::make_unique<AppStoreClient>(http, settings, keyFile, clockOffset);
  }
  ClientContext& ctx() { return client->ctx(); }
  appstore::AppStore& store() { return client->store(); }
  void advance(double seconds = 0.1) { client->advance(seconds); }

  console::Capture console;
  platform::ScriptedHttpClient http;
  platform::MemorySettingsStore settings;
  std::string keyFile;
  double clockOffset = 0;
  std::unique_ptr<AppStoreClient> client;
  // Texts that must never reach the console.
  std::vector<std::string> secrets;
};

}  // namespace client::testing
