/*
 * Runs game connections over non-blocking sockets, moving each through resolving, connecting, up
 * and closed. Connect() starts an attempt, and Pump() then advances it: it collects look-up
 * results, polls the sockets, settles connects, reads frames within a shared budget, watches for
 * stalls and sends what is waiting. None of these steps calls the listener directly; they queue
 * events, which Pump() delivers as its last act. Start() must therefore come before the first
 * Pump(). Apart from the look-up thread, which shares just a mutex-guarded result, the state is
 * touched without locks, so calls belong on one thread.
 */
#include "platform/net/TcpSocketManager.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/WireFormat.h"
#include "support/Console.h"

namespace platform {
namespace {

constexpr int kDefaultTimeoutMs = 5000;
constexpr std::size_t kReadChunk = 64 * 1024;

std::string errorText(int code) { return std::string(std::strerror(code)); }

}  // namespace

std::int64_t TcpSocketManager::steadyMilliseconds() {
  // A steady clock does not jump when the system time is changed, so deadlines hold. Its starting
  // point is arbitrary: compare its values with each other, not with a date.
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

TcpSocketManager::TcpSocketManager(Clock clock) : clock_(std::move(clock)) {}

TcpSocketManager::~TcpSocketManager() {
  for (auto& [id, connection] : connections_) closeSocket(connection);
}

void TcpSocketManager::Start(NetListener& listener) { listener_ = &listener; }

namespace {

// The first IPv4 answer, else the first: "localhost" may resolve to ::1 first
// while the peer listens on 127.0.0.1 only.
const addrinfo* preferredAddress(const addrinfo* found) {
  for (const addrinfo* candidate = found; candidate != nullptr; candidate = candidate->ai_next) {
    if (candidate->ai_family == AF_INET) return candidate;
  }
  return found;
}

// getaddrinfo's code, filling `address` and `length` on success.
int lookUp(const std::string& host, int port, int flags, sockaddr_storage& address, socklen_t& length) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // Passing AI_NUMERICHOST in `flags` makes a host name fail at once instead of asking the name
  // service, which is what lets Connect() call this without blocking. The port is always given as
  // digits.
  hints.ai_flags = AI_NUMERICSERV | flags;
  addrinfo* found = nullptr;
  const int code = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  // Success with an empty list is turned into an error, so callers need to test for 0 and nothing
  // else.
  if (code != 0 || found == nullptr) return code != 0 ? code : EAI_NONAME;
  const addrinfo* chosen = preferredAddress(found);
  // `chosen` points into the list, so the address has to be copied out before freeaddrinfo().
  std::memcpy(&address, chosen->ai_addr, chosen->ai_addrlen);
  length = chosen->ai_addrlen;
  freeaddrinfo(found);
  return 0;
}

}  // namespace

int TcpSocketManager::Connect(std::string_view host, int port, int timeoutMs) {
  if (port <= 0 || port > 65535) {
    console::print("socket: port " + std::to_string(port) + " is out of range");
    return -1;
  }
  // Taken after the port check, so a rejected call uses up no id.
  const int id = nextId_++;
  Connection& connection = connections_[id];
  connection.state = State::Resolving;
  // One deadline covers both the look-up and the connect: with a time-out of 3000 ms, a look-up
  // that takes 2000 leaves 1000 for the connect.
  connection.deadline = clock_() + (timeoutMs > 0 ? timeoutMs : kDefaultTimeoutMs);
  connection.host = std::string(host);
  sockaddr_storage address{};
  socklen_t length = 0;
  if (lookUp(connection.host, port, AI_NUMERICHOST, address, length) == 0) {
    startConnect(id, connection, reinterpret_cast<const sockaddr*>(&address), length);
    return id;
  }
  // A name: looked up on a thread of its own, which may outlive this manager.
  auto lookup = std::make_shared<Lookup>();
  connection.lookup = lookup;
  // The thread holds the shared result and its own copy of the name, and neither `this` nor the
  // connection, because both may be gone when the answer comes.
  std::thread([lookup, name = connection.host, port] {
    sockaddr_storage found{};
    socklen_t foundLength = 0;
    // The slow call runs before the mutex is taken; otherwise checkLookup() would block the pump
    // for as long as the name service takes.
    const int code = lookUp(name, port, 0, found, foundLength);
    std::lock_guard lock(lookup->mutex);
    lookup->error = code;
    lookup->address = found;
    lookup->length = foundLength;
    lookup->done = true;
  }).detach();
  return id;
}

void TcpSocketManager::checkLookup(int id, Connection& connection) {
  // This copy keeps the mutex alive while `lock` refers to it, even after the connection's own
  // pointer is reset.
  std::shared_ptr<Lookup> lookup = connection.lookup;
  std::unique_lock lock(lookup->mutex);
  if (!lookup->done) {
    lock.unlock();
    // The deadline is tested here just for an unfinished look-up. An answer that is ready late
    // still starts a connect, which checkConnect() then holds to the same deadline.
    if (clock_() < connection.deadline) return;
    connection.lookup.reset();
    connection.state = State::Closed;
    events_.connectFailed(id, ETIMEDOUT);
    return;
  }
  // Copied out so the lock can be released before printing and connecting.
  const int error = lookup->error;
  const sockaddr_storage address = lookup->address;
  const socklen_t length = lookup->length;
  lock.unlock();
  connection.lookup.reset();
  if (error != 0) {
    console::print("socket: cannot resolve host " + connection.host + ": " + gai_strerror(error));
    connection.state = State::Closed;
    events_.connectFailed(id, EHOSTUNREACH);
    return;
  }
  startConnect(id, connection, reinterpret_cast<const sockaddr*>(&address), length);
}

void TcpSocketManager::startConnect(int id, Connection& connection, const sockaddr* address,
                                    socklen_t length) {
  connection.state = State::Connecting;
  const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    // Saved first, since printing may overwrite errno.
    const int code = errno;
    console::print("socket: cannot create a socket: " + errorText(code));
    connection.state = State::Closed;
    events_.connectFailed(id, code);
    return;
  }
  const int on = 1;
  // Turns off Nagle's algorithm, so small messages are not held back to be merged with later ones.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  connection.fd = fd;
  const int started = ::connect(fd, address, length);
  // Means something only when connect() failed. On a non-blocking socket EINPROGRESS is the normal
  // answer, and checkConnect() finds out the result.
  const int code = errno;
  // Even a connect that finished at once is judged by the next pump, so that
  // a peer that resets the connection straight away counts as a failure.
  if (started != 0 && code != EINPROGRESS) {
    closeSocket(connection);
    connection.state = State::Closed;
    events_.connectFailed(id, code);
  }
}

