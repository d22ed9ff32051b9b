/*
 * Plays out connections in memory, with no network behind them. Connect() hands out ids and lets a
 * planned outcome, or a later succeed() or fail(), settle each one. Settled connects, arrivals and
 * closes go into one event queue, and Pump() hands them to the listener, which Start() must have
 * named by then. The state kept for each id decides what takes effect: a connect settles from
 * pending, and a message is recorded while the connection is up.
 */
#include "platform/net/ScriptedSocketManager.h"

#include <cassert>

#include "platform/net/FrameDecoder.h"

namespace platform {

int ScriptedSocketManager::Connect(std::string_view host, int port, int timeoutMs) {
  Outcome outcome = Outcome::Pending;
  if (!planned_.empty()) {
    outcome = planned_.front();
    planned_.pop_front();
  }
  // A refusal returns before an id is taken, so it leaves no entry in `attempts` and queues no
  // event. With Refuse and Fail planned, the first call returns -1 and the second returns id 1
  // with its failure queued.
  if (outcome == Outcome::Refuse) return -1;
  const int id = nextId_++;
  // The pending entry must exist before succeed() or fail() runs below, as both assert on it.
  connections_[id] = Connection{};
  attempts.push_back({id, std::string(host), port, timeoutMs});
  if (outcome == Outcome::Succeed) succeed(id);
  if (outcome == Outcome::Fail) fail(id);
  return id;
}

void ScriptedSocketManager::succeed(int connectionId) {
  auto found = connections_.find(connectionId);
  assert(found != connections_.end() && found->second.state == State::Pending &&
         "succeed() needs a pending connect");
  found->second.state = State::Up;
  events_.connected(connectionId);
}

void ScriptedSocketManager::fail(int connectionId, int errorCode) {
  auto found = connections_.find(connectionId);
  assert(found != connections_.end() && found->second.state == State::Pending &&
         "fail() needs a pending connect");
  found->second.state = State::Closed;
  events_.connectFailed(connectionId, errorCode);
}

void ScriptedSocketManager::arrive(int connectionId, const MessageWriter& message) {
  assert(message.ok() && "an arrival must be a well-built message");
  arriveRaw(connectionId, message.messageId(), message.body());
}

// Accepts any id in any state; whether the arrival counts is left to the test Pump() passes to the
// queue.
void ScriptedSocketManager::arriveRaw(int connectionId, int messageId, std::vector<std::uint8_t> body) {
  events_.arrived(connectionId, Frame{messageId, std::move(body)});
}

void ScriptedSocketManager::closeFromPeer(int connectionId) {
  auto found = connections_.find(connectionId);
  // Pending, closed and unknown ids are ignored, so a repeated close queues no second event.
  if (found == connections_.end() || found->second.state != State::Up) return;
  found->second.state = State::Closed;
  events_.closed(connectionId);
}

void ScriptedSocketManager::Pump() {
  assert(listener_ != nullptr && "Start() names the listener before the first pump");
  // A scripted arrival counts only while its connection is up.
  events_.deliverDue(*listener_, adapter_, connections_,
                     [](const Connection& connection) { return connection.state == State::Up; });
}

void ScriptedSocketManager::Disconnect(int connectionId) {
  auto found = connections_.find(connectionId);
  if (found == connections_.end()) return;
  Connection& connection = found->second;
  const bool alreadyClosed = connection.state == State::Closed;
  connection.closedByClient = true;
  if (alreadyClosed) return;
  connection.state = State::Closed;
  events_.closed(connectionId);
}

bool ScriptedSocketManager::SendMessage(int connectionId, int messageId, std::span<const std::uint8_t> body) {
  if (!isUp(connectionId)) return false;
  sent.push_back({connectionId, messageId, std::vector<std::uint8_t>(body.begin(), body.end())});
  return true;
}

bool ScriptedSocketManager::isUp(int connectionId) const {
  auto found = connections_.find(connectionId);
  return found != connections_.end() && found->second.state == State::Up && !found->second.closedByClient;
}

}  // namespace platform
