/*
 * Saves and restores the remembered account, turning the sealed password into hexadecimal text and
 * back. A password that cannot be decoded or opened costs only the password; the name is still
 * returned.
 */
#include "client/sdk/appstore/LastAccount.h"

#include "client/sdk/appstore/AccountKey.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SealedBox.h"
#include "platform/settings/SettingsStore.h"

namespace client::appstore {
namespace {

// Accepts lower-case digits only: `4a` becomes 4 * 16 + 10 = 74, while `4A` or an odd length gives
// nothing. Empty text gives empty bytes, which load tests for separately.
std::optional<std::string> fromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

// The sealed password is bound to its account name.
std::string contextOf(const std::string& name) { return std::string(LastAccount::kPasswordKey) + ":" + name; }

}  // namespace

void LastAccount::store(const std::string& name, const std::string& password) {
  store_.setText(kNameKey, name);
  std::optional<std::string> sealed;
  if (auto key = key_.key()) sealed = platform::sealAes256Gcm(*key, password, random_, contextOf(name));
  // Written even when sealing gave nothing, so the password of an earlier account does not stay
  // beside the new name.
  store_.setText(kPasswordKey, sealed ? platform::toHex(*sealed) : "");
  store_.flush();
}

std::optional<StoredAccount> LastAccount::load() const {
  std::string name = store_.getText(kNameKey);
  if (name.empty()) return std::nullopt;
  StoredAccount account{name, ""};
  auto sealed = fromHex(store_.getText(kPasswordKey));
  auto key = key_.key();
  if (sealed && key && !sealed->empty()) {
    // The context must match the one used for sealing; with another name beside the sealed text,
    // opening fails and the password is empty.
    account.password = platform::openAes256Gcm(*key, *sealed, contextOf(name)).value_or("");
  }
  return account;
}

}  // namespace client::appstore
