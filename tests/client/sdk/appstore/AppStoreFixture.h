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

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "client/modules/login/LoginController.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/appstore/AppStore.h"
#include "client/sdk/appstore/AppStoreRequire.h"
#include "client/sdk/sdkUtils.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/ScriptedBridge.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/net/ScriptedSocketManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/Console.h"

namespace client::testing {

inline constexpr double kStartUnixTime = 1700000000;

// One client on borrowed HTTP and settings, so a second one can start "on the same folder".
class AppStoreClient {
 public:
  AppStoreClient(platform::HttpClient& http, platform::SettingsStore& settings, const std::string& keyFile,
                 double& clockOffset)
      : resources_({CLIENT_SOURCE_RES_DIR}), director_(resources_, metrics_) {
    ClientPlatform platform;
    platform.director = &director_;
    platform.sockets = &sockets_;
    platform.http = &http;
    platform.settings = &settings;
    platform.bridge = &bridge_;
    platform.clockSeconds = [this, &clockOffset] { return kStartUnixTime + clockOffset + director_.now(); };
    ctx_ = std::make_unique<ClientContext>(std::move(platform));
    director_.runWithScene(ctx_->mainScene().scene());
    BuildSettings& build = ctx_->build();
    build.VARNOLT_SDK_TYPE = "appstore";
    build.VARNOLT_SDK_CHANNEL_ID = 2050;
    build.device_info = {"iPhone 6", "AD-1", "ID-1", "UDID-1", "750x1334", "iPhone OS", "9.1", "10.0.0.7"};
    ctx_->info().platform = "ios";
    ctx_->info().plat_id = kPlatformIphone;
    ctx_->info().device_id = "DEV-1";
    ctx_->info().res_version = 10000;
    ctx_->cfg().account_id = "88001";
    ctx_->UpdateEnd();
    SDKRequire require;
    appstore::addAppStore(require, appstore::AppStoreOptions{keyFile});
    installChannel(*ctx_, &require);
    store().env().showMsg = [this](const std::string& text) { messages.push_back(text); };
  }
  ~AppStoreClient() { ctx_.reset(); }

  ClientContext& ctx() { return *ctx_; }
  appstore::AppStore& store() { return *appstore::AppStore::of(*ctx_); }
  platform::ScriptedBridge& bridge() { return bridge_; }
  platform::ScriptedSocketManager& sockets() { return sockets_; }
  engine::Director& director() { return director_; }
  // Moves the virtual clock in frames of 0.02 s (HTTP answers and bridge callbacks arrive from here).
  void advance(double seconds) {
    int frames = static_cast<int>(seconds / 0.02 + 0.5);
    for (int i = 0; i < frames; ++i) director_.step(0.02);
  }

  std::vector<std::string> messages;

 private:
  engine::FileResources resources_;
  engine::FixedTextMetrics metrics_;
  engine::Director director_;
  platform::ScriptedSocketManager sockets_;
  platform::ScriptedBridge bridge_;
  std::unique_ptr<ClientContext> ctx_;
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
