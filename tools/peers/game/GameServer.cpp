/*
 * Runs a server on one thread that polls an eventfd, the listening socket and the open
 * connections. Other threads change the shared state under mutex_ and write to the eventfd to end
 * the poll. Received bytes pass through a connection's decoder to handle(), which records the
 * message, queues a scripted reply and calls the handler; flush() sends the queued bytes on a
 * later pass. The waiting calls sleep on changed_, which is notified after each pass and each
 * message. Closed connections stay in the map, marked closed, so their ids can still be looked up.
 */
#include "tools/peers/game/GameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/net/WireFormat.h"
#include "support/Console.h"

namespace peers {

// Destroying a std::thread that is still joinable ends the program, so the thread is joined first.
GameServer::~GameServer() { stop(); }

bool GameServer::start(int port) {
  // A joinable thread means the server is already running; after stop() it can be started again.
  if (thread_.joinable()) return false;
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return false;
  const int on = 1;
  // Lets a fixed port be bound again while connections of an earlier run are still in TIME_WAIT.
  setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // With port 0 the kernel picks the port at bind, and getsockname() reads it back for port().
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 64) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    return false;
  }
  port_ = ntohs(address.sin_port);
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  stopping_ = false;
  thread_ = std::thread([this] { run(); });
  return true;
}

// Must be called from a thread other than the server's, so not from a handler: a thread cannot
// join itself.
void GameServer::stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake();
  // The join happens without mutex_, because run() needs the lock to see stopping_. Only after it
  // are the descriptors closed, so none is closed while the thread polls it.
  thread_.join();
  std::lock_guard lock(mutex_);
  for (auto& [id, connection] : connections_) closeLocked(connection);
  ::close(listenFd_);
  ::close(wakeFd_);
  listenFd_ = wakeFd_ = -1;
  changed_.notify_all();
}

