#pragma once
// The game controller: assembles the core at the end of start-up, drives the
// 0.0125 s tick and holds the client's state machine (Connect, Login, Game).
// It is the listener of the socket manager's three callbacks.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/net/NetListener.h"

namespace client {

class ClientContext;
class ClientState;
class ConnectState;
class GameState;
class LoginState;

class GameContrl : public platform::NetListener {
 public:
  static constexpr double kTickInterval = 0.0125;

  // Builds the core in order: runner hook-up, game connection, module manager
  // with every controller, random seed, the tick, the channel, and the Connect state.
  explicit GameContrl(ClientContext& ctx);
  ~GameContrl() override;
  // Runs the construction steps; the context calls it once it holds the controller.
  void start();

  // Makes the named state current and calls its create.
  void createState(const std::string& name);
  ClientState& currentState() const;
  bool hasState() const { return state_ != nullptr; }
  const std::string& stateName() const { return stateName_; }
  GameState& gameState() const { return *gameState_; }

  // Hands the tick's times to the runner.
  void Update(double now_time, double elapse_time);
  // Back to the start of the login road without restarting.
  void logout();

  // The native socket layer's callbacks: printed, then passed to the game connection.
  void OnNetAsyncConnected(bool success, int errorCode, int connectionId) override;
  void OnNetRecv(int messageId, int connectionId) override;
  void OnNetDisconnect(int connectionId) override;

  // The random seed of the start: the sum as decimal text, reversed, first six characters.
  static double seedFromClocks(double processorMilliseconds, double wallSeconds);

  std::map<std::string, int> sdk_version_id;

 private:
  // Chooses the build's channel adapter among those the platform offers and
  // installs the channel facade with it (nothing when none are offered).
  void requireSDK();
  void tick(double elapsed);
  int versionRecordId() const;

  ClientContext& ctx_;
  std::unique_ptr<ConnectState> connectState_;
  std::unique_ptr<LoginState> loginState_;
  std::unique_ptr<GameState> gameState_;
  std::map<std::string, ClientState*> interface_;
  ClientState* state_ = nullptr;
  std::string stateName_;
  int tickId_ = 0;
};

// The context's game controller (made by UpdateEnd; asserted before).
GameContrl& gameContrlOf(ClientContext& ctx);
}  // namespace client