void TcpSocketManager::Pump() {
  // Kept between pumps so that an idle tick allocates nothing.
  std::vector<pollfd>& polled = polled_;
  std::vector<int>& ids = polledIds_;
  polled.clear();
  ids.clear();
  for (auto& [id, connection] : connections_) {
    // A finished look-up may leave the connection in Connecting, in which case it passes the next
    // test and is polled in this same pump.
    if (connection.state == State::Resolving) checkLookup(id, connection);
    if (connection.state == State::Closed || connection.state == State::Resolving) continue;
    short wanted = connection.state == State::Connecting ? POLLOUT : POLLIN;
    if (connection.state == State::Up && !connection.outbox.empty()) wanted |= POLLOUT;
    // `polled` and `ids` grow together: entry i of one belongs to entry i of the other, which is
    // how the loop below finds the connection for each result.
    polled.push_back({connection.fd, wanted, 0});
    ids.push_back(id);
  }
  // A time-out of 0 makes poll() report the current readiness without waiting.
  if (!polled.empty()) ::poll(polled.data(), polled.size(), 0);
  ReadBudget budget;
  for (std::size_t i = 0; i < polled.size(); ++i) {
    // The entry is still there: this loop neither adds nor removes connections, and callbacks,
    // which may call back into this class, run after it.
    Connection& connection = connections_.at(ids[i]);
    const short revents = polled[i].revents;
    if (connection.state == State::Connecting) {
      checkConnect(ids[i], connection, revents);
      continue;
    }
    // Frames already cut from the stream wait in the decoder even when the socket is quiet.
    const bool readable = (revents & (POLLIN | POLLHUP | POLLERR)) != 0 || connection.decoder.pending() > 0;
    if (readable && !budget.spent() && events_.queuedBytes() < kMaxQueuedBytes) {
      readFrom(ids[i], connection, budget);
    } else {
      connection.frameSince = -1;  // the pause is ours, not the peer's
    }
    // The state is tested again before each step because readFrom() and watchStall() may both have
    // closed the connection.
    if (connection.state == State::Up) watchStall(ids[i], connection);
    if (connection.state == State::Up && !connection.outbox.empty()) flush(ids[i], connection);
  }
  assert(listener_ != nullptr && "Start() names the listener before the first pump");
  // Only the events due now: those that callbacks cause wait for the next pump.
  events_.deliverDue(*listener_, adapter_, connections_, [](const Connection&) { return true; });
}