void GameServer::run() {
  while (true) {
    // Slots 0 and 1 are fixed and connections follow, so polled[i + 2] belongs to ids[i]. Both
    // lists have to skip the same connections.
    std::vector<pollfd> polled{{wakeFd_, POLLIN, 0}, {listenFd_, POLLIN, 0}};
    std::vector<int> ids;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      for (auto& [id, connection] : connections_) {
        if (connection.closed) continue;
        // POLLOUT is asked for only while bytes wait. An idle socket is nearly always writable, so
        // asking every time would make poll return at once and the loop spin.
        const bool sending = !connection.outbox.empty();
        polled.push_back({connection.fd, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0});
        ids.push_back(id);
      }
    }
    ::poll(polled.data(), polled.size(), -1);
    // Reading sets the eventfd's counter back to zero, so several wakes become one pass. Left
    // unread, it would make every later poll return immediately.
    if ((polled[0].revents & POLLIN) != 0) {
      std::uint64_t ignored = 0;
      [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &ignored, sizeof ignored);
    }
    std::vector<ReceivedMessage> arrived;
    std::vector<std::pair<int, bool>> changes;
    ConnectionHandler connectionHandler;
    {
      std::lock_guard lock(mutex_);
      // stop() may have been called while poll was sleeping.
      if (stopping_) return;
      if ((polled[1].revents & POLLIN) != 0) acceptAll();
      for (std::size_t i = 0; i < ids.size(); ++i) {
        Connection& connection = connections_.at(ids[i]);
        if (connection.closed) continue;
        // poll reports POLLHUP and POLLERR without being asked; the recv() in readFrom() then
        // finds the end or the error and closes the connection.
        if ((polled[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
          readFrom(ids[i], connection, arrived);
      }
      // Sends and closes asked for meanwhile are carried out on every pass.
      for (auto& [id, connection] : connections_) {
        if (connection.closed) continue;
        flush(connection);
        if (connection.closing && connection.outbox.empty()) closeLocked(connection);
      }
      // Taken under the lock and told after it is released. With no connection handler set, the
      // changes of this pass are dropped, so a handler set later does not hear of them.
      changes.swap(changes_);
      connectionHandler = connectionHandler_;
    }
    changed_.notify_all();
    // Opens before the messages of the pass, closes after them.
    const auto tell = [&](bool opens) {
      if (!connectionHandler) return;
      for (const auto& [id, open] : changes) {
        if (open == opens) connectionHandler(id, open);
      }
    };
    tell(true);
    for (const ReceivedMessage& message : arrived) handle(message);
    tell(false);
  }
}

// Needs mutex_ held. Accepts until accept4 fails, which on this non-blocking socket is the normal
// end once no connection is pending.
void GameServer::acceptAll() {
  while (true) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    if (refuseLeft_ > 0) {
      // A reset, not a clean close: the client's pending connect sees an error.
      const linger reset{1, 0};
      setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      ::close(fd);
      // A refused connection gets no id and never reaches waitForConnection(). refused_ only
      // grows, so waitForRefusals() compares with a running total.
      --refuseLeft_;
      ++refused_;
      continue;
    }
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Ids start at 1 and are not reused, so the highest key in the map is the newest connection
    // and -1 can stand for none.
    const int id = nextConnection_++;
    connections_[id].id = id;
    connections_[id].fd = fd;
    accepted_.push_back(id);
    changes_.emplace_back(id, true);
  }
}

// Reads until the socket has no more data. Messages already put in `arrived` are still handled if
// the connection is then closed, but a scripted reply to them is not queued.
void GameServer::readFrom(int id, Connection& connection, std::vector<ReceivedMessage>& arrived) {
  std::uint8_t chunk[16 * 1024];
  while (true) {
    const ssize_t got = ::recv(connection.fd, chunk, sizeof chunk, 0);
    if (got > 0) {
      const bool sound = connection.decoder.feedAndTake(
          std::span(chunk, static_cast<std::size_t>(got)), [&](platform::Frame frame) {
            arrived.push_back({id, frame.messageId, std::move(frame.body)});
          });
      if (!sound) {
        console::print("game server: connection " + std::to_string(id) +
                       " closed: " + connection.decoder.error());
        closeLocked(connection);
        return;
      }
      continue;
    }
    // These errors only mean "nothing now", and the next poll reports the socket again. A result
    // of 0 is the peer's orderly end and falls through to the close.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    closeLocked(connection);
    return;
  }
}

// Sends what the socket takes and keeps the rest: if 6000 of 10000 bytes go out before EAGAIN,
// 4000 stay and the next pass polls for POLLOUT. MSG_NOSIGNAL turns a write to a closed peer into
// an error instead of a SIGPIPE.
void GameServer::flush(Connection& connection) {
  std::size_t sent = 0;
  while (sent < connection.outbox.size()) {
    const ssize_t wrote =
        ::send(connection.fd, connection.outbox.data() + sent, connection.outbox.size() - sent, MSG_NOSIGNAL);
    if (wrote > 0) {
      sent += static_cast<std::size_t>(wrote);
      continue;
    }
    if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
    closeLocked(connection);
    return;
  }
  connection.outbox.erase(connection.outbox.begin(),
                          connection.outbox.begin() + static_cast<std::ptrdiff_t>(sent));
}

// Needs mutex_ held. A second call does nothing, so each connection reports one close. The
// descriptor becomes -1 because the kernel may give its number to another socket.
void GameServer::closeLocked(Connection& connection) {
  if (connection.closed) return;
  changes_.emplace_back(connection.id, false);
  if (connection.fd >= 0) ::close(connection.fd);
  connection.fd = -1;
  connection.closed = true;
  connection.outbox.clear();
}

void GameServer::handle(const ReceivedMessage& message) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    received_.push_back(message);
    auto found = answers_.find(message.messageId);
    if (found != answers_.end()) {
      Answers& answers = found->second;
      std::optional<platform::MessageWriter> reply;
      // Once-answers are used up in the order they were added: with A and B queued and C standing,
      // four messages get A, B, C and C. A spoilt reply is not sent, but a spoilt once-answer is
      // still used up.
      if (!answers.once.empty()) {
        reply = std::move(answers.once.front());
        answers.once.pop_front();
      } else if (answers.standing) {
        reply = answers.standing;
      }
      if (reply && reply->ok()) {
        queueLocked(message.connection, platform::wire::encodeFrame(reply->messageId(), reply->body()));
      }
    }
    // The handler is copied and called after the lock is released, because send() and close() lock
    // mutex_, which is not recursive. The scripted reply is already queued by then, so it goes out
    // first.
    handler = handler_;
  }
  changed_.notify_all();
  wake();
  if (handler) handler(message);
}

// Replaces what is left of an earlier call instead of adding to it.
void GameServer::refuseConnections(int attempts) {
  std::lock_guard lock(mutex_);
  refuseLeft_ = attempts;
}

