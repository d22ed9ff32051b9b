/*
 * Supplies the sealing key from a file or from memory. The file variant tries its cached copy,
 * then the file, then makes a new key, which it caches only once written and synced. A failed
 * attempt caches nothing, so the next call tries again.
 */
#include "client/sdk/appstore/AccountKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/crypto/SealedBox.h"
#include "support/Console.h"

namespace client::appstore {

std::optional<std::string> FileAccountKey::read() const {
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  // The extra byte exposes an overlong file: with a 32-byte key, 33 bytes read means rejection.
  std::string bytes(platform::kSealKeyBytes + 1, '\0');
  ssize_t got = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (got != static_cast<ssize_t>(platform::kSealKeyBytes)) return std::nullopt;
  bytes.resize(platform::kSealKeyBytes);
  return bytes;
}

std::optional<std::string> FileAccountKey::key() {
  if (key_) return key_;
  if ((key_ = read())) return key_;
  std::optional<std::string> made = random_.bytes(platform::kSealKeyBytes);
  if (!made) return std::nullopt;
  // O_EXCL refuses an existing file, so one that read() rejected is never overwritten.
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    console::print("account key: cannot create the key file");
    return std::nullopt;
  }
  bool written = ::write(fd, made->data(), made->size()) == static_cast<ssize_t>(made->size());
  written = ::fsync(fd) == 0 && written;
  ::close(fd);
  // A partial file left behind would block every later creation.
  if (!written) {
    ::unlink(path_.c_str());
    console::print("account key: cannot write the key file");
    return std::nullopt;
  }
  key_ = made;
  return key_;
}

std::optional<std::string> SessionAccountKey::key() {
  if (!key_) key_ = random_.bytes(platform::kSealKeyBytes);
  return key_;
}

}  // namespace client::appstore
