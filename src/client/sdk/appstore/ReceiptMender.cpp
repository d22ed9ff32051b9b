/*
 * Works through the stored receipts by chaining HTTP callbacks: scan picks a receipt, post sends
 * it, and the reply handler calls next, which scans again. The shared Run keeps the step counter
 * and the scan limit alive between replies.
 */
#include "client/sdk/appstore/ReceiptMender.h"

#include <chrono>

#include "client/ContextPlatform.h"
#include "client/sdk/appstore/AppStoreDefaults.h"
#include "client/sdk/appstore/AppStoreEnv.h"
#include "client/sdk/appstore/PendingReceipts.h"
#include "platform/http/HttpClient.h"
#include "support/Console.h"

namespace client::appstore {

void ReceiptMender::mendOrder() {
  auto run = std::make_shared<Run>();
  // The limit is read once, so a receipt put in a higher slot during the run waits for another
  // run.
  run->last = receipts_.lastSlot();
  scan(run, 1);
}

void ReceiptMender::next(const std::shared_ptr<Run>& run) {
  // n counts steps, not slots. With only slot 3 taken and never acknowledged, the scans from 1, 2
  // and 3 each post it, and the scan from 4 finds nothing.
  ++run->n;
  if (run->n <= run->last) scan(run, run->n);
}

void ReceiptMender::scan(const std::shared_ptr<Run>& run, int start) {
  for (int slot = start; slot <= run->last; ++slot) {
    std::string text = receipts_.textAt(slot);
    if (text.empty()) continue;
    std::optional<PendingReceipt> receipt = PendingReceipt::parse(text);
    if (!receipt) {
      unreadable_.print("mendOrder: unreadable receipt slot",
                        "mendOrder: slot " + std::to_string(slot) + " is unreadable; left as it is");
      continue;
    }
    // The comparison is strict: a receipt exactly 259200 seconds old is still posted.
    if (env_.unixNow() - receipt->storedAt > PendingReceipts::kMaxAgeSeconds) {
      receipts_.clearIf(slot, text);
      console::print("mendOrder: dropped the expired receipt of order " + receipt->orderId());
      ++run->n;
      // Once n has passed the last slot there is no restart, and this loop goes on through the
      // slots that remain.
      if (run->n <= run->last) {
        scan(run, run->n);
        return;
      }
      continue;
    }
    post(run, slot, text);
    return;
  }
}

void ReceiptMender::post(const std::shared_ptr<Run>& run, int slot, const std::string& text) {
  platform::HttpClient* http = httpOf(env_.ctx);
  if (http == nullptr) return;
  // scan has already parsed this same text successfully, which is why the result is used
  // unchecked; another caller would have to ensure that too.
  std::optional<PendingReceipt> receipt = PendingReceipt::parse(text);
  support::LifetimeGuard::Watch alive = env_.life.watch();
  std::string orderId = receipt->orderId();
  http->post(receipt->notifyUrl, receipt->body, std::chrono::milliseconds(kTimeoutMs),
             [this, alive, run, slot, text, orderId](platform::HttpBody answer) {
               if (!alive || !answer) return;
               bool acknowledged = *answer == kReceiptAcknowledged;
               console::print("mendOrder: receipt of order " + orderId +
                              (acknowledged ? " acknowledged" : " not acknowledged"));
               if (acknowledged) {
                 receipts_.clearIf(slot, text);
               } else {
                 env_.showMsg("充值失败，请联系GM");
               }
               next(run);
             });
}

}  // namespace client::appstore
