// The client binary: the app loop (flags, renderer, scripts) around one
// running client. The entry runs on the first frame, once the main scene is
// the running scene.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientContext.h"
#include "client/Entry.h"
#include "client/core/scene/MainScene.h"
#include "client/modules/SharedWidgets.h"
#include "client/sdk/SDKRequire.h"
#include "client/sdk/appstore/AppStoreRequire.h"
#include "client/sdk/channels/ChannelAdapters.h"
#include "client/sdk/channels/DesktopChannelPose.h"
#include "client/startup/StartupInstall.h"
#include "engine/app/App.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlOpening.h"
#include "platform/bridge/DesktopBridge.h"
#include "platform/bridge/DesktopBridgeSettings.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/files/LocalFileUtils.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/CurlLibrary.h"
#include "platform/net/TcpSocketManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/sound/MixerSoundPlayer.h"
#include "platform/sound/NullSoundPlayer.h"
#include "platform/tasks/ProcessWorker.h"
#include "platform/tasks/ThreadTasks.h"
#include "platform/time/Clock.h"
#include "support/Console.h"

namespace {

// A local run's own start-up settings over the installation's (scripts/run points the hosts at its
// devserver).
constexpr const char* kStartupSettingsFlag = "--startup-settings";

// The mixer when frames are drawn through SDL (window or offscreen) and an audio
// device opens; otherwise the silent player.
std::unique_ptr<platform::SoundPlayer> openSoundPlayer(engine::AppContext& app) {
  if (!app.options.headless) {
    engine::FileResources& resources = app.resources;
    auto mixer = platform::MixerSoundPlayer::open(
        [&resources](const std::string& path) { return resources.fullPath(path); });
    if (mixer) return mixer;
  }
  return std::make_unique<platform::NullSoundPlayer>();
}

// Everything the running client is given. It is taken down when the loop ends,
// before the loop's director goes: the context first, then what it borrowed.
struct RunningClient {
  RunningClient(engine::AppContext& app, platform::ThreadTasks& startedTasks)
      : files(app.dataDir),
        device(files, random),
        bridge(platform::loadDesktopBridgeSettings(
                   platform::processEnvironment(),
                   files.readFile(app.dataDir + "/" + platform::kDesktopBridgeFile)),
               device.deviceInfo()),
        pose(bridge, device),
        tasks(startedTasks) {
    client::addChannelAdapters(channelAdapters);
    client::appstore::addAppStore(channelAdapters, {app.dataDir + "/account.key"});
    settings =
        platform::SqliteSettingsStore::open(app.dataDir + "/" + platform::SqliteSettingsStore::kFileName);
    if (!settings) {
      console::print("client: the settings store could not be opened; settings last for this run only");
      settings = std::make_unique<platform::MemorySettingsStore>();
    }
    client::ClientPlatform platform;
    platform.director = &app.director;
    // The wall clock as the frames see it: the start's wall time moved on by the director's time,
    // so that server times (chat ages, notices, order stamps) compare with it.
    platform.clockSeconds = [director = &app.director, startWall = ::platform::SystemClock().wallSeconds()] {
      return startWall + director->now();
    };
    platform.sockets = &sockets;
    platform.http = &http;
    platform.tasks = &tasks;
    platform.settings = settings.get();
    platform.bridge = &pose.bridge();
    platform.device = &pose.device();
    platform.channelAdapters = &channelAdapters;
    sound = openSoundPlayer(app);
    platform.sound = sound.get();
    ctx = std::make_unique<client::ClientContext>(std::move(platform));
    pose.applyTo(ctx->build());
    client::installSharedWidgets(*ctx);
    std::vector<std::string> startupFiles{app.resDir + "/config/startup.json"};
    if (auto own = app.options.extra.find(kStartupSettingsFlag); own != app.options.extra.end()) {
      if (!files.readFile(own->second))
        console::print("client: cannot read the start-up settings " + own->second);
      startupFiles.push_back(own->second);
    }
    client::installStartup(*ctx, files, client::loadStartupSettings(files, startupFiles), {app.resDir});
  }
  ~RunningClient() {
    ctx.reset();
    if (!settings->flush()) console::print("client: the settings could not be stored");
  }
  RunningClient(const RunningClient&) = delete;
  RunningClient& operator=(const RunningClient&) = delete;

  platform::LocalFileUtils files;
  platform::SystemSecureRandom random;
  platform::DesktopDeviceInfo device;
  platform::DesktopBridge bridge;
  client::DesktopChannelPose pose;  // a desktop run posing as the channel its settings name
  client::SDKRequire channelAdapters;
  platform::TcpSocketManager sockets;
  platform::CurlHttpClient http;
  platform::ThreadTasks& tasks;  // outlives the client: started before the libraries open
  std::unique_ptr<platform::SoundPlayer> sound;
  std::unique_ptr<platform::SettingsStore> settings;
  std::unique_ptr<client::ClientContext> ctx;
};

// Opens on the process's worker what the run will want, while the main thread reads the
// settings and builds the first screens: SDL with its font library when frames are drawn, then
// curl. The main thread waits for either only where it first calls it (the renderer, the first
// request's pump). A thread started while the worker is inside an opening waits for all of it,
// so the task queue's thread (the tables load on it) starts first.
void startOpeningLibraries(const engine::AppOptions& options, platform::ThreadTasks& tasks) {
  tasks.start();
  if (!options.headless) platform::postToProcessWorker(engine::openSdlLibraries);
  platform::startOpeningCurl();
}

}  // namespace

int main(int argc, char** argv) {
  int code = 0;
  {
    platform::ThreadTasks tasks;  // its running work ends before the process does
    std::unique_ptr<RunningClient> running;
    engine::App app(argc, argv, {std::string(kStartupSettingsFlag) + "="});
    code = app.run(
        [&running, &tasks](engine::AppContext& context) {
          running = std::make_unique<RunningClient>(context, tasks);
          context.atShutdown([&running] { running.reset(); });
          client::ClientContext& ctx = *running->ctx;
          context.director.scheduler().schedule([&ctx](double) { client::Entry(ctx).run(); }, 0,
                                                engine::FirstCall::AtOnce, 1);
          return mainSceneOf(ctx).scene();
        },
        [&tasks](const engine::AppOptions& options) { startOpeningLibraries(options, tasks); });
  }
  // By now the running client has stored its settings, and the worker has synced what was
  // written to be synced later. Leave without the libraries' exit handlers (curl's and the TLS
  // library's teardown of memory the kernel frees anyway).
  platform::waitForCurl();
  platform::drainProcessWorker();
  std::fflush(nullptr);
  std::_Exit(code);
}
