#pragma once
// Posts the pending store receipts again (`mendOrder`), one at a time. A step
// counter n starts at 1 and every scan starts at slot n: a receipt older than
// three days is dropped (logged with its order id), any other is posted; after
// each drop or answer n grows by 1 and a new scan starts at n, so a receipt
// that is not acknowledged is posted again while its slot is at least n. A
// post without an answer ends the run.

#include <memory>
#include <string>

#include "support/Console.h"

namespace client::appstore {

struct AppStoreEnv;
class PendingReceipts;

class ReceiptMender {
 public:
  static constexpr int kTimeoutMs = 5000;

  ReceiptMender(AppStoreEnv& env, PendingReceipts& receipts) : env_(env), receipts_(receipts) {}

  void mendOrder();

 private:
  struct Run {
    int n = 1;
    int last = 5;
  };
  void scan(const std::shared_ptr<Run>& run, int start);
  void next(const std::shared_ptr<Run>& run);
  void post(const std::shared_ptr<Run>& run, int slot, const std::string& text);

  AppStoreEnv& env_;
  PendingReceipts& receipts_;
  console::OncePerCause unreadable_;
};

}  // namespace client::appstore
