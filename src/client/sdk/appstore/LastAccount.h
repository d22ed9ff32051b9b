#pragma once
// The last account of the account panels in the settings store: the name in
// clear under "login_account_name", the password only sealed (AES-256-GCM with
// the installation's account key, hexadecimal) under "login_pass_word".

#include <optional>
#include <string>

#include "platform/crypto/SecureRandom.h"

namespace platform {
class SettingsStore;
}

namespace client::appstore {

class AccountKey;

struct StoredAccount {
  std::string name;
  std::string password;  // "" when it could not be opened
};

class LastAccount {
 public:
  static constexpr const char* kNameKey = "login_account_name";
  static constexpr const char* kPasswordKey = "login_pass_word";

  LastAccount(platform::SettingsStore& store, AccountKey& key, platform::SecureRandom& random)
      : store_(store), key_(key), random_(random) {}

  // Stores the name and the sealed password and flushes; without a key the password is not kept.
  void store(const std::string& name, const std::string& password);
  // The stored account; nothing when no name is stored.
  std::optional<StoredAccount> load() const;

 private:
  platform::SettingsStore& store_;
  AccountKey& key_;
  platform::SecureRandom& random_;
};

}  // namespace client::appstore
