/*
 * Assembles the client's core, drives it with a scheduled tick and switches between the Connect,
 * Login and Game states. start must run before the states can be used; it creates the objects in
 * order of need and enters the Connect state last. Each tick renews the times in the client
 * information and then passes them to the runner. Socket events are logged and handed to the game
 * connection, and logout tears down the role's session before entering the Connect state again.
 */
#include "client/core/GameContrl.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <ctime>
#include <string>

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/core/Runner.h"
#include "client/core/event/CoreEventType.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/ChannelChoice.h"
#include "client/core/scene/MainScene.h"
#include "client/core/state/ConnectState.h"
#include "client/core/state/GameState.h"
#include "client/core/state/LoginState.h"
#include "engine/scene/Director.h"
#include "support/Console.h"

namespace client {

GameContrl::GameContrl(ClientContext& ctx) : sdk_version_id(defaultSdkVersionIds()), ctx_(ctx) {
  console::print("GameContrl initialization....");
}

GameContrl::~GameContrl() {
  // The scheduled callback holds this controller's pointer, so it must not outlive the controller.
  // An id of 0 means start has not scheduled it.
  if (tickId_ != 0) directorOf(ctx_).scheduler().unschedule(tickId_);
}

void GameContrl::start() {
  ctx_.gameNet_ = std::make_unique<GameNet>(ctx_, *this);
  ctx_.modules_ = std::make_unique<ModulesManager>(ctx_);
  // Called only after the context holds the manager, so controllers can reach it through the
  // context while they are built.
  ctx_.modules_->createControllers();
  ctx_.seedRandom(
      seedFromClocks(static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC, clockSecondsOf(ctx_)));
  // Set by hand so that the states and controllers have a current time before the first tick.
  infoOf(ctx_).now_time = clockSecondsOf(ctx_);
  infoOf(ctx_).elapse_time = 0;
  tickId_ = directorOf(ctx_).scheduler().schedule([this](double elapsed) { tick(elapsed); }, kTickInterval);
  connectState_ = std::make_unique<ConnectState>(ctx_);
  loginState_ = std::make_unique<LoginState>(ctx_);
  gameState_ = std::make_unique<GameState>(ctx_);
  // The map only borrows the states; the unique pointers own them, so replacing one would leave a
  // dangling entry here.
  interface_ = {{"Connect_State", connectState_.get()},
                {"Login_State", loginState_.get()},
                {"Game_State", gameState_.get()}};
  state_ = nullptr;
  requireSDK();
  // The sound settings and the music belong to the shared audio manager.
  if (ctx_.startSoundHook) ctx_.startSoundHook();
  // Comes last because create may already use the connection, modules and channel set up above.
  createState("Connect_State");
}

void GameContrl::requireSDK() {
  if (const ChannelChoice* adapters = ctx_.channelAdapters()) adapters->installChannel(ctx_);
}

void GameContrl::tick(double elapsed) {
  infoOf(ctx_).elapse_time = elapsed;
  // Read from the clock rather than summed from the elapsed times, so rounding does not build up.
  infoOf(ctx_).now_time = clockSecondsOf(ctx_);
  Update(infoOf(ctx_).now_time, infoOf(ctx_).elapse_time);
}

void GameContrl::Update(double now_time, double elapse_time) { runnerOf(ctx_).Update(now_time, elapse_time); }

void GameContrl::createState(const std::string& name) {
  auto found = interface_.find(name);
  // The name must be one of the three keys put in by start. With asserts disabled an unknown name
  // would dereference the end iterator.
  assert(found != interface_.end() && "unknown client state");
  // The state becomes current before its create runs, so code called from there already sees the
  // new state and name. The previous state is not stopped here; logout does that itself.
  state_ = found->second;
  stateName_ = name;
  state_->create();
}

ClientState& GameContrl::currentState() const {
  assert(state_ != nullptr);
  return *state_;
}

int GameContrl::versionRecordId() const {
  auto found = sdk_version_id.find(buildOf(ctx_).VARNOLT_SDK_TYPE);
  // A build type without an entry gives 0 instead of an error.
  return found == sdk_version_id.end() ? 0 : found->second;
}

void GameContrl::logout() {
  globalConfigOf(ctx_).LOGOUT_REQUEST_SIGN = false;
  // The state is stopped first, while the views, modules and connection it may use are still
  // there.
  if (state_ != nullptr) state_->onStop();
  modulesOf(ctx_).closeAllView();
  // Each feature forgets its role's state and closes what it shows.
  modulesOf(ctx_).runHook(ControllerHook::Logout);
  ctx_.closeHelpPage();
  ctx_.forgetConfirmationMarks();
  mainSceneOf(ctx_).changeScene("main");
  gameNetOf(ctx_).DisconnectSocket(true);
  // The callback captures the context, not the controller, so it does not depend on this object
  // when the list arrives.
  ctx_.getServerList([&ctx = ctx_] { globalEventsOf(ctx).fire(CoreEventType::SERVER_LIST_FETCHED); },
                     versionRecordId());
  // Entered after the teardown, so that the new round does not have its views closed or its socket
  // dropped by the steps above.
  createState("Connect_State");
}

void GameContrl::OnNetAsyncConnected(bool success, int errorCode, int connectionId) {
  console::print("!!!OnNetAsyncConnected " + std::string(success ? "true" : "false") + " " +
                 std::to_string(errorCode) + " " + std::to_string(connectionId));
  gameNetOf(ctx_).OnAsyncConnected(success, errorCode, connectionId);
}

void GameContrl::OnNetRecv(int messageId, int connectionId) {
  console::print("!!!OnNetRecv " + std::to_string(messageId) + " " + std::to_string(connectionId));
  gameNetOf(ctx_).OnRecvMsg(messageId, connectionId);
}

void GameContrl::OnNetDisconnect(int connectionId) {
  console::print("!!!OnNetDisconnect " + std::to_string(connectionId));
  gameNetOf(ctx_).OnNetDisconnect(connectionId);
}

double GameContrl::seedFromClocks(double processorMilliseconds, double wallSeconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14g", processorMilliseconds + wallSeconds);
  std::string reversed(text);
  // Reversing puts the fastest-changing digits first, so starts close together get different
  // seeds. 250 ms and 1700000000 s sum to 1700000250, reversed 0520000071, cut to 052000, giving
  // 52000.
  std::reverse(reversed.begin(), reversed.end());
  std::string head = reversed.substr(0, 6);
  char* end = nullptr;
  double seed = std::strtod(head.c_str(), &end);
  // When strtod reads no number it leaves end at the start of the text, and the seed is 0.
  return end == head.c_str() ? 0 : seed;
}

}  // namespace client
