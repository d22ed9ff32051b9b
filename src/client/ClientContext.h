#pragma once
// The one object that owns a running client: the records every feature reads
// (build settings, connection record, client information), the runner, the
// global event system, the display layers and the main scene, the game
// controller with the game connection, the module manager and every feature
// controller, and the seams to the services around the core. The engine
// director and the platform services are given to it by whoever starts the
// client (the app or a test); a test builds a fresh context per test.

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/base/ControllerRegistry.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/core/GlobalFlags.h"

// The engine and platform classes below are declared in ContextPlatform.h. The tables, the text tables, the
// runner, the events, the display, the scene and the seams are declared here only: a file that uses one
// includes its header.
namespace client {

namespace config {
class Config;
}  // namespace config

class Alert;
class AlertService;
class AudioManager;
class ChannelChoice;
class ChannelService;
class Display;
class EventSystem;
class FeatureWidgets;
class GameContrl;
class GameNet;
class LoginPort;
class MainScene;
class Message;
class ModulesManager;
class Notice;
class RecordingAlerts;
class RolePort;
class Runner;
class ServerListService;
class TablesLoading;
class TextTables;
class UITools;
class UpdateService;

// What the client is given from outside. Everything is borrowed and must
// outlive the context; `settings`, `http`, `sound` and `clockSeconds` may be
// left empty where a test does not need them.
struct ClientPlatform {
  engine::Director* director = nullptr;        // required: the virtual clock and the scene
  platform::SocketManager* sockets = nullptr;  // required: the game-server connections
  platform::HttpClient* http = nullptr;
  // Work off the engine thread (checking and unpacking updates); inline when absent.
  platform::BackgroundTasks* tasks = nullptr;
  platform::SettingsStore* settings = nullptr;
  platform::NativeBridge* bridge = nullptr;      // the native side (channel identity, SDKs)
  platform::DeviceInfoSource* device = nullptr;  // what the machine is
  platform::SoundPlayer* sound = nullptr;        // music and effects; a silent one when absent
  // The channel adapters this build offers; the game controller chooses one of
  // them at start. When absent the channel seam keeps its development channel.
  const ChannelChoice* channelAdapters = nullptr;
  // Wall clock in seconds with sub-second precision (the game controller's clock);
  // defaults to the director's virtual clock.
  std::function<double()> clockSeconds;
  // Random whole number from low to high, both included; defaults to a generator seeded with 1.
  std::function<int(int low, int high)> randomInt;
};

// The context also pumps the HTTP client, the background tasks and the native bridge once per frame
// (their answers and callbacks arrive from there); the game connection pumps
// the sockets itself, at runner priority 1.
class ClientContext {
 public:
  explicit ClientContext(ClientPlatform platform);
  ~ClientContext();
  ClientContext(const ClientContext&) = delete;
  ClientContext& operator=(const ClientContext&) = delete;

  // --- Given from outside ---
  engine::Director& director() const;
  engine::Resources& resources() const;
  platform::SocketManager& sockets() const;
  // Nullptr when the starter gave none.
  platform::HttpClient* http() const { return platform_.http; }
  platform::BackgroundTasks& tasks() const { return *tasks_; }
  platform::SettingsStore* settings() const { return platform_.settings; }
  platform::NativeBridge* bridge() const { return platform_.bridge; }
  platform::DeviceInfoSource* device() const { return platform_.device; }
  const ChannelChoice* channelAdapters() const { return platform_.channelAdapters; }
  // The given settings store, or one kept in memory for this run when none was given.
  platform::SettingsStore& settingsStore();
  // The given sound player, or the context's silent one (which records what was played).
  platform::SoundPlayer& soundPlayer();
  double clockSeconds() const;
  // Random whole number from `low` to `high`, both included.
  int randomInt(int low, int high);
  // Seeds the built-in generator (a random source given from outside is left alone).
  void seedRandom(double seed);

  // --- Records ---
  BuildSettings& build() { return build_; }
  ClientCfg& cfg() { return cfg_; }
  ClientInfo& info() { return info_; }
  GlobalFlags& globalConfig() { return globalConfig_; }
  // The static data tables and the interface text tables; both are loaded by
  // UpdateEnd (or earlier with loadTables() or loadTablesInBackground()) and only
  // read afterwards. While a load runs in the background, these wait for it.
  config::Config& config() {
    if (tablesLoading_) awaitTables();
    return *config_;
  }
  TextTables& texts() {
    if (tablesLoading_) awaitTables();
    return *texts_;
  }
  // The text tables without waiting for a load under way, for a widget that reads them only once shown.
  const TextTables& textsToRead() const { return *texts_; }
  // Loads every data and text table over the resource search paths (once; a
  // load under way in the background is left to end).
  void loadTables();
  // Sets the resource search paths (the update check does, and again after each package it
  // applies): the layout cache forgets what it parsed and, unless they are loaded already,
  // the tables start loading from the new paths off the engine thread; a load begun for the
  // paths before is dropped.
  void useSearchPaths(std::vector<std::string> folders);

  // --- Core (exist from construction) ---
  Runner& runner() { return *runner_; }
  EventSystem& globalEvents() { return *globalEvents_; }
  Display& display() { return *display_; }
  MainScene& mainScene() { return *mainScene_; }

  // --- Core made by the game controller (UpdateEnd); asserted before then ---
  bool started() const { return gameContrl_ != nullptr; }
  GameContrl& gameContrl();
  GameNet& gameNet();
  ModulesManager& modules();
  ModulesManager* modulesIfAny() { return modules_.get(); }
  ControllerRegistry& controllers() { return controllers_; }