void TcpSocketManager::checkConnect(int id, Connection& connection, short revents) {
  // No event yet means the connect is still under way, so the deadline is all there is to check.
  if ((revents & (POLLOUT | POLLERR | POLLHUP)) == 0) {
    if (clock_() < connection.deadline) return;
    closeSocket(connection);
    connection.state = State::Closed;
    events_.connectFailed(id, ETIMEDOUT);
    return;
  }
  int code = 0;
  socklen_t length = sizeof code;
  // SO_ERROR holds the result of a non-blocking connect; being writable alone does not prove
  // success, as a failed connect is reported that way too.
  getsockopt(connection.fd, SOL_SOCKET, SO_ERROR, &code, &length);
  if (code == 0 && (revents & (POLLERR | POLLHUP)) == 0) {
    connection.state = State::Up;
    events_.connected(id);
    return;
  }
  closeSocket(connection);
  connection.state = State::Closed;
  // A hang-up can come with SO_ERROR at 0, and the listener still needs a failure code.
  events_.connectFailed(id, code != 0 ? code : ECONNREFUSED);
}

bool TcpSocketManager::takeFrames(int id, Connection& connection, ReadBudget& budget) {
  while (budget.messages > 0) {
    std::optional<Frame> frame = connection.decoder.next();
    if (!frame) break;
    --budget.messages;
    // A finished frame ends the stall count; watchStall() starts a new one if bytes of another
    // frame are left over.
    connection.frameSince = -1;
    events_.arrived(id, std::move(*frame));
  }
  // Frames cut before the damaged spot are already queued at this point, ahead of the close that
  // lose() adds.
  if (!connection.decoder.broken()) return true;
  lose(id, connection, "connection " + std::to_string(id) + " closed: " + connection.decoder.error());
  return false;
}

void TcpSocketManager::readFrom(int id, Connection& connection, ReadBudget& budget) {
  std::vector<std::uint8_t>& chunk = readBuffer_;
  chunk.resize(kReadChunk);
  while (true) {
    // Runs before each recv(), so frames held over from an earlier pump use the message budget
    // first, and each chunk is cut up before more is read. False means the connection is already
    // lost and must not be read again.
    if (!takeFrames(id, connection, budget)) return;
    // Has to come before recv(): with no bytes left in the budget it would ask for 0 bytes, and
    // the 0 it returns would look like the peer closing. Full chunks of 64 KiB use up the 2 MiB
    // budget after 32 reads.
    if (budget.spent() || events_.queuedBytes() >= kMaxQueuedBytes) return;
    const ssize_t got = ::recv(connection.fd, chunk.data(), std::min(chunk.size(), budget.bytes), 0);
    if (got > 0) {
      budget.bytes -= static_cast<std::size_t>(got);
      connection.decoder.feed(std::span(chunk.data(), static_cast<std::size_t>(got)));
      continue;
    }
    // The peer ended the stream. Bytes still pending belong to a cut-off frame and are worth a
    // message; a close between frames passes an empty reason, so lose() prints nothing.
    if (got == 0) {
      const std::size_t pending = connection.decoder.pending();
      lose(id, connection,
           pending > 0 ? "connection " + std::to_string(id) + " closed inside a frame, " +
                             std::to_string(pending) + " bytes of it arrived"
                       : std::string());
      return;
    }
    // Nothing to read now, or a signal interrupted the call: the connection stays up and a later
    // pump tries again.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
    lose(id, connection, "connection " + std::to_string(id) + " lost: " + errorText(errno));
    return;
  }
}

