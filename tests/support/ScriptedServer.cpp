/*
 * Plays a game server on top of scripted sockets: what the client sends lies in sockets_.sent
 * until collect() copies it into the record and answers it. Pump() and the calls that read the
 * record go through collect(), so merely reading can queue answers and run the handler. Replies go
 * back through sendRaw() and wait in the sockets for a pump.
 */
#include "tests/support/ScriptedServer.h"

namespace test_support {

using Outcome = platform::ScriptedSocketManager::Outcome;

int ScriptedServer::Connect(std::string_view host, int port, int timeoutMs) {
  if (hold_) return sockets_.Connect(host, port, timeoutMs);
  Outcome outcome = Outcome::Succeed;
  if (refuseLeft_ > 0) {
    --refuseLeft_;
    outcome = Outcome::Fail;
  }
  // One outcome is planned for the connect that follows; held connects returned above and keep the
  // plan made on sockets().
  sockets_.planConnects({outcome});
  int id = sockets_.Connect(host, port, timeoutMs);
  if (outcome == Outcome::Succeed && id != -1) accepted_.push_back(id);
  return id;
}

void ScriptedServer::Pump() {
  // Collecting first lets answers queued here go out in this same pump.
  collect();
  sockets_.Pump();
}

bool ScriptedServer::SendMessage(int connectionId, int messageId, std::span<const std::uint8_t> body) {
  return sockets_.SendMessage(connectionId, messageId, body);
}

void ScriptedServer::collect() {
  while (collected_ < sockets_.sent.size()) {
    // The index moves on before answers and handler run, so a handler that calls count() or
    // received() does not process this message again.
    const auto& sent = sockets_.sent[collected_++];
    peers::ReceivedMessage message{sent.connectionId, sent.messageId, sent.body};
    received_.push_back(message);
    auto found = answers_.find(message.messageId);
    if (found != answers_.end()) {
      Answers& answers = found->second;
      if (!answers.once.empty()) {
        send(message.connection, answers.once.front());
        answers.once.pop_front();
      } else if (answers.standing) {
        send(message.connection, *answers.standing);
      }
    }
    if (handler_) handler_(message);
  }
}

std::optional<int> ScriptedServer::waitForConnection() {
  if (connectionsReturned_ >= accepted_.size()) return std::nullopt;
  return accepted_[connectionsReturned_++];
}

void ScriptedServer::answer(int messageId, platform::MessageWriter reply) {
  answers_[messageId].standing = std::move(reply);
}

void ScriptedServer::answerOnce(int messageId, platform::MessageWriter reply) {
  answers_[messageId].once.push_back(std::move(reply));
}

std::optional<peers::ReceivedMessage> ScriptedServer::waitForMessage(int messageId) {
  collect();
  // Counts the messages of this id already returned: at 2, the loop skips two matches, returns the
  // third and leaves 3. Without a match it stays as it is.
  std::size_t& returned = returnedPerId_[messageId];
  std::size_t seen = 0;
  for (const peers::ReceivedMessage& message : received_) {
    if (message.messageId != messageId) continue;
    if (seen++ == returned) {
      ++returned;
      return message;
    }
  }
  return std::nullopt;
}

std::optional<platform::Fields> ScriptedServer::expectMessage(int messageId, std::string_view format) {
  std::optional<peers::ReceivedMessage> message = waitForMessage(messageId);
  if (!message) return std::nullopt;
  return message->fields(format);
}

std::vector<peers::ReceivedMessage> ScriptedServer::received() {
  collect();
  return received_;
}

int ScriptedServer::count(int messageId) {
  collect();
  int count = 0;
  for (const peers::ReceivedMessage& message : received_) count += message.messageId == messageId ? 1 : 0;
  return count;
}

void ScriptedServer::clearReceived() {
  // Pending messages are taken in and answered first; otherwise they would turn up in the record
  // after the clear.
  collect();
  received_.clear();
  returnedPerId_.clear();
}

void ScriptedServer::forget() {
  collect();
  received_.clear();
  returnedPerId_.clear();
  answers_.clear();
  handler_ = nullptr;
  sockets_.sent.clear();
  // newestConnection() and openConnections() look only through attempts, so they no longer find
  // connections opened before this.
  sockets_.attempts.clear();
  // An index into sockets_.sent, so it must restart whenever that is cleared.
  collected_ = 0;
  accepted_.clear();
  connectionsReturned_ = 0;
  refuseLeft_ = 0;
}

bool ScriptedServer::send(int connection, const platform::MessageWriter& message) {
  if (!message.ok()) return false;
  return sendRaw(connection, message.messageId(), message.body());
}

bool ScriptedServer::sendRaw(int connection, int messageId, std::vector<std::uint8_t> body) {
  if (!sockets_.isUp(connection)) return false;
  sockets_.arriveRaw(connection, messageId, std::move(body));
  return true;
}

int ScriptedServer::newestConnection() const {
  for (auto it = sockets_.attempts.rbegin(); it != sockets_.attempts.rend(); ++it) {
    if (sockets_.isUp(it->connectionId)) return it->connectionId;
  }
  return -1;
}

std::size_t ScriptedServer::openConnections() const {
  std::size_t open = 0;
  for (const auto& attempt : sockets_.attempts) open += sockets_.isUp(attempt.connectionId) ? 1 : 0;
  return open;
}

}  // namespace test_support
