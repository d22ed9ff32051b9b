/*
 * Decodes fields by format letter on top of the header's typed reads, which move one offset
 * through the body. The first failure goes through poison, which puts the offset at the end, so
 * later reads find no bytes and give zeros or empty texts. That failure prints one line unless the
 * reader is quiet.
 */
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
  // The reason is built only when it would be printed; poison still marks a quiet reader.
  if (poisoned_ || quiet_) return poison({});
  poison("negative list count " + std::to_string(count));
}

std::vector<Fields> MessageReader::readList(std::string_view elementFormat) {
  const std::size_t count = readCount();
  std::vector<Fields> rows;
  // A row cut short is still kept, its missing fields zero or empty; the rows after it are not
  // read.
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
  if (poisoned_ || quiet_) return poison({});
  // One string for the reason: a hostile stream overruns once a message.
  std::string why = "read past the end: ";
  why.reserve(80);
  if (letter == 's') {
    why.append("a text");
  } else {
    why.append(1, '\'').append(1, letter).append(1, '\'');
  }
  // The offset is taken before poison moves it: reading "ih" from 5 bytes reports 'h' of 2 bytes
  // at 4 of 5.
  why.append(" of ").append(std::to_string(bytes)).append(" bytes at ").append(std::to_string(offset_));
  why.append(" of ").append(std::to_string(body_.size()));
  poison(why);
}

void MessageReader::poison(std::string_view why) {
  if (poisoned_) return;
  poisoned_ = true;
  offset_ = body_.size();
  if (quiet_) return;
  std::string line = "message ";
  line.reserve(24 + why.size());
  line.append(std::to_string(messageId_)).append(": ").append(why);
  console::print(line);
}

}  // namespace platform
