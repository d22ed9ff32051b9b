#pragma once
// The game connection: the client's one socket to the game server. Connects
// with retries, dispatches each arriving message of the current connection to
// the handler registered for its id, sends what the controllers build, pumps
// the socket manager on every tick and offers a reconnect when the line drops.

#include <functional>
#include <map>
#include <string>

#include "client/core/RunObject.h"

namespace platform {
class MessageAdapter;
class NetListener;
class SocketManager;
}  // namespace platform

namespace client {

class ClientContext;

class GameNet : public RunObject {
 public:
  static constexpr int MAX_COUNT = 3;
  static constexpr int kDefaultTimeOut = 5000;
  using Handler = std::function<void()>;

  // Starts the socket manager with `listener` and registers with the runner at priority 1.
  GameNet(ClientContext& ctx, platform::NetListener& listener);
  ~GameNet() override;

  // Pumps the socket manager.
  void Update(double now_time, double elapse_time) override;

  // Closes any current connection silently and starts a connect; false when refused at once.
  bool AsyncConnectGameServer(const std::string& host, int port, int timeOut = kDefaultTimeOut);
  // Closes the current connection; `manual` makes its close report silent.
  void DisconnectSocket(bool manual = false);
  // Reconnects to the last host after a lost connection (one automatic retry left).
  void Reconnect();
  // Sends the message the adapter holds on the current connection (nothing without one).
  void SendToGame();
  // Makes `handler` the one handler of `messageId`.
  void RegisterMsgOperate(int messageId, Handler handler);

  // The three network callbacks, forwarded by the game controller.
  void OnAsyncConnected(bool success, int ignored, int connectionId);
  void OnRecvMsg(int messageId, int connectionId);
  void OnNetDisconnect(int connectionId);

  platform::MessageAdapter& adapter() const;

  // Dispatch table look-ups.
  bool hasHandler(int messageId) const { return msg_operate_table.count(messageId) != 0; }
  int registeredIdCount() const { return static_cast<int>(msg_operate_table.size()); }

  bool is_game_connected = false;
  int game_net_id = -1;
  std::string game_host_name;
  int game_host_port = 0;
  int game_time_out = kDefaultTimeOut;
  bool is_reconnect = false;
  int try_count = 0;
  bool manual_disconnected = false;
  bool network_alert = true;
  // The connect in flight (-1 when none): a new connect cancels it, and a
  // connect report of any other connection is ignored.
  int pendingConnection() const { return pending_; }

 private:
  bool connect();
  void showNetworkFailure();
  void askReconnect();

  ClientContext& ctx_;
  platform::SocketManager& sockets_;
  std::map<int, Handler> msg_operate_table;
  int pending_ = -1;
};

// The context's game connection (made by UpdateEnd; asserted before).
GameNet& gameNetOf(ClientContext& ctx);
}  // namespace client
