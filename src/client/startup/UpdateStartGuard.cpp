/*
 * Keeps two sets of package versions in the settings store, each as one text of numbers separated
 * by blanks. A version enters the unconfirmed set through applying and leaves it through refused
 * or confirm; what takeUnconfirmed still finds there moves to the failed set. It therefore has to
 * run before this start's first applying, or that package would count as failed too.
 */
#include "client/startup/UpdateStartGuard.h"

#include <sstream>
#include <string>

#include "platform/settings/SettingsStore.h"

namespace client {

std::set<std::int64_t> UpdateStartGuard::read(const char* key) const {
  std::set<std::int64_t> versions;
  std::istringstream words(store_.getText(key));
  std::string word;
  while (words >> word) {
    std::size_t used = 0;
    try {
      long long version = std::stoll(word, &used);
      // "12abc" parses only 2 of its 5 characters and is dropped. A number too large for long long
      // throws out_of_range, which is also a logic_error.
      if (used == word.size()) versions.insert(version);
    } catch (const std::logic_error&) {
      // A word that is no version (the store was edited by hand) is skipped.
    }
  }
  return versions;
}

void UpdateStartGuard::write(const char* key, const std::set<std::int64_t>& versions) {
  std::string text;
  for (std::int64_t version : versions) text += (text.empty() ? "" : " ") + std::to_string(version);
  if (text.empty()) {
    store_.remove(key);
  } else {
    store_.setText(key, text);
  }
  // Flushed at once, because the note has to outlast a start that dies while applying the package.
  store_.flush();
}

std::set<std::int64_t> UpdateStartGuard::takeUnconfirmed() {
  std::set<std::int64_t> unconfirmed = read(kUnconfirmedKey);
  if (unconfirmed.empty()) return unconfirmed;
  std::set<std::int64_t> failed = read(kFailedKey);
  failed.insert(unconfirmed.begin(), unconfirmed.end());
  store_.remove(kUnconfirmedKey);
  write(kFailedKey, failed);
  return unconfirmed;
}

void UpdateStartGuard::applying(std::int64_t version) {
  std::set<std::int64_t> unconfirmed = read(kUnconfirmedKey);
  unconfirmed.insert(version);
  write(kUnconfirmedKey, unconfirmed);
}

void UpdateStartGuard::refused(std::int64_t version) {
  std::set<std::int64_t> unconfirmed = read(kUnconfirmedKey);
  if (unconfirmed.erase(version) > 0) write(kUnconfirmedKey, unconfirmed);
}

void UpdateStartGuard::confirm() {
  if (store_.has(kUnconfirmedKey)) write(kUnconfirmedKey, {});
}

bool UpdateStartGuard::hasFailed(std::int64_t version) const { return read(kFailedKey).contains(version); }

}  // namespace client
