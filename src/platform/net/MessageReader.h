#pragma once
// Reads the fields of one arrived message by format letters, each read going
// on where the last one stopped. The reader never reads outside the body: a
// read past the end (or an unknown letter) yields 0 or an empty text, prints
// one console line for the message, and every later read yields 0 too.
//
// The typed reads are inline and allocate nothing: a record that reads its
// fields one by one costs a bounds check and a byte swap per field. Texts can
// be read as views into the body (readTextView) to skip the copy.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  std::size_t readCount() {
    const std::int16_t count = readInt16();
    if (count >= 0) return static_cast<std::size_t>(count);
    negativeCount(count);
    return 0;
  }

  std::int8_t readInt8() { return readInteger<std::int8_t>('c'); }
  std::int16_t readInt16() { return readInteger<std::int16_t>('h'); }
  std::int32_t readInt32() { return readInteger<std::int32_t>('i'); }
  std::uint8_t readUInt8() { return readInteger<std::uint8_t>('C'); }
  std::uint16_t readUInt16() { return readInteger<std::uint16_t>('H'); }
  std::uint32_t readUInt32() { return readInteger<std::uint32_t>('I'); }
  std::string readText() { return std::string(readTextView()); }
  // The text as a view into the body: valid while the body lives; empty after an overrun.
  std::string_view readTextView() {
    const std::size_t length = readInteger<std::uint16_t>('s');
    if (length > remaining()) {
      overrun(length, 's');
      return {};
    }
    const char* text = reinterpret_cast<const char*>(body_.data() + offset_);
    offset_ += length;
    return {text, length};
  }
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
  // A big-endian integer of sizeof(T) bytes; `letter` only names it in the overrun line.
  template <std::integral T>
  T readInteger(char letter) {
    constexpr std::size_t kBytes = sizeof(T);
    // After an overrun offset_ sits at the end, so this one test also stops every later read.
    if (kBytes > remaining()) {
      overrun(kBytes, letter);
      return 0;
    }
    using Bits = std::make_unsigned_t<T>;
    Bits bits = 0;
    // One load and one byte swap: the compiler does not merge byte-wise shifts.
    std::memcpy(&bits, body_.data() + offset_, kBytes);
    offset_ += kBytes;
    if constexpr (std::endian::native == std::endian::little) {
      if constexpr (kBytes == 2) bits = static_cast<Bits>(__builtin_bswap16(bits));
      if constexpr (kBytes == 4) bits = static_cast<Bits>(__builtin_bswap32(bits));
    }
    return static_cast<T>(bits);
  }
  // Out of line: the only place that builds a console line.
  void overrun(std::size_t bytes, char letter);
  void poison(std::string_view why);
  void negativeCount(std::int16_t count);

  int messageId_;
  std::span<const std::uint8_t> body_;
  std::size_t offset_ = 0;
  bool poisoned_ = false;
  bool quiet_ = false;
};

}  // namespace platform
