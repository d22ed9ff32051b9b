#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

namespace platform {

std::optional<std::string> SystemSecureRandom::bytes(std::size_t count) {
  std::string out(count, '\0');
  if (count == 0) return out;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
    return std::nullopt;
  }
  return out;
}

}  // namespace platform
