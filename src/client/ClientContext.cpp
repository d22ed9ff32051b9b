/*
 * Builds the client's core, hands out its parts and takes them down again. The constructor fills
 * every service seam with a built-in default, so the seam accessors have something to return
 * before a feature installs its own. Start-up then runs through useSearchPaths(), which can load
 * the tables in the background and make the shared widgets ahead, and UpdateEnd(), which creates
 * the game controller. `tablesLoading_` is the state these share: while it is set, config() and
 * texts() wait for the load. Teardown order matters, since many parts hold references to others.
 */
#include "client/ClientContext.h"

#include <cassert>

#include "client/Entry.h"
#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/common/AudioManager.h"
#include "client/config/Config.h"
#include "client/core/GameContrl.h"
#include "client/core/Runner.h"
#include "client/core/TablesLoading.h"
#include "client/core/display/Display.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/DevelopmentChannel.h"
#include "client/core/ports/FeatureWidgets.h"
#include "client/core/ports/ImmediateServices.h"
#include "client/core/ports/LoginPort.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/core/ports/RolePort.h"
#include "client/core/scene/MainScene.h"
#include "client/language/TextTables.h"
#include "client/utils/Message.h"
#include "client/utils/Notice.h"
#include "client/utils/UITools.h"
#include "engine/layout/LayoutCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/WidgetContext.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/sound/NullSoundPlayer.h"
#include "platform/tasks/ThreadTasks.h"

