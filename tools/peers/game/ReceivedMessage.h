#pragma once
// One message as the scripted game server received it, and a helper to build
// the messages it sends.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/net/FieldValue.h"
#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"

namespace peers {

struct ReceivedMessage {
  int connection = 0;  // the server's number for the connection, from 1
  int messageId = 0;
  std::vector<std::uint8_t> body;

  // A reader over the body from its first byte.
  platform::MessageReader reader() const { return platform::MessageReader(messageId, body); }
  // The fields read from the start by `format`.
  platform::Fields fields(std::string_view format) const { return reader().readFmt(format); }
};

// A message of `messageId` with the fields `values` written by `format`.
inline platform::MessageWriter makeMessage(int messageId, std::string_view format = {},
                                           std::initializer_list<platform::FieldValue> values = {}) {
  platform::MessageWriter writer(messageId);
  writer.writeFmt(format, values);
  return writer;
}

}  // namespace peers
