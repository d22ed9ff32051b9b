/*
 * Fills a string with random bytes from the kernel, asking again until the whole count is there.
 */
#include "platform/crypto/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>

namespace platform {

std::optional<std::string> SystemSecureRandom::bytes(std::size_t count) {
  std::string out(count, '\0');
  std::size_t filled = 0;
  while (filled < count) {
    // getrandom may return fewer bytes than asked, or be interrupted by a signal before giving
    // any; the loop goes on from `filled` in both cases.
    const ssize_t got = getrandom(out.data() + filled, count - filled, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    filled += static_cast<std::size_t>(got);
  }
  return out;
}

}  // namespace platform
