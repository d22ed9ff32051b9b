/*
 * Keeps an entry for each message id and uses it to print received messages as one line of text.
 * handle() prints the line and lets the entry act on the server; describe() returns such a line
 * and passes no server. An entry with readRecord reads the message itself and hands the fields
 * back through a callback; for the others line() reads the body by the entry's format.
 */
#include "tools/peers/game/MessageTable.h"

#include "support/Console.h"

namespace peers {
namespace {

// For ids 10000 to 10199, both included, the line stops after the size and name; 10200 is printed
// with its fields.
bool isSecret(int messageId) { return messageId >= 10000 && messageId <= 10199; }

std::string sizeOnly(const ReceivedMessage& message) {
  return std::to_string(message.messageId) + " (" + std::to_string(message.body.size()) + " bytes)";
}

}  // namespace

void MessageTable::teach(int messageId, std::string name, std::string format, Answer answer) {
  Entry entry;
  entry.name = std::move(name);
  entry.format = std::move(format);
  entry.answer = std::move(answer);
  add(messageId, std::move(entry));
}

void MessageTable::add(int messageId, Entry entry) {
  // Has to be asked before the assignment below, after which every id would be known.
  if (knows(messageId)) retaught_.push_back(messageId);
  entries_[messageId] = std::move(entry);
}

void MessageTable::handle(GameServer& server, const ReceivedMessage& message) const {
  auto found = entries_.find(message.messageId);
  if (found == entries_.end()) {
    console::print(describe(message));
    return;
  }
  const Entry& entry = found->second;
  // With readRecord set, this returns before entry.answer is looked at.
  if (entry.readRecord) {
    entry.readRecord(
        message, [&](const FieldsLine& read) { console::print(line(entry, message, &read)); }, &server);
    return;
  }
  console::print(line(entry, message, nullptr));
  if (entry.answer) entry.answer(server, message);
}

std::string MessageTable::describe(const ReceivedMessage& message) const {
  auto found = entries_.find(message.messageId);
  if (found == entries_.end()) return "game: received " + sizeOnly(message);
  const Entry& entry = found->second;
  if (!entry.readRecord) return line(entry, message, nullptr);
  std::string described;
  entry.readRecord(
      message, [&](const FieldsLine& read) { described = line(entry, message, &read); }, nullptr);
  return described;
}

std::string MessageTable::line(const Entry& entry, const ReceivedMessage& message,
                               const FieldsLine* read) const {
  std::string text = "game: received " + sizeOnly(message) + " " + entry.name;
  // Returns before the body is read by format or any field is added.
  if (isSecret(message.messageId)) return text;
  text += ":";
  FieldsLine byFormat;
  if (read == nullptr) {
    platform::MessageReader reader = message.reader();
    reader.quiet();  // a mismatch shows in the line itself
    // Braced initialisers run from left to right, so the fields are read before overran() and
    // remaining() are asked.
    byFormat = {reader.readFmt(entry.format), !reader.overran(), reader.remaining()};
    read = &byFormat;
  }
  for (const platform::FieldValue& field : read->fields) {
    text += field.isText() ? " \"" + field.asText() + "\"" : " " + field.toString();
  }
  if (!read->whole) text += " [shorter than " + entry.format + "]";
  if (read->left > 0) text += " [" + std::to_string(read->left) + " bytes more]";
  return text;
}

}  // namespace peers
