#include "platform/net/ScriptedSocketManager.h"

#include <cassert>

namespace platform {

int ScriptedSocketManager::Connect(std::string_view host, int port, int timeoutMs) {
  Outcome outcome = Outcome::Pending;
  if (!planned_.empty()) {
    outcome = planned_.front();
    planned_.pop_front();
  }
  if (outcome == Outcome::Refuse) return -1;
  const int id = nextId_++;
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
  events_.push_back({EventKind::Connected, connectionId});
}

void ScriptedSocketManager::fail(int connectionId, int errorCode) {
  auto found = connections_.find(connectionId);
  assert(found != connections_.end() && found->second.state == State::Pending &&
         "fail() needs a pending connect");
  found->second.state = State::Closed;
  events_.push_back({EventKind::ConnectFailed, connectionId, errorCode});
}

void ScriptedSocketManager::arrive(int connectionId, const MessageWriter& message) {
  assert(message.ok() && "an arrival must be a well-built message");
  arriveRaw(connectionId, message.messageId(), message.body());
}

void ScriptedSocketManager::arriveRaw(int connectionId, int messageId, std::vector<std::uint8_t> body) {
  events_.push_back({EventKind::Arrived, connectionId, 0, messageId, std::move(body)});
}

void ScriptedSocketManager::closeFromPeer(int connectionId) {
  auto found = connections_.find(connectionId);
  if (found == connections_.end() || found->second.state != State::Up) return;
  found->second.state = State::Closed;
  events_.push_back({EventKind::Closed, connectionId});
}

void ScriptedSocketManager::Pump() {
  assert(listener_ != nullptr && "Start() names the listener before the first pump");
  for (std::size_t due = events_.size(); due > 0 && !events_.empty(); --due) {
    Event event = std::move(events_.front());
    events_.pop_front();
    deliver(event);
  }
}

void ScriptedSocketManager::Disconnect(int connectionId) {
  auto found = connections_.find(connectionId);
  if (found == connections_.end()) return;
  Connection& connection = found->second;
  const bool alreadyClosed = connection.state == State::Closed;
  connection.closedByClient = true;
  if (alreadyClosed) return;
  connection.state = State::Closed;
  events_.push_back({EventKind::Closed, connectionId});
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

void ScriptedSocketManager::deliver(Event& event) {
  auto found = connections_.find(event.connectionId);
  const bool dropped = found == connections_.end() || found->second.closedByClient;
  switch (event.kind) {
    case EventKind::Connected:
      if (!dropped) listener_->OnNetAsyncConnected(true, 0, event.connectionId);
      return;
    case EventKind::ConnectFailed:
      if (found != connections_.end()) connections_.erase(found);
      listener_->OnNetAsyncConnected(false, event.errorCode, event.connectionId);
      return;
    case EventKind::Arrived:
      if (dropped || found->second.state != State::Up) return;
      adapter_.deliver(event.messageId, event.body,
                       [&] { listener_->OnNetRecv(event.messageId, event.connectionId); });
      return;
    case EventKind::Closed:
      if (found != connections_.end()) connections_.erase(found);
      listener_->OnNetDisconnect(event.connectionId);
      return;
  }
}

}  // namespace platform
