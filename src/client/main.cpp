// The client binary: the app loop (flags, renderer, scripts) around one
// running client. The entry runs on the first frame, once the main scene is
// the running scene.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "client/ClientContext.h"
#include "client/common/Alert.h"
#include "client/common/AudioManager.h"
#include "client/core/Entry.h"
#include "client/sdk/sdkUtils.h"
#include "client/startup/StartupInstall.h"
#include "engine/app/App.h"
#include "engine/scene/Director.h"
#include "platform/bridge/DesktopBridge.h"
#include "platform/bridge/DesktopBridgeSettings.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/files/LocalFileUtils.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/net/TcpSocketManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/sound/NullSoundPlayer.h"
#include "support/Console.h"

namespace {

// Everything the running client is given, alive until the loop ends.
struct RunningClient {
  explicit RunningClient(engine::AppContext& app)
      : files(app.dataDir),
        device(files, random),
        bridge(platform::loadDesktopBridgeSettings(
                   platform::processEnvironment(),
                   files.readFile(app.dataDir + "/" + platform::kDesktopBridgeFile)),
               device.deviceInfo()) {
    settings =
        platform::SqliteSettingsStore::open(app.dataDir + "/" + platform::SqliteSettingsStore::kFileName);
    if (!settings) {
      console::print("client: the settings store could not be opened; settings last for this run only");
      settings = std::make_unique<platform::MemorySettingsStore>();
    }
    client::ClientPlatform platform;
    platform.director = &app.director;
    platform.sockets = &sockets;
    platform.http = &http;
    platform.settings = settings.get();
    platform.bridge = &bridge;
    platform.device = &device;
    ctx = std::make_unique<client::ClientContext>(std::move(platform));
    client::installStartup(
        *ctx, files, client::loadStartupSettings(files, app.resDir + "/config/startup.json"), {app.resDir});
  }

  platform::LocalFileUtils files;
  platform::SystemSecureRandom random;
  platform::DesktopDeviceInfo device;
  platform::DesktopBridge bridge;
  platform::TcpSocketManager sockets;
  platform::CurlHttpClient http;
  platform::NullSoundPlayer sound;
  std::unique_ptr<platform::SettingsStore> settings;
  std::unique_ptr<client::ClientContext> ctx;
  std::unique_ptr<client::AudioManager> audio;
};

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<RunningClient> running;
  engine::App app(argc, argv);
  int code = app.run([&running](engine::AppContext& context) {
    running = std::make_unique<RunningClient>(context);
    client::ClientContext& ctx = *running->ctx;
    context.director.scheduler().schedule([&ctx](double) { client::Entry(ctx).run(); }, 0,
                                          engine::FirstCall::AtOnce, 1);
    return ctx.mainScene().scene();
  });
  // The loop's director is gone by now, and the client's objects still point at
  // it: keep what was stored, then end the process without taking them down.
  if (running && running->settings) running->settings->flush();
  std::fflush(stdout);
  std::_Exit(code);
}
