// Any bytes as an answer of the publisher's account or order service and as a
// stored pending receipt: reading them never crashes, reads out of bounds or
// throws, and a success always carries a numeric, non-zero ret.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/sdk/appstore/PendingReceipts.h"
#include "client/sdk/appstore/PublisherAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  client::appstore::PublisherAnswer answer = client::appstore::PublisherAnswer::read(text);
  if (answer.kind == client::appstore::AnswerKind::Success) assert(answer.ret && *answer.ret != 0);
  (void)answer.contentText();
  (void)answer.logLine();
  if (auto receipt = client::appstore::PendingReceipt::parse(text)) {
    (void)receipt->orderId();
    assert(client::appstore::PendingReceipt::parse(receipt->text()).has_value());
  }
  return 0;
}
