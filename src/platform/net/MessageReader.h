#pragma once
// Reads the fields of one arrived message by format letters, each read going
// on where the last one stopped. The reader never reads outside the body: a
// read past the end (or an unknown letter) yields 0 or an empty text, prints
// one console line for the message, and every later read yields 0 too.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/FieldValue.h"

namespace platform {

class MessageReader {
 public:
  // `body` must outlive the reader.
  MessageReader(int messageId, std::span<const std::uint8_t> body) : messageId_(messageId), body_(body) {}

  // One value per letter of `format`, in order.
  Fields readFmt(std::string_view format);
  // A list: a count read as 'h', then that many rows read with `elementFormat`.
  std::vector<Fields> readList(std::string_view elementFormat);
  // The row count of a list, read as 'h'; a negative count poisons the message and yields 0.
  std::size_t readCount();

  std::int8_t readInt8() { return static_cast<std::int8_t>(readNumber('c')); }
  std::int16_t readInt16() { return static_cast<std::int16_t>(readNumber('h')); }
  std::int32_t readInt32() { return static_cast<std::int32_t>(readNumber('i')); }
  std::uint8_t readUInt8() { return static_cast<std::uint8_t>(readNumber('C')); }
  std::uint16_t readUInt16() { return static_cast<std::uint16_t>(readNumber('H')); }
  std::uint32_t readUInt32() { return static_cast<std::uint32_t>(readNumber('I')); }
  std::string readText();
  // One field of `letter`; a text for 's', else an integer.
  FieldValue readField(char letter);

  // Keeps overruns off the console (for peers that print the fields themselves).
  void quiet() { quiet_ = true; }

  int messageId() const { return messageId_; }
  std::size_t size() const { return body_.size(); }
  std::size_t consumed() const { return offset_; }
  std::size_t remaining() const { return body_.size() - offset_; }
  // True once a read went past the end or used an unknown letter.
  bool overran() const { return poisoned_; }

 private:
  std::int64_t readNumber(char letter);
  bool take(std::size_t bytes, std::string_view what);
  void poison(std::string_view why);

  int messageId_;
  std::span<const std::uint8_t> body_;
  std::size_t offset_ = 0;
  bool poisoned_ = false;
  bool quiet_ = false;
};

}  // namespace platform
