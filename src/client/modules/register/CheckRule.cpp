/*
 * Checks the length, then every byte; characters outside ASCII fail because their UTF-8 bytes fall
 * in none of the accepted ranges.
 */
#include "client/modules/register/CheckRule.h"

namespace client {

bool passesAccountRule(std::string_view text, std::size_t minimum, std::size_t maximum) {
  if (text.size() < minimum || text.size() > maximum) return false;
  for (char c : text) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_') return false;
  }
  return true;
}

}  // namespace client
