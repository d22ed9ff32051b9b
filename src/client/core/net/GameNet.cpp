/*
 * Drives one game connection from connect request to close report. A request leaves an id in
 * pending_; the matching report moves it to game_net_id, and from then on messages and closes are
 * accepted only for that id. A failed attempt is retried until the count runs out, then the player
 * gets an alert. A fresh connection starts the current client state, while a reconnect fires the
 * account login event instead.
 */
#include "client/core/net/GameNet.h"

#include <cmath>

#include "client/ClientContext.h"
#include "client/core/GameContrl.h"
#include "client/core/Runner.h"
#include "client/core/event/CoreEventType.h"
#include "client/core/event/EventSystem.h"
#include "client/core/ports/AlertService.h"
#include "client/core/state/ClientState.h"
#include "platform/net/MessageAdapter.h"
#include "platform/net/SocketManager.h"
#include "support/Console.h"

namespace client {
namespace {
constexpr const char* kNetworkUnstable = "您的网络不稳定，请保证在网络通畅的情况下进行游戏";
constexpr const char* kAskReconnect = "您已经断开连接，是否重连？";
}  // namespace

GameNet::GameNet(ClientContext& ctx, platform::NetListener& listener) : ctx_(ctx), sockets_(socketsOf(ctx)) {
  console::print("GameNet initialization....");
  sockets_.Start(listener);
  runnerOf(ctx_).AddRunObj(this, 1);
}

// The runner keeps a bare pointer, so it must still exist here and forget this object before it
// goes.
GameNet::~GameNet() { runnerOf(ctx_).RemoveRunObj(this); }

void GameNet::Update(double, double) { sockets_.Pump(); }

platform::MessageAdapter& GameNet::adapter() const { return sockets_.Adapter(); }

bool GameNet::AsyncConnectGameServer(const std::string& host, int port, int timeOut) {
  // Marked as manual so that the old connection's close report does not bring up the reconnect
  // question.
  DisconnectSocket(true);
  console::print("Connect to server host = " + host + ", port = " + std::to_string(port) +
                 ", timeout = " + std::to_string(timeOut) + "....");
  game_host_name = host;
  game_host_port = port;
  game_time_out = timeOut;
  return connect();
}

// Shared by the first connect, the automatic retries and Reconnect(), all of which use the stored
// host, port and timeout.
bool GameNet::connect() {
  // A second connect (a second tap) replaces the one still in flight.
  if (pending_ != -1) sockets_.Disconnect(pending_);
  pending_ = sockets_.Connect(game_host_name, game_host_port, game_time_out);
  return pending_ != -1;
}

void GameNet::DisconnectSocket(bool manual) {
  console::print("Socket disconnect !!");
  if (game_net_id == -1) return;
  manual_disconnected = manual;
  // The id stays in game_net_id until the close report arrives; OnNetDisconnect needs it to
  // recognise the connection and clear the state.
  sockets_.Disconnect(game_net_id);
}

void GameNet::OnAsyncConnected(bool success, int, int connectionId) {
  if (connectionId != pending_) {
    // A connect that was cancelled (or never ours) reports late: it stays closed.
    console::print("connect report of connection " + std::to_string(connectionId) + " ignored");
    // A late success has opened a connection that nothing here would use, so it is closed at once.
    if (success) sockets_.Disconnect(connectionId);
    return;
  }
  pending_ = -1;
  // These fields are set before the state or the event handlers run, so that code already sees the
  // new connection.
  is_game_connected = success;
  game_net_id = connectionId;
  manual_disconnected = false;
  if (success) {
    if (!is_reconnect) {
      gameContrlOf(ctx_).currentState().onRun();
    } else {
      auto now = static_cast<long long>(std::floor(clockSecondsOf(ctx_)));
      globalEventsOf(ctx_).fire(CoreEventType::ACCOUNT_LOGIN, AccountLogin{now, cfgOf(ctx_).account_id});
    }
    try_count = 0;
    return;
  }
  // A failed attempt leaves no connection behind.
  game_net_id = -1;
  console::print("Try connect ..." + std::to_string(try_count));
  // From a count of 0, three failures each start another attempt and raise it to 3; the fourth
  // failure ends in the alert. Reconnect() starts at 2, so its second failure does.
  if (try_count < MAX_COUNT) {
    ++try_count;
    if (!connect()) showNetworkFailure();
    return;
  }
  if (!network_alert) return;
  try_count = 0;
  showNetworkFailure();
}

void GameNet::showNetworkFailure() {
  AlertRequest request;
  request.text = kNetworkUnstable;
  // Captures the context rather than this object, so confirming does not depend on the connection
  // object.
  request.onConfirm = [&ctx = ctx_] { ctx.quitGame(); };
  alertsOf(ctx_).showAlert(std::move(request));
}

void GameNet::OnRecvMsg(int messageId, int connectionId) {
  // Only the current connection is listened to: a message still arriving on
  // a connection that is being replaced belongs to a login that is over.
  if (connectionId != game_net_id || game_net_id == -1) {
    // The message is skipped in the adapter because no handler will read it.
    adapter().skipCurrent();
    return;
  }
  auto found = msg_operate_table.find(messageId);
  if (found == msg_operate_table.end()) {
    adapter().skipCurrent();
    return;
  }
  Handler handler = found->second;  // the handler may replace its own registration
  handler();
}

// After a replacement, the old close may come before the new connect report, where the manual mark
// silences it, or after it, where the id no longer matches. A close that was not asked for offers
// a reconnect if network_alert is on.
void GameNet::OnNetDisconnect(int connectionId) {
  // The close of a connection that was already replaced changes nothing.
  if (connectionId != game_net_id) return;
  game_net_id = -1;
  is_game_connected = false;
  if (manual_disconnected) return;
  if (!network_alert) return;
  askReconnect();
}

void GameNet::askReconnect() {
  AlertRequest request;
  request.text = kAskReconnect;
  request.onConfirm = [this] { Reconnect(); };
  alertsOf(ctx_).showAlert(std::move(request));
}

void GameNet::Reconnect() {
  is_reconnect = false;
  // The line may have come back while the question was open; then the flag stays false and no
  // second connect starts.
  if (is_game_connected) return;
  is_reconnect = true;
  try_count = 2;
  if (!connect()) showNetworkFailure();
}

void GameNet::SendToGame() {
  console::print("--------send to game---------");
  adapter().send(game_net_id);
}

// Registering an id again replaces its earlier handler.
void GameNet::RegisterMsgOperate(int messageId, Handler handler) {
  msg_operate_table[messageId] = std::move(handler);
}

}  // namespace client
