/*
 * Encodes outgoing fields into body_, checking each value against its letter before its bytes go
 * in. Writes need ok_, which begin sets for a valid id and spoil clears. Bytes written before a
 * failure stay in body_ until the next begin drops them, so ok() must be checked before the body
 * is used.
 */
#include "platform/net/MessageWriter.h"

#include <string>

#include "platform/net/WireFormat.h"
#include "support/Console.h"

namespace platform {
namespace {

bool fitsWidth(std::int64_t value, std::size_t bytes) {
  // A value fits when it is in the signed or the unsigned range of the width:
  // both have the same bit pattern on the wire.
  const std::int64_t low = -(std::int64_t{1} << (bytes * 8 - 1));
  // For one byte the range is -128 to 255, so 200 is accepted for 'c' and reads back as -56.
  const std::int64_t high = (std::int64_t{1} << (bytes * 8)) - 1;
  return value >= low && value <= high;
}

}  // namespace

void MessageWriter::begin(int messageId) {
  messageId_ = messageId;
  body_.clear();
  ok_ = messageId >= 0 && messageId <= wire::kMaxMessageId;
  if (!ok_) console::print("message " + std::to_string(messageId) + ": not a message id");
}

bool MessageWriter::writeFmt(std::string_view format, std::span<const FieldValue> values) {
  if (!ok_) return false;
  if (format.size() != values.size()) {
    return spoil(std::to_string(format.size()) + " letters in \"" + std::string(format) + "\" for " +
                 std::to_string(values.size()) + " values");
  }
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (!writeField(format[i], values[i])) return false;
  }
  // Measured on the whole body, since several writes that are each small can exceed the limit
  // together.
  if (body_.size() > wire::kMaxBodyBytes)
    return spoil("body over " + std::to_string(wire::kMaxBodyBytes) + " bytes");
  return true;
}

bool MessageWriter::writeList(std::string_view elementFormat, std::span<const Fields> rows) {
  if (!ok_) return false;
  // Needs its own check: 40000 rows would fit the width of 'h' but read back as the negative count
  // -25536.
  if (rows.size() > 0x7FFF) return spoil("list of " + std::to_string(rows.size()) + " rows");
  if (!writeFmt("h", {static_cast<std::int64_t>(rows.size())})) return false;
  for (const Fields& row : rows) {
    if (!writeFmt(elementFormat, row)) return false;
  }
  return true;
}

bool MessageWriter::writeField(char letter, const FieldValue& value) {
  const std::optional<wire::FieldLetter> kind = wire::fieldLetter(letter);
  if (!kind) return spoil(std::string("unknown field letter '") + letter + "'");
  if (kind->isText) {
    if (!value.isText()) return spoil("a number for 's'");
    const std::string& text = value.asText();
    if (text.size() > wire::kMaxTextBytes) return spoil("text of " + std::to_string(text.size()) + " bytes");
    // The prefix counts bytes, not characters; the size check above keeps the 16-bit cast from
    // cutting it.
    wire::putU16(body_, static_cast<std::uint16_t>(text.size()));
    body_.insert(body_.end(), text.begin(), text.end());
    return true;
  }
  if (value.isText()) return spoil(std::string("a text for '") + letter + "'");
  const std::int64_t number = value.asInt();
  if (!fitsWidth(number, kind->bytes)) {
    return spoil(std::to_string(number) + " does not fit '" + letter + "'");
  }
  const auto bits = static_cast<std::uint64_t>(number);
  // Highest byte first: for two bytes the shifts are 8 then 0, so 258 goes out as 1, 2.
  for (std::size_t shift = kind->bytes; shift-- > 0;)
    body_.push_back(static_cast<std::uint8_t>(bits >> (shift * 8)));
  return true;
}

bool MessageWriter::spoil(std::string_view why) {
  ok_ = false;
  console::print("message " + std::to_string(messageId_) + " cannot be built: " + std::string(why));
  return false;
}

}  // namespace platform
