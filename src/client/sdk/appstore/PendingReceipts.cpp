/*
 * Keeps paid purchases that still await confirmation in numbered slots of the settings store, one
 * text per slot. Each text joins address, body and time, and parse reverses text().
 */
#include "client/sdk/appstore/PendingReceipts.h"

#include <charconv>

#include "client/utils/StringUtils.h"
#include "platform/settings/SettingsStore.h"

namespace client::appstore {
namespace {

constexpr const char* kSeparator = ":|";
constexpr const char* kKeyStem = "appstore_order_info";

}  // namespace

std::string PendingReceipt::text() const {
  return notifyUrl + kSeparator + body + kSeparator + std::to_string(storedAt);
}

std::optional<PendingReceipt> PendingReceipt::parse(const std::string& text) {
  std::vector<std::string> parts = Split(text, kSeparator);
  // The body may be empty, the address and time may not. A separator inside the body would give
  // more than three parts, and the receipt is rejected.
  if (parts.size() != 3 || parts[0].empty() || parts[2].empty()) return std::nullopt;
  PendingReceipt receipt{parts[0], parts[1], 0};
  const std::string& time = parts[2];
  auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), receipt.storedAt);
  // The number must use up the whole part: `17x` stops at the x and is refused.
  if (error != std::errc() || end != time.data() + time.size()) return std::nullopt;
  return receipt;
}

std::string PendingReceipt::orderId() const {
  // The leading `&` lets the first field match too, and keeps a name that merely ends in
  // `order_id` from matching.
  std::string field = "&" + body;
  auto at = field.find("&order_id=");
  if (at == std::string::npos) return "";
  // Skips the 10 characters of `&order_id=`; `a=1&order_id=77&b=2` yields `77`.
  at += 10;
  auto end = field.find('&', at);
  return field.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

std::string PendingReceipts::keyOf(int slot) { return kKeyStem + std::to_string(slot); }

// Takes the lowest empty slot and never overwrites a filled one; with all slots full, nothing is
// stored and the caller gets no slot.
std::optional<int> PendingReceipts::store(const PendingReceipt& receipt) {
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    if (!textAt(slot).empty()) continue;
    store_.setText(keyOf(slot), receipt.text());
    // A paid purchase not yet confirmed must outlive a power cut, not only the process.
    store_.flush();
    store_.sync();
    return slot;
  }
  return std::nullopt;
}

std::string PendingReceipts::textAt(int slot) const { return store_.getText(keyOf(slot)); }

bool PendingReceipts::clearIf(int slot, const std::string& text) {
  // Compares before clearing, so a different receipt stored in the slot since the caller read it
  // is not lost.
  if (textAt(slot) != text) return false;
  store_.setText(keyOf(slot), "");
  store_.flush();
  return true;
}

// Scans to the end without stopping at an empty slot, because clearing can leave gaps. The result
// is never below kUsualSlots, even when all slots are empty.
int PendingReceipts::lastSlot() const {
  int last = kUsualSlots;
  for (int slot = kUsualSlots + 1; slot <= kMaxSlots; ++slot) {
    if (!textAt(slot).empty()) last = slot;
  }
  return last;
}

}  // namespace client::appstore
