#pragma once
// Builds the body of one outgoing message, field by field, by format letters.
// A write that cannot be encoded (unknown letter, wrong count or kind of
// value, a number outside the letter's range, a text over 65535 bytes, a body
// over the frame limit) spoils the message: it prints one console line and the
// message is never sent.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/net/FieldValue.h"

namespace platform {

class MessageWriter {
 public:
  MessageWriter() = default;
  explicit MessageWriter(int messageId) { begin(messageId); }

  // Starts a new message with `messageId`, dropping what was written before.
  void begin(int messageId);
  // Appends one field per letter of `format`, taking the values in order; an
  // empty format writes nothing. False (and the message spoilt) on any mismatch.
  bool writeFmt(std::string_view format, std::span<const FieldValue> values);
  bool writeFmt(std::string_view format, std::initializer_list<FieldValue> values) {
    return writeFmt(format, std::span<const FieldValue>(values.begin(), values.size()));
  }
  // Appends a list: the count as 'h', then each row written with `elementFormat`.
  bool writeList(std::string_view elementFormat, std::span<const Fields> rows);

  int messageId() const { return messageId_; }
  // False once a write failed or before any begin.
  bool ok() const { return ok_; }
  const std::vector<std::uint8_t>& body() const { return body_; }
  // Spoils the message for a reason found outside the writer (one console line); returns false.
  bool spoil(std::string_view why);

 private:
  bool writeField(char letter, const FieldValue& value);

  int messageId_ = -1;
  bool ok_ = false;
  std::vector<std::uint8_t> body_;
};

}  // namespace platform