bool GameServer::waitForRefusals(int count, Timeout timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return refused_ >= count; });
}

std::optional<int> GameServer::waitForConnection(Timeout timeout) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, timeout, [&] { return accepted_.size() > connectionsReturned_; })) {
    return std::nullopt;
  }
  return accepted_[connectionsReturned_++];
}

void GameServer::answer(int messageId, platform::MessageWriter reply) {
  std::lock_guard lock(mutex_);
  answers_[messageId].standing = std::move(reply);
}

void GameServer::answerOnce(int messageId, platform::MessageWriter reply) {
  std::lock_guard lock(mutex_);
  answers_[messageId].once.push_back(std::move(reply));
}

void GameServer::onMessage(Handler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

void GameServer::onConnectionChange(ConnectionHandler handler) {
  std::lock_guard lock(mutex_);
  connectionHandler_ = std::move(handler);
}

// Skips as many messages of this id as were returned before: with 1 returned and ids 5, 7, 5
// received, a wait for 5 finds the third message. A time-out leaves the counter as it was.
std::optional<ReceivedMessage> GameServer::waitForMessage(int messageId, Timeout timeout) {
  std::unique_lock lock(mutex_);
  std::size_t& returned = returnedPerId_[messageId];
  std::optional<ReceivedMessage> found;
  changed_.wait_for(lock, timeout, [&] {
    std::size_t seen = 0;
    for (const ReceivedMessage& message : received_) {
      if (message.messageId != messageId) continue;
      if (seen++ == returned) {
        found = message;
        return true;
      }
    }
    return false;
  });
  if (found) ++returned;
  return found;
}

std::optional<platform::Fields> GameServer::expectMessage(int messageId, std::string_view format,
                                                          Timeout timeout) {
  std::optional<ReceivedMessage> message = waitForMessage(messageId, timeout);
  if (!message) return std::nullopt;
  return message->fields(format);
}

std::vector<ReceivedMessage> GameServer::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

// Both are cleared together: the counters are positions among the received messages, and an old
// one would make waitForMessage() skip new arrivals.
void GameServer::clearReceived() {
  std::lock_guard lock(mutex_);
  received_.clear();
  returnedPerId_.clear();
}

// True means that the bytes were queued, not that they have been sent.
bool GameServer::send(int connection, const platform::MessageWriter& message) {
  if (!message.ok()) return false;
  return sendRaw(connection, platform::wire::encodeFrame(message.messageId(), message.body()));
}

bool GameServer::push(const platform::MessageWriter& message) { return send(newestConnection(), message); }

bool GameServer::sendRaw(int connection, std::vector<std::uint8_t> bytes) {
  bool queued = false;
  {
    std::lock_guard lock(mutex_);
    queued = queueLocked(connection, bytes);
  }
  if (queued) wake();
  return queued;
}

// Needs mutex_ held. Refusing a closing connection means its outbox can only shrink, so the
// pending close is reached.
bool GameServer::queueLocked(int connection, const std::vector<std::uint8_t>& bytes) {
  auto found = connections_.find(connection);
  if (found == connections_.end() || found->second.closed || found->second.closing) return false;
  found->second.outbox.insert(found->second.outbox.end(), bytes.begin(), bytes.end());
  return true;
}

// Only marks the connection; the server thread closes it once the outbox is empty.
void GameServer::close(int connection) {
  {
    std::lock_guard lock(mutex_);
    auto found = connections_.find(connection);
    if (found == connections_.end()) return;
    found->second.closing = true;
  }
  wake();
}

bool GameServer::waitForClose(int connection, Timeout timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] {
    auto found = connections_.find(connection);
    return found != connections_.end() && found->second.closed;
  });
}

int GameServer::newestConnection() const {
  std::lock_guard lock(mutex_);
  for (auto it = connections_.rbegin(); it != connections_.rend(); ++it) {
    if (!it->second.closed && !it->second.closing) return it->first;
  }
  return -1;
}

// A connection that is still closing counts as open here, though newestConnection() passes over
// it.
std::size_t GameServer::openConnections() const {
  std::lock_guard lock(mutex_);
  std::size_t open = 0;
  for (const auto& [id, connection] : connections_) open += connection.closed ? 0 : 1;
  return open;
}

void GameServer::wake() {
  if (wakeFd_ < 0) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t wrote = ::write(wakeFd_, &one, sizeof one);
}

}  // namespace peers