  // --- Seams (replaceable by the features that own them) ---
  AlertService& alerts() { return *alerts_; }
  // The built-in recorder, or nullptr once another alert service was installed.
  RecordingAlerts* recordedAlerts() { return recording_; }
  void setAlertService(std::unique_ptr<AlertService> service);
  ChannelService& channel() { return *channel_; }
  void setChannelService(std::unique_ptr<ChannelService> service);
  ServerListService& serverListService() { return *serverList_; }
  void setServerListService(std::unique_ptr<ServerListService> service);
  UpdateService& updateService() { return *update_; }
  void setUpdateService(std::unique_ptr<UpdateService> service);
  // The login feature and the role in play as the channel adapters reach them (installed by
  // the features at start; before then nothing is asked of anyone and there is no role).
  LoginPort& loginPort() { return *loginPort_; }
  void setLoginPort(std::unique_ptr<LoginPort> port);
  RolePort& rolePort() { return *rolePort_; }
  void setRolePort(std::unique_ptr<RolePort> port);

  // --- Shared widgets and services (each made on first use, over the pieces before it) ---
  // Makes the shared dialog the alert service now (so the update check asks through it), sets
  // the sound hook below, and has every shared widget made before the game controller: when
  // the update check sets the search paths (again, fresh, when it sets new ones), else in UpdateEnd.
  // A context that never calls it keeps the recording seam and empty hooks (the core's tests).
  // The binary calls client::installSharedWidgets (client/modules/SharedWidgets.h), which also
  // gives the features' widgets.
  void installSharedWidgets();
  // The features' shared widgets (made with the context's own when those are made ahead), or nullptr.
  FeatureWidgets* featureWidgets() { return featureWidgets_.get(); }
  void setFeatureWidgets(std::unique_ptr<FeatureWidgets> widgets);
  AudioManager& audio();
  UITools& uiTools();
  // The shared dialog; it is what alerts() shows through once installSharedWidgets() ran.
  // Its nodes are named for scripts: "alertDialog/box/confirm" and "alertDialog/box/cancel".
  Alert& alert();
  static constexpr const char* kAlertPath = "alertDialog";
  Message& message();  // floating messages on TOP_GROUP, played from the runner
  Notice& notice();    // the banner on UI_UP_GROUP
  engine::WidgetContext widgetContext() const;
  // The parsed layout files every screen loads through (ScreenBase).
  engine::LayoutCache& layouts();

  // --- Hooks of the shared widgets (empty until they are installed) ---
  // Closes the help page (logout); the features' widgets set it.
  std::function<void()> closeHelpPageHook;
  // Loads the sound settings and starts the background music (game controller start).
  std::function<void()> startSoundHook;
  // The confirmation dialog's do-not-ask-again marks last one login.
  void forgetConfirmationMarks();
  void closeHelpPage() {
    if (closeHelpPageHook) closeHelpPageHook();
  }

  // --- The entry's global functions ---
  // Fetches the server list through the fetcher seam.
  void getServerList(std::function<void()> done, int versionRecordId);
  // Loads the core: attaches the main scene's layers and title background and
  // creates the game controller (once; later calls do nothing).
  void UpdateEnd();
  // Ends the director; observable through quitRequested() (the process is not ended here).
  void quitGame();
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class GameContrl;
  void makeSharedWidgets();
  // The widgets makeSharedWidgets() made (not the dialog, tools and sound they stand on).
  void dropSharedWidgetsMadeAhead();
  void takeDownSharedWidgets();
  void awaitTables();
  ClientPlatform platform_;
  BuildSettings build_;
  ClientCfg cfg_;
  ClientInfo info_;
  GlobalFlags globalConfig_;
  std::unique_ptr<config::Config> config_;
  std::unique_ptr<TextTables> texts_;
  bool tablesLoaded_ = false;
  std::shared_ptr<TablesLoading> tablesLoading_;  // a load under way in the background
  std::unique_ptr<Runner> runner_;
  std::unique_ptr<EventSystem> globalEvents_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<MainScene> mainScene_;
  std::unique_ptr<engine::LayoutCache> layouts_;
  AlertService* alerts_ = nullptr;  // ownAlerts_, or the shared dialog once installed
  std::unique_ptr<AlertService> ownAlerts_;
  platform::BackgroundTasks* tasks_ = nullptr;  // the platform's, or ownTasks_
  std::unique_ptr<platform::BackgroundTasks> ownTasks_;
  RecordingAlerts* recording_ = nullptr;
  std::unique_ptr<ChannelService> channel_;
  std::unique_ptr<ServerListService> serverList_;
  std::unique_ptr<UpdateService> update_;
  std::unique_ptr<LoginPort> loginPort_;
  std::unique_ptr<RolePort> rolePort_;
  // Made by the game controller, in this order; torn down in reverse.
  std::unique_ptr<GameNet> gameNet_;
  std::unique_ptr<ModulesManager> modules_;
  ControllerRegistry controllers_;
  std::unique_ptr<GameContrl> gameContrl_;
  // The shared widgets, in the order they are made; taken down in reverse before the core.
  std::unique_ptr<platform::SettingsStore> ownSettings_;
  std::unique_ptr<platform::SoundPlayer> ownSound_;
  std::unique_ptr<AudioManager> audio_;
  std::unique_ptr<UITools> uiTools_;
  std::unique_ptr<Alert> alert_;
  std::unique_ptr<Message> message_;
  std::unique_ptr<Notice> notice_;
  std::unique_ptr<FeatureWidgets> featureWidgets_;
  bool sharedWidgets_ = false;
  bool quitRequested_ = false;
  std::mt19937 random_{1};
  int servicePump_ = 0;
};

}  // namespace client
