#pragma once
// The message adapter: builds the outgoing message (begin, writes, send) and
// reads the fields of the message being reported by OnNetRecv. After each
// arrival's callback returns, a handler that read fewer bytes than the message
// held is reported on the console (one that read too many was reported by the
// read itself).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/net/FieldValue.h"
#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"

namespace platform {

class SocketManager;

class MessageAdapter {
 public:
  explicit MessageAdapter(SocketManager& sockets) : sockets_(sockets) {}

  // Starts a new outgoing message.
  void begin(int messageId) { outgoing_.begin(messageId); }
  // Appends one field per letter; several writes may follow one begin.
  bool writeFmt(std::string_view format, std::span<const FieldValue> values) {
    return outgoing_.writeFmt(format, values);
  }
  bool writeFmt(std::string_view format, std::initializer_list<FieldValue> values) {
    return outgoing_.writeFmt(format, values);
  }
  bool writeList(std::string_view elementFormat, std::span<const Fields> rows) {
    return outgoing_.writeList(elementFormat, rows);
  }
  // Sends the message built since the last begin; -1 sends nothing. False when
  // nothing was sent (no such connection, or the message could not be built).
  bool send(int connectionId);
  const MessageWriter& outgoing() const { return outgoing_; }

  // Reads of the message being reported; outside OnNetRecv they yield zeros
  // and print one console line.
  Fields readFmt(std::string_view format);
  std::vector<Fields> readList(std::string_view elementFormat);
  // The message being reported, or null outside OnNetRecv.
  MessageReader* current() { return current_ ? &*current_ : nullptr; }
  // The message being reported, or outside OnNetRecv an empty one that
  // refuses every read (one console line).
  MessageReader& reader() { return readerOrIdle(); }
  // Marks the current message as left unread on purpose (no handler takes
  // its id), so no mismatch is reported for it.
  void skipCurrent() { skipped_ = true; }

  // For socket managers: makes `body` the current message while `report` runs,
  // then checks what the handler read.
  void deliver(int messageId, std::span<const std::uint8_t> body, const std::function<void()>& report);

 private:
  MessageReader& readerOrIdle();

  SocketManager& sockets_;
  MessageWriter outgoing_;
  std::optional<MessageReader> current_;
  std::optional<MessageReader> idle_;
  bool skipped_ = false;
};

}  // namespace platform
