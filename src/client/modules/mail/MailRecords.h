#pragma once
// The mail list's head (19001): the count of the mails that follow, which is
// all the main screen needs; the mailbox reads the mails themselves.

#include <cstdint>

#include "platform/net/Record.h"

namespace client {

struct MailListHead {
  std::int16_t count = 0;
  template <class V>
  void visit(V& v) {
    v("count", count);
  }
};
PLATFORM_RECORD(MailListHead);

}  // namespace client
