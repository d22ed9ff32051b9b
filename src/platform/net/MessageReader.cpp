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

std::size_t MessageReader::readCount() {
  const std::int16_t count = readInt16();
  if (count >= 0) return static_cast<std::size_t>(count);
  poison("negative list count " + std::to_string(count));
  return 0;
}

std::vector<Fields> MessageReader::readList(std::string_view elementFormat) {
  const std::size_t count = readCount();
  std::vector<Fields> rows;
  for (std::size_t i = 0; i < count && !poisoned_; ++i) rows.push_back(readFmt(elementFormat));
  return rows;
}

FieldValue MessageReader::readField(char letter) {
  if (letter == 's') return readText();
  return readNumber(letter);
}

std::string MessageReader::readText() {
  const std::size_t start = offset_;
  if (!take(2, "a text length")) return {};
  const std::size_t length = wire::getU16(body_.data() + start);
  const std::size_t textStart = offset_;
  if (!take(length, "a text")) return {};
  return std::string(reinterpret_cast<const char*>(body_.data() + textStart), length);
}

std::int64_t MessageReader::readNumber(char letter) {
  const std::optional<wire::FieldLetter> kind = wire::fieldLetter(letter);
  if (!kind || kind->isText) {
    poison(std::string("unknown integer letter '") + letter + "'");
    return 0;
  }
  const std::size_t start = offset_;
  if (!take(kind->bytes, std::string("'") + letter + "'")) return 0;
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < kind->bytes; ++i) bits = (bits << 8) | body_[start + i];
  if (kind->isSigned) {
    const std::uint64_t signBit = std::uint64_t{1} << (kind->bytes * 8 - 1);
    return static_cast<std::int64_t>(bits ^ signBit) - static_cast<std::int64_t>(signBit);
  }
  return static_cast<std::int64_t>(bits);
}

bool MessageReader::take(std::size_t bytes, std::string_view what) {
  if (poisoned_) return false;
  if (bytes > remaining()) {
    poison("read past the end: " + std::string(what) + " of " + std::to_string(bytes) + " bytes at " +
           std::to_string(offset_) + " of " + std::to_string(body_.size()));
    return false;
  }
  offset_ += bytes;
  return true;
}

void MessageReader::poison(std::string_view why) {
  if (poisoned_) return;
  poisoned_ = true;
  offset_ = body_.size();
  if (!quiet_) console::print("message " + std::to_string(messageId_) + ": " + std::string(why));
}

}  // namespace platform
