/*
 * Joins one outgoing message and the arrival being handled to the socket manager. Sending passes
 * on the built id and body. Reads go to current_, which is set while deliver runs its callback, or
 * else to an empty idle reader.
 */
#include "platform/net/MessageAdapter.h"

#include <cassert>
#include <string>

#include "platform/net/SocketManager.h"
#include "support/Console.h"

namespace platform {

bool MessageAdapter::send(int connectionId) {
  if (connectionId == -1) return false;
  if (!outgoing_.ok()) {
    console::print("message " + std::to_string(outgoing_.messageId()) + " not sent: it could not be built");
    return false;
  }
  // outgoing_ is left as it is, so one built message can be sent to several connections before the
  // next begin.
  return sockets_.SendMessage(connectionId, outgoing_.messageId(), outgoing_.body());
}

Fields MessageAdapter::readFmt(std::string_view format) { return readerOrIdle().readFmt(format); }

std::vector<Fields> MessageAdapter::readList(std::string_view elementFormat) {
  return readerOrIdle().readList(elementFormat);
}

void MessageAdapter::deliver(int messageId, std::span<const std::uint8_t> body,
                             const std::function<void()>& report) {
  assert(!current_ && "an arrival is reported while another one is being handled");
  current_.emplace(messageId, body);
  // Cleared before the callback, which may set it through skipCurrent.
  skipped_ = false;
  report();
  const MessageReader& reader = *current_;
  if (!skipped_ && !reader.overran() && reader.remaining() > 0) {
    console::print("message " + std::to_string(messageId) + ": handler read " +
                   std::to_string(reader.consumed()) + " of " + std::to_string(reader.size()) + " bytes");
  }
  current_.reset();
}

// idle_ is kept once made, so its console line appears once per adapter, not once per stray read.
MessageReader& MessageAdapter::readerOrIdle() {
  if (current_) return *current_;
  // Reading with no message reported: an empty reader that poisons itself
  // (one console line) on the first read.
  if (!idle_) idle_.emplace(-1, std::span<const std::uint8_t>());
  return *idle_;
}

}  // namespace platform
