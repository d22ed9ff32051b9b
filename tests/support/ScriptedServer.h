#pragma once
// The game server of an in-process test, without sockets: the client's socket
// manager and the server side in one object. It speaks as the loopback game
// server does (answer a message id, push, close, refuse connects, read back
// what the client sent), but every step happens inside the client's own pumps,
// so a test never waits: what the client sent is there as soon as it sent it,
// and what the server sends arrives at the client's next pump.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/net/ScriptedSocketManager.h"
#include "tools/peers/game/ReceivedMessage.h"

namespace test_support {

class ScriptedServer final : public platform::SocketManager {
 public:
  // Called for every message the client sent, after any scripted answer; it may send, push and close.
  using Handler = std::function<void(const peers::ReceivedMessage&)>;

  // --- The client's side (platform::SocketManager) ---
  void Start(platform::NetListener& listener) override { sockets_.Start(listener); }
  // Accepted at once (reported by the next pump) unless refused or held.
  int Connect(std::string_view host, int port, int timeoutMs) override;
  // Answers what the client sent since the last pump, then delivers what is due.
  void Pump() override;
  void Disconnect(int connectionId) override { sockets_.Disconnect(connectionId); }
  bool SendMessage(int connectionId, int messageId, std::span<const std::uint8_t> body) override;
  platform::MessageAdapter& Adapter() override { return sockets_.Adapter(); }

  // --- Connects ---
  // The next `attempts` connects fail (reported by the next pump, as a refusing host does).
  void refuseConnections(int attempts) { refuseLeft_ += attempts; }
  // While held, the server decides nothing about connects: each ends as planned on
  // sockets() (planConnects), or stays pending until sockets().succeed() / fail().
  void holdConnects(bool hold) { hold_ = hold; }
  // The scripted sockets beneath: every connect attempt and every message sent, raw.
  platform::ScriptedSocketManager& sockets() { return sockets_; }
  // The next accepted connection not yet returned by this call; nothing when there is none.
  std::optional<int> waitForConnection();
  // Every connect the client started (refused ones included).
  int connectAttempts() const { return static_cast<int>(sockets_.attempts.size()); }
  const std::vector<platform::ScriptedSocketManager::ConnectAttempt>& attempts() const {
    return sockets_.attempts;
  }

  // --- Answers ---
  // Answers every later message `messageId` with `reply` (replacing the standing answer).
  void answer(int messageId, platform::MessageWriter reply);
  // Answers the next message `messageId` only; once-answers go before the standing one.
  void answerOnce(int messageId, platform::MessageWriter reply);
  void onMessage(Handler handler) { handler_ = std::move(handler); }

  // --- What the client sent ---
  // The next message `messageId` not yet returned by this call; nothing when the client sent none.
  std::optional<peers::ReceivedMessage> waitForMessage(int messageId);
  // The next message `messageId` read by `format`.
  std::optional<platform::Fields> expectMessage(int messageId, std::string_view format);
  // Every message the client sent, oldest first.
  std::vector<peers::ReceivedMessage> received();
  // How many messages `messageId` the client sent since the last clearReceived().
  int count(int messageId);
  void clearReceived();
  // Forgets every record (messages, connect attempts, unreturned connections) and the
  // scripted answers; the connections stay as they are.
  void forget();

  // --- The server's side ---
  // Queues `message` on `connection` (arrives at the client's next pump); false when it is not up.
  bool send(int connection, const platform::MessageWriter& message);
  bool sendRaw(int connection, int messageId, std::vector<std::uint8_t> body);
  // Sends on the newest open connection.
  bool push(const platform::MessageWriter& message) { return send(newestConnection(), message); }
  // The server closes `connection`.
  void close(int connection) { sockets_.closeFromPeer(connection); }
  int newestConnection() const;
  std::size_t openConnections() const;

 private:
  // Takes in what the client sent since the last call and answers it.
  void collect();

  platform::ScriptedSocketManager sockets_;
  std::size_t collected_ = 0;
  std::vector<peers::ReceivedMessage> received_;
  std::map<int, std::size_t> returnedPerId_;
  struct Answers {
    std::deque<platform::MessageWriter> once;
    std::optional<platform::MessageWriter> standing;
  };
  std::map<int, Answers> answers_;
  Handler handler_;
  std::vector<int> accepted_;
  std::size_t connectionsReturned_ = 0;
  int refuseLeft_ = 0;
  bool hold_ = false;
};

}  // namespace test_support
