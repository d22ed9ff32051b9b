#include "client/ClientContext.h"

#include <cassert>

#include "client/GameContrl.h"
#include "client/core/Entry.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/DevelopmentChannel.h"
#include "client/core/ports/ImmediateServices.h"
#include "client/core/scene/MainScene.h"
#include "client/modules/ModulesManager.h"
#include "engine/scene/Director.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/http/HttpClient.h"

namespace client {

ClientContext::ClientContext(ClientPlatform platform) : platform_(std::move(platform)) {
  assert(platform_.director != nullptr && platform_.sockets != nullptr);
  mainScene_ = std::make_unique<MainScene>(platform_.director->resources(), display_,
                                           [this](int low, int high) { return randomInt(low, high); });
  auto recording = std::make_unique<RecordingAlerts>();
  recording_ = recording.get();
  alerts_ = std::move(recording);
  channel_ = std::make_unique<DevelopmentChannel>(*this);
  serverList_ = std::make_unique<ImmediateServerList>();
  update_ = std::make_unique<ImmediateUpdate>();
  servicePump_ = platform_.director->scheduler().schedule(
      [this](double) {
        if (platform_.http != nullptr) platform_.http->pump();
        if (platform_.bridge != nullptr) platform_.bridge->pump();
      },
      0);
}

ClientContext::~ClientContext() {
  platform_.director->scheduler().unschedule(servicePump_);
  // The game controller first (its tick), then the controllers (their views and
  // timer nodes), then the connection; the scene goes last.
  gameContrl_.reset();
  if (modules_) modules_->closeAllView();
  controllers_.clear();
  modules_.reset();
  gameNet_.reset();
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

int ClientContext::randomInt(int low, int high) {
  if (platform_.randomInt) return platform_.randomInt(low, high);
  if (high <= low) return low;
  return std::uniform_int_distribution<int>(low, high)(random_);
}

void ClientContext::seedRandom(double seed) { random_.seed(static_cast<std::uint32_t>(seed)); }

GameContrl& ClientContext::gameContrl() {
  assert(gameContrl_ != nullptr && "the game controller is made by UpdateEnd");
  return *gameContrl_;
}

GameNet& ClientContext::gameNet() {
  assert(gameNet_ != nullptr && "the game connection is made by the game controller");
  return *gameNet_;
}

ModulesManager& ClientContext::modules() {
  assert(modules_ != nullptr && "the module manager is made by the game controller");
  return *modules_;
}

void ClientContext::setAlertService(std::unique_ptr<AlertService> service) {
  assert(service != nullptr);
  alerts_ = std::move(service);
  recording_ = nullptr;
}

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

void ClientContext::getServerList(std::function<void()> done, int versionRecordId) {
  serverList_->getServerList(std::move(done), versionRecordId);
}

void ClientContext::loadTables() {
  if (tablesLoaded_) return;
  tablesLoaded_ = true;
  auto read = [&resources = resources()](const std::string& path) { return resources.readFile(path); };
  config_.loadAll(read);
  texts_.loadAll(read);
}

void ClientContext::UpdateEnd() {
  if (gameContrl_) return;
  Entry::loadClientInfo(*this);
  loadTables();
  mainScene_->initScene();
  gameContrl_ = std::make_unique<GameContrl>(*this);
  gameContrl_->start();
}

void ClientContext::quitGame() {
  quitRequested_ = true;
  platform_.director->end();
}

}  // namespace client