void TcpSocketManager::watchStall(int id, Connection& connection) {
  if (connection.decoder.pending() == 0) {
    connection.frameSince = -1;
    return;
  }
  const std::int64_t now = clock_();
  // The count runs from when the partial frame was first noticed, and further bytes do not restart
  // it. Started at 1000, it closes the connection at the first check at or after 31000 unless the
  // frame completes or reading pauses.
  if (connection.frameSince < 0) connection.frameSince = now;
  if (now - connection.frameSince < kFrameStallMs) return;
  lose(id, connection,
       "connection " + std::to_string(id) + " closed: a frame stalled with " +
           std::to_string(connection.decoder.pending()) + " bytes of it in " +
           std::to_string(kFrameStallMs / 1000) + " s");
}

void TcpSocketManager::flush(int id, Connection& connection) {
  std::size_t sent = 0;
  // The socket may take just part of the data. If it accepts 60 of 100 bytes and then reports
  // EAGAIN, the other 40 move to the front of the outbox for the next flush.
  while (sent < connection.outbox.size()) {
    const ssize_t wrote =
        ::send(connection.fd, connection.outbox.data() + sent, connection.outbox.size() - sent, MSG_NOSIGNAL);
    if (wrote > 0) {
      sent += static_cast<std::size_t>(wrote);
      continue;
    }
    if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
    lose(id, connection, "connection " + std::to_string(id) + " lost while sending: " + errorText(errno));
    // lose() has emptied the outbox, so falling through to the erase below would reach past its
    // end.
    return;
  }
  connection.outbox.erase(connection.outbox.begin(),
                          connection.outbox.begin() + static_cast<std::ptrdiff_t>(sent));
}

void TcpSocketManager::Disconnect(int connectionId) {
  auto found = connections_.find(connectionId);
  if (found == connections_.end()) return;
  Connection& connection = found->second;
  const bool alreadyClosed = connection.state == State::Closed;
  connection.closedByClient = true;
  if (alreadyClosed) return;  // its report is already queued
  // Closes without a flush: bytes still in the outbox are not sent.
  closeSocket(connection);
  connection.state = State::Closed;
  events_.closed(connectionId);
}

bool TcpSocketManager::SendMessage(int connectionId, int messageId, std::span<const std::uint8_t> body) {
  auto found = connections_.find(connectionId);
  if (found == connections_.end()) return false;
  Connection& connection = found->second;
  if (connection.state != State::Up || connection.closedByClient) return false;
  if (body.size() > wire::kMaxBodyBytes) {
    console::print("message " + std::to_string(messageId) + " not sent: body over the frame limit");
    return false;
  }
  const std::vector<std::uint8_t> frame = wire::encodeFrame(messageId, body);
  // Appended behind any unsent bytes rather than sent directly, so frames leave whole and in call
  // order.
  connection.outbox.insert(connection.outbox.end(), frame.begin(), frame.end());
  // Tries to send at once instead of waiting for a pump. What the socket does not take stays in
  // the outbox, and the call still returns true.
  flush(connectionId, connection);
  // A send that found the connection broken dropped it: the message is not on its way.
  return connection.state == State::Up;
}

void TcpSocketManager::closeSocket(Connection& connection) {
  if (connection.fd >= 0) ::close(connection.fd);
  // The -1 makes a second call do nothing. Without it, the destructor could close a descriptor
  // number that has since been reused elsewhere.
  connection.fd = -1;
}

void TcpSocketManager::lose(int id, Connection& connection, std::string_view why) {
  if (!why.empty()) console::print(why);
  closeSocket(connection);
  connection.state = State::Closed;
  connection.outbox.clear();
  // Queued behind the arrivals already taken from this connection; the listener hears of the loss
  // from Pump(), not from here.
  events_.closed(id);
}

}  // namespace platform
