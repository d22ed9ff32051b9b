#pragma once
// Store receipts that the notify address has not acknowledged yet, kept in the
// settings store under "appstore_order_info" followed by the slot number. Slots
// 1 to 5 are the usual ones; when they are all taken a receipt goes to slot 6
// and on, so that no paid receipt is ever dropped for lack of room. A slot's
// text is the notify address, ":|", the receipt body, ":|" and the unix time
// of storing.

#include <optional>
#include <string>

namespace platform {
class SettingsStore;
}

namespace client::appstore {

struct PendingReceipt {
  std::string notifyUrl;
  std::string body;  // the form body posted to the notify address
  long long storedAt = 0;

  std::string text() const;
  // Nothing when `text` is not three parts with a numeric time.
  static std::optional<PendingReceipt> parse(const std::string& text);
  // The order id inside the body, for the console ("" when none).
  std::string orderId() const;
};

class PendingReceipts {
 public:
  static constexpr int kUsualSlots = 5;
  static constexpr int kMaxSlots = 1000;
  static constexpr long long kMaxAgeSeconds = 259200;

  explicit PendingReceipts(platform::SettingsStore& store) : store_(store) {}

  static std::string keyOf(int slot);
  // Writes `receipt` to the first free slot and flushes; the slot, or nothing when every slot is taken.
  std::optional<int> store(const PendingReceipt& receipt);
  // The slot's text ("" when free).
  std::string textAt(int slot) const;
  // Empties `slot` and flushes, but only while it still holds `text` (a receipt stored there since stays).
  bool clearIf(int slot, const std::string& text);
  // The highest slot number worth scanning: at least 5, or the highest taken slot.
  int lastSlot() const;

 private:
  platform::SettingsStore& store_;
};

}  // namespace client::appstore
