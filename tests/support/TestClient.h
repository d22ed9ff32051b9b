#pragma once
// The one client of in-process tests: the whole client on a headless director
// and the virtual clock, its platform services scripted, built from options.
// By default the game server is a ScriptedServer (no sockets, nothing waits);
// the connection's own tests and the end-to-end tests choose loopback sockets
// to a real game-server peer. Time only moves through advance() and frame(),
// in frames of one length (the app's frame interval).

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/AutomationDriver.h"
#include "engine/render/NoneRenderer.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"
#include "platform/bridge/ScriptedBridge.h"
#include "platform/device/DeviceInfo.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/net/FieldValue.h"
#include "platform/net/MessageWriter.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/sound/NullSoundPlayer.h"
#include "support/Console.h"
#include "tests/support/LoopbackSockets.h"
#include "tests/support/ScriptedServer.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/ReceivedMessage.h"

namespace client {
class ClientContext;
struct ClientPlatform;
class SDKRequire;
}  // namespace client

namespace test_support {

enum class Sockets {
  Scripted,  // a ScriptedServer: synchronous, no sockets
  Loopback,  // real TCP to a game-server peer on 127.0.0.1 (the connection's own tests)
};

enum class Channel {
  Core,    // the core's development channel seam, no facade
  Facade,  // the channel facade installed over `channelAdapters` (the local SDK when none)
};

// Seconds of the virtual clock per frame.
inline constexpr double kFrame = engine::kFrameInterval;
// The wall clock the client reads at virtual time 0.
inline constexpr double kStartUnixTime = 1700000000;

struct TestClientOptions {
  Sockets sockets = Sockets::Scripted;
  // The device's platform ("other", "android", "ios"); empty gives the client no device.
  std::string machine = "other";
  // Folders the resources are read from.
  std::vector<std::string> resources{CLIENT_SOURCE_RES_DIR};
  // Borrowed services; the client's own scripted or in-memory ones when null.
  platform::HttpClient* http = nullptr;
  platform::SettingsStore* settings = nullptr;
  platform::NativeBridge* bridge = nullptr;
  // The wall clock is kStartUnixTime + *clockOffset + virtual time; with
  // `virtualClock` the client reads the director's clock as it would by default.
  const double* clockOffset = nullptr;
  bool virtualClock = false;
  // The shared widgets installed at once, the sound going to a recording player.
  bool sharedWidgets = false;
  // Runs before start (build settings, records) when the client starts here.
  std::function<void(client::ClientContext&)> beforeStart;
  // The core loaded (UpdateEnd) at construction.
  bool started = true;
  Channel channel = Channel::Core;
  const client::SDKRequire* channelAdapters = nullptr;
  // The account the client logs in with; left as the client has it when empty.
  std::string account;
  // Connected, logged in and through the role list into the Game state (needs `started`).
  bool inGame = false;
  // The console captured by the client (false where the test holds its own capture).
  bool captureConsole = true;
};

// A message the client sent, as the server read it.
using SentMessage = peers::ReceivedMessage;

class TestClient {
 public:
  explicit TestClient(TestClientOptions options = {});
  ~TestClient();
  TestClient(const TestClient&) = delete;
  TestClient& operator=(const TestClient&) = delete;

  client::ClientContext& ctx() { return *ctx_; }
  engine::Director& director() { return director_; }
  engine::FileResources& resources() { return resources_; }
  engine::AutomationDriver& driver() { return driver_; }
  const TestClientOptions& options() const { return options_; }
  // The captured console; only with `captureConsole`.
  console::Capture& console() { return *console_; }

  // The client's own services (asserted when the options borrowed another).
  platform::ScriptedHttpClient& http() { return http_; }
  platform::MemorySettingsStore& settings() { return settings_; }
  platform::ScriptedBridge& bridge() { return bridge_; }
  platform::NullSoundPlayer& sound() { return sound_; }

  // The scripted game server (Sockets::Scripted).
  ScriptedServer& server();
  // The loopback game server and the sockets to it (Sockets::Loopback).
  peers::GameServer& loopbackServer();
  LoopbackSockets& loopbackSockets();

  // Loads the core (UpdateEnd), installs the channel and, with `inGame`, enters the game.
  void start();
  // Takes the client down as the binary does at the end, leaving the director.
  void takeDown();
  // Back to the login screen through the client's own logout (every controller drops
  // its per-role state), with the records of the run so far forgotten: dialogs,
  // floating texts, what the client sent, the captured console. For fuzz targets
  // that reuse one client for every input.
  void reset();

  // --- Time ---
  // One frame of kFrame seconds.
  void frame();
  // `seconds` of virtual time: whole frames, then the rest as one short frame.
  void advance(double seconds);

  // --- Player ---
  // A tap on the visible node at `path` (the automation driver's path rules); false when none.
  bool tap(const std::string& path);
  // A press and a release at the centre of `node`, each in its own frame.
  void tap(const engine::Node& node);
  // The floating messages shown so far, oldest first (each once per showing).
  const std::vector<std::string>& floatingTexts();
  void clearFloatingTexts() { floating_.clear(); }

  // --- Server ---
  // Pumps the sockets (the clock stands still) until `done`; false when it never came
  // (scripted: after a bounded number of pumps; loopback: after 5 s).
  bool pumpUntil(const std::function<bool()>& done);
  // Connects through the channel and returns once the account login (10000) reached the server.
  bool connectAndLogin();
  // From a logged-in connection through the role list (one role, `roleId`) into the Game state.
  bool enterGame(int roleId = 735);
  // The server sends `message` on the newest connection and the client handles it before this returns.
  bool deliver(const platform::MessageWriter& message);
  // Any bytes as the body of message `messageId` (a broken message, a fuzz input).
  bool deliverRaw(int messageId, std::span<const std::uint8_t> body);
  bool deliver(int messageId, std::string_view format = {},
               std::initializer_list<platform::FieldValue> values = {});
  // Every message the client sent, oldest first.
  std::vector<SentMessage> sent();
  // The messages `messageId` the client sent.
  std::vector<SentMessage> sent(int messageId);

 private:
  client::ClientPlatform platform();
  void noteFloatingTexts();

  TestClientOptions options_;
  std::unique_ptr<console::Capture> console_;
  engine::FileResources resources_;
  engine::FixedTextMetrics metrics_;
  engine::Director director_;
  engine::NoneRenderer renderer_;
  engine::AutomationDriver driver_{director_, renderer_};
  std::unique_ptr<ScriptedServer> scripted_;
  std::unique_ptr<peers::GameServer> loopbackServer_;
  std::unique_ptr<LoopbackSockets> loopbackSockets_;
  platform::ScriptedHttpClient http_;
  platform::MemorySettingsStore settings_;
  platform::ScriptedBridge bridge_;
  platform::NullSoundPlayer sound_;
  std::optional<platform::FixedDeviceInfoSource> device_;
  std::unique_ptr<client::ClientContext> ctx_;
  std::vector<std::string> floating_;
  std::vector<std::pair<const void*, std::string>> onScreen_;
};

}  // namespace test_support