namespace client {

// `platform` is moved from in the first initializer, so everything after it has to read
// `platform_`. The display is made before the body because the main scene is built over it.
ClientContext::ClientContext(ClientPlatform platform)
    : platform_(std::move(platform)),
      config_(std::make_unique<config::Config>()),
      texts_(std::make_unique<TextTables>()),
      runner_(std::make_unique<Runner>()),
      globalEvents_(std::make_unique<EventSystem>()),
      display_(std::make_unique<Display>()) {
  assert(platform_.director != nullptr && platform_.sockets != nullptr);
  // The scene draws its random numbers through the context, so it follows the given source or the
  // seeded generator like every other caller of randomInt().
  mainScene_ = std::make_unique<MainScene>(platform_.director->resources(), *display_,
                                           [this](int low, int high) { return randomInt(low, high); });
  auto recording = std::make_unique<RecordingAlerts>();
  // Taken before the move, which leaves `recording` empty. It keeps the concrete type for
  // recordedAlerts(), while `alerts_` sees only the interface.
  recording_ = recording.get();
  ownAlerts_ = std::move(recording);
  alerts_ = ownAlerts_.get();
  channel_ = std::make_unique<DevelopmentChannel>(*this);
  serverList_ = std::make_unique<ImmediateServerList>();
  update_ = std::make_unique<ImmediateUpdate>();
  loginPort_ = std::make_unique<NoLogin>();
  rolePort_ = std::make_unique<NoRole>();
  // Either way `tasks_` ends up pointing at something, so tasks() and the pump below use it
  // without a null check.
  if (platform_.tasks == nullptr) ownTasks_ = std::make_unique<platform::InlineTasks>();
  tasks_ = platform_.tasks != nullptr ? platform_.tasks : ownTasks_.get();
  // The callback captures `this`, and the director outlives the context, so the handle is kept for
  // the destructor to unschedule.
  servicePump_ = platform_.director->scheduler().schedule(
      [this](double) {
        if (platform_.http != nullptr) platform_.http->pump();
        tasks_->pump();
        if (platform_.bridge != nullptr) platform_.bridge->pump();
      },
      0);
}

ClientContext::~ClientContext() {
  // The load was given references to `config_` and `texts_`, so it is cancelled before those
  // members are destroyed.
  if (tablesLoading_) tablesLoading_->cancel();
  platform_.director->scheduler().unschedule(servicePump_);
  // The game controller first (its tick), then the controllers (their views and
  // timer nodes), then the connection; the scene goes last.
  gameContrl_.reset();
  // Views are closed while their controllers still exist. There is no module manager if
  // UpdateEnd() never ran.
  if (modules_) modules_->closeAllView();
  controllers_.clear();
  modules_.reset();
  gameNet_.reset();
  takeDownSharedWidgets();
  // The director is borrowed, so it is ended only when it is still showing this context's scene.
  if (platform_.director->runningScene() == mainScene_->scene().get()) platform_.director->end();
  mainScene_->scene()->stopAllActions();
  if (auto* effect = mainScene_->effect()) effect->stopAllActions();
}

engine::Director& ClientContext::director() const { return *platform_.director; }
engine::Resources& ClientContext::resources() const { return platform_.director->resources(); }
platform::SocketManager& ClientContext::sockets() const { return *platform_.sockets; }

double ClientContext::clockSeconds() const {
  return platform_.clockSeconds ? platform_.clockSeconds() : platform_.director->now();
}

// A given source receives the range unchanged. The built-in one returns `low` for an empty or
// reversed range, as the distribution requires low <= high: (1, 6) draws 1 to 6, while (5, 5) and
// (5, 3) both give 5 without advancing the generator.
int ClientContext::randomInt(int low, int high) {
  if (platform_.randomInt) return platform_.randomInt(low, high);
  if (high <= low) return low;
  return std::uniform_int_distribution<int>(low, high)(random_);
}

// The cast drops the fraction, so 12.3 and 12.9 start the same sequence.
void ClientContext::seedRandom(double seed) { random_.seed(static_cast<std::uint32_t>(seed)); }

// The pointer is assigned only after the controller's constructor has returned, so code running
// inside that constructor must not call this.
GameContrl& ClientContext::gameContrl() {
  assert(gameContrl_ != nullptr && "the game controller is made by UpdateEnd");
  return *gameContrl_;
}

GameNet& ClientContext::gameNet() {
  assert(gameNet_ != nullptr && "the game connection is made by the game controller");
  return *gameNet_;
}

// Callers that may run before the game controller has made the manager use modulesIfAny() and
// check for null.
ModulesManager& ClientContext::modules() {
  assert(modules_ != nullptr && "the module manager is made by the game controller");
  return *modules_;
}

void ClientContext::setAlertService(std::unique_ptr<AlertService> service) {
  assert(service != nullptr);
  ownAlerts_ = std::move(service);
  alerts_ = ownAlerts_.get();
  // Null for any service that is not a recorder, which is how recordedAlerts() tells that the
  // recorder was replaced.
  recording_ = dynamic_cast<RecordingAlerts*>(alerts_);
}

// The previous service is destroyed here, so a reference obtained from channel() must not be kept
// across this call. The same goes for the other seam setters below.
void ClientContext::setChannelService(std::unique_ptr<ChannelService> service) {
  assert(service != nullptr);
  channel_ = std::move(service);
}

void ClientContext::setServerListService(std::unique_ptr<ServerListService> service) {
  assert(service != nullptr);
  serverList_ = std::move(service);
}

void ClientContext::setUpdateService(std::unique_ptr<UpdateService> service) {
  assert(service != nullptr);
  update_ = std::move(service);
}

void ClientContext::setLoginPort(std::unique_ptr<LoginPort> port) {
  assert(port != nullptr);
  loginPort_ = std::move(port);
}

void ClientContext::setRolePort(std::unique_ptr<RolePort> port) {
  assert(port != nullptr);
  rolePort_ = std::move(port);
}

void ClientContext::getServerList(std::function<void()> done, int versionRecordId) {
  serverList_->getServerList(std::move(done), versionRecordId);
}

// The flag is also set when useSearchPaths() starts a background load, so this returns at once in
// that case and the load carries on; config() and texts() do the waiting.
void ClientContext::loadTables() {
  if (tablesLoaded_) return;
  tablesLoaded_ = true;
  loadEveryTable(*config_, *texts_, resources());
}

// What happens to the tables depends on the load. On a first call it starts; if one was started
// and nobody has waited for it yet, it is dropped and begun again from the new folders; once
// awaitTables() or a direct loadTables() has finished, the tables stay as they are.
void ClientContext::useSearchPaths(std::vector<std::string> folders) {
  bool reload = tablesLoading_ != nullptr;
  if (reload) {
    // The shared widgets made for the paths before hold their layouts and text tables.
    if (!gameContrl_) dropSharedWidgetsMadeAhead();
    // Cancelled before the two table objects it was given are replaced.
    tablesLoading_->cancel();
    tablesLoading_.reset();
    // What it may have read came from the paths before these.
    config_ = std::make_unique<config::Config>();
    // This is a new object at a new address, so a reference taken earlier from textsToRead() is no
    // longer valid.
    texts_ = std::make_unique<TextTables>();
  }
  // The paths change before the cache is cleared and the widgets are made, so that layouts parsed
  // from here on come from the new folders.
  resources().setSearchPaths(std::move(folders));
  // The cache is emptied rather than replaced, because the shared dialog was built with a
  // reference to it.
  layouts().clear();
  // Made now, while curl opens and the update check waits on the network, rather than between
  // the server list's answer and the login screen; they read no table before they are shown.
  // Before the tables' thread starts: a thread started while a library loads waits for it.
  if (sharedWidgets_ && !gameContrl_) makeSharedWidgets();
  if (!tablesLoaded_ || reload) {
    tablesLoaded_ = true;
    tablesLoading_ = TablesLoading::start(tasks(), *config_, *texts_, resources());
  }
}

// Dropping the handle makes later config() and texts() calls skip the wait, and also tells
// useSearchPaths() that these tables are now final.
void ClientContext::awaitTables() {
  if (!tablesLoading_) return;
  tablesLoading_->wait();
  tablesLoading_.reset();
}

// Runs once, in a fixed order: the scene and shared widgets are ready before the controller that
// relies on them starts.
void ClientContext::UpdateEnd() {
  if (gameContrl_) return;
  Entry::loadClientInfo(*this);
  loadTables();
  mainScene_->initScene();
  if (sharedWidgets_) makeSharedWidgets();
  gameContrl_ = std::make_unique<GameContrl>(*this);
  // A separate step after the assignment, so that code reached from start() can already call
  // gameContrl() and sees started() as true.
  gameContrl_->start();
  // The shared widgets hold the tables they read later: from here on they are never replaced.
  awaitTables();
}

// Unlike settings(), this never comes back empty. The in-memory store is made on first need and
// lasts only as long as the context.
platform::SettingsStore& ClientContext::settingsStore() {
  if (platform_.settings != nullptr) return *platform_.settings;
  if (!ownSettings_) ownSettings_ = std::make_unique<platform::MemorySettingsStore>();
  return *ownSettings_;
}

platform::SoundPlayer& ClientContext::soundPlayer() {
  if (platform_.sound != nullptr) return *platform_.sound;
  if (!ownSound_) ownSound_ = std::make_unique<platform::NullSoundPlayer>();
  return *ownSound_;
}

engine::WidgetContext ClientContext::widgetContext() const {
  return engine::WidgetContext{platform_.director->resources(), platform_.director->metrics()};
}

engine::LayoutCache& ClientContext::layouts() {
  if (!layouts_) layouts_ = std::make_unique<engine::LayoutCache>(widgetContext());
  return *layouts_;
}

// Call this before useSearchPaths() and UpdateEnd(), as both look at `sharedWidgets_` to decide
// whether to make the widgets. An alert service set earlier is dropped in favour of the dialog.
void ClientContext::installSharedWidgets() {
  if (sharedWidgets_) return;
  sharedWidgets_ = true;
  // Redirected before the old service is released, so `alerts_` never points at a destroyed
  // object.
  alerts_ = &alert();
  ownAlerts_.reset();
  recording_ = nullptr;
  startSoundHook = [this] {
    audio().initSettings();
    audio().playMusic(AudioManager::kBackgroundMusic);
  };
}

void ClientContext::setFeatureWidgets(std::unique_ptr<FeatureWidgets> widgets) {
  assert(widgets != nullptr);
  featureWidgets_ = std::move(widgets);
}

// The accessors are called only for their side effect of creating the widget; one that already
// exists is kept.
void ClientContext::makeSharedWidgets() {
  message();
  notice();
  if (featureWidgets_) featureWidgets_->makeAll();
}

// Undoes makeSharedWidgets() in reverse. The `featureWidgets_` object itself stays, so its widgets
// can be made again for new paths.
void ClientContext::dropSharedWidgetsMadeAhead() {
  if (featureWidgets_) featureWidgets_->dropAll();
  notice_.reset();
  message_.reset();
}

void ClientContext::takeDownSharedWidgets() {
  // An alert service that is the shared dialog goes with it: nothing may ask it afterwards.
  if (alert_ && alerts_ == alert_.get()) {
    ownAlerts_ = std::make_unique<RecordingAlerts>();
    alerts_ = ownAlerts_.get();
    recording_ = static_cast<RecordingAlerts*>(alerts_);
  }
  // The hooks are cleared first, as they reach into widgets that are about to go.
  startSoundHook = nullptr;
  closeHelpPageHook = nullptr;
  dropSharedWidgetsMadeAhead();
  featureWidgets_.reset();
  alert_.reset();
  uiTools_.reset();
  // Last, because the dialog and the tools were both built over this sound manager.
  audio_.reset();
}

AudioManager& ClientContext::audio() {
  if (!audio_) audio_ = std::make_unique<AudioManager>(settingsStore(), soundPlayer());
  return *audio_;
}

UITools& ClientContext::uiTools() {
  if (!uiTools_) uiTools_ = std::make_unique<UITools>(widgetContext(), audio());
  return *uiTools_;
}

// Without a dialog there are no marks, so none is created just to clear it.
void ClientContext::forgetConfirmationMarks() {
  if (alert_) alert_->forgetMarks();
}

Alert& ClientContext::alert() {
  if (!alert_) {
    alert_ = std::make_unique<Alert>(layouts(), *mainScene_->scene(), audio());
    // Named so that scripts and the automation driver reach its buttons: "alertDialog/box/confirm".
    alert_->backdrop().setName(kAlertPath);
    alert_->box().setName("box");
    alert_->confirmButton().setName("confirm");
    alert_->cancelButton().setName("cancel");
  }
  return *alert_;
}

Message& ClientContext::message() {
  if (!message_) message_ = std::make_unique<Message>(widgetContext(), display_->TOP_GROUP(), *runner_);
  return *message_;
}

Notice& ClientContext::notice() {
  if (!notice_) notice_ = std::make_unique<Notice>(widgetContext(), display_->UI_UP_GROUP());
  return *notice_;
}

// The flag is set before the director ends, so anything that end() reaches already sees the
// request. The context stays whole until its destructor runs.
void ClientContext::quitGame() {
  quitRequested_ = true;
  platform_.director->end();
}

}  // namespace client
