#include "tools/peers/game/MessageTable.h"

#include "support/Console.h"

namespace peers {
namespace {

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
  if (knows(messageId)) retaught_.push_back(messageId);
  entries_[messageId] = std::move(entry);
}

void MessageTable::handle(GameServer& server, const ReceivedMessage& message) const {
  console::print(describe(message));
  auto found = entries_.find(message.messageId);
  if (found != entries_.end() && found->second.answer) found->second.answer(server, message);
}

std::string MessageTable::describe(const ReceivedMessage& message) const {
  std::string line = "game: received ";
  auto found = entries_.find(message.messageId);
  if (found == entries_.end()) return line + sizeOnly(message);
  const Entry& entry = found->second;
  line += sizeOnly(message) + " " + entry.name;
  if (isSecret(message.messageId)) return line;
  line += ":";
  if (entry.describeFields) {
    FieldsLine read = entry.describeFields(message);
    for (const platform::FieldValue& field : read.fields) {
      line += field.isText() ? " \"" + field.asText() + "\"" : " " + field.toString();
    }
    if (!read.whole) line += " [shorter than " + entry.format + "]";
    if (read.left > 0) line += " [" + std::to_string(read.left) + " bytes more]";
    return line;
  }
  platform::MessageReader reader = message.reader();
  reader.quiet();  // a mismatch shows in the line itself
  const platform::Fields fields = reader.readFmt(entry.format);
  for (const platform::FieldValue& field : fields) {
    line += field.isText() ? " \"" + field.asText() + "\"" : " " + field.toString();
  }
  if (reader.overran()) line += " [shorter than " + entry.format + "]";
  if (reader.remaining() > 0) line += " [" + std::to_string(reader.remaining()) + " bytes more]";
  return line;
}

}  // namespace peers
