#pragma once
// The per-installation key that protects the remembered password: 32 random
// bytes in their own file, created readable and writable by the user only.

#include <optional>
#include <string>

#include "platform/crypto/SecureRandom.h"

namespace client::appstore {

class AccountKey {
 public:
  virtual ~AccountKey() = default;
  // The 32-byte key; nothing when it can be neither read nor made.
  virtual std::optional<std::string> key() = 0;
};

// The key in the file at `path`: read when it exists, made once (mode 0600) when it does not.
class FileAccountKey final : public AccountKey {
 public:
  FileAccountKey(std::string path, platform::SecureRandom& random)
      : path_(std::move(path)), random_(random) {}
  std::optional<std::string> key() override;

 private:
  std::optional<std::string> read() const;
  std::string path_;
  platform::SecureRandom& random_;
  std::optional<std::string> key_;
};

// A key that lives as long as the process (no file): what is sealed cannot be opened after a restart.
class SessionAccountKey final : public AccountKey {
 public:
  explicit SessionAccountKey(platform::SecureRandom& random) : random_(random) {}
  std::optional<std::string> key() override;

 private:
  platform::SecureRandom& random_;
  std::optional<std::string> key_;
};

}  // namespace client::appstore
