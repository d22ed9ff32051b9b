#include "platform/net/MessageReader.h"

#include "platform/net/WireFormat.h"
#include "support/Console.h"

namespace platform {

Fields MessageReader::readFmt(std::string_view format) {
  Fields values;
  values.reserve(format.size());
  for (char letter : format) values.push_back(readField(letter));
  return values;
}

void MessageReader::negativeCount(std::int16_t count) {
  poison("negative list count " + std::to_string(count));
}

std::vector<Fields> MessageReader::readList(std::string_view elementFormat) {
  const std::size_t count = readCount();
  std::vector<Fields> rows;
  for (std::size_t i = 0; i < count && !poisoned_; ++i) rows.push_back(readFmt(elementFormat));
  return rows;
}

FieldValue MessageReader::readField(char letter) {
  switch (letter) {
    case 'c':
      return readInt8();
    case 'C':
      return readUInt8();
    case 'h':
      return readInt16();
    case 'H':
      return readUInt16();
    case 'i':
      return readInt32();
    case 'I':
      return readUInt32();
    case 's':
      return readText();
    default:
      poison(std::string("unknown integer letter '") + letter + "'");
      return std::int64_t{0};
  }
}

void MessageReader::overrun(std::size_t bytes, char letter) {
  if (poisoned_) return;
  const std::string what = letter == 's' ? std::string("a text") : std::string("'") + letter + "'";
  poison("read past the end: " + what + " of " + std::to_string(bytes) + " bytes at " +
         std::to_string(offset_) + " of " + std::to_string(body_.size()));
}

void MessageReader::poison(std::string_view why) {
  if (poisoned_) return;
  poisoned_ = true;
  offset_ = body_.size();
  if (!quiet_) console::print("message " + std::to_string(messageId_) + ": " + std::string(why));
}

}  // namespace platform
