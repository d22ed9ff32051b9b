#pragma once
// Keeps a package that breaks the start from being applied at every start.
// Before a package is unpacked its version is noted as unconfirmed; the note
// is cleared when the start hands over to the game. A start that finds the
// note left behind (the previous start ended after applying a package and
// before the hand-over) notes those packages as failed: they are never
// applied again.

#include <cstdint>
#include <set>

namespace platform {
class SettingsStore;
}

namespace client {

class UpdateStartGuard {
 public:
  explicit UpdateStartGuard(platform::SettingsStore& store) : store_(store) {}

  // The packages that the previous start applied without handing over, now
  // noted failed (empty after a sound start).
  std::set<std::int64_t> takeUnconfirmed();
  // Notes `version` as applied by this start, before it is unpacked.
  void applying(std::int64_t version);
  // The package of `version` was refused before anything was written.
  void refused(std::int64_t version);
  // The start reached the hand-over: what it applied is kept.
  void confirm();
  // True when a start broke after applying the package of `version`.
  bool hasFailed(std::int64_t version) const;

  static constexpr const char* kUnconfirmedKey = "update_unconfirmed";
  static constexpr const char* kFailedKey = "update_failed";

 private:
  std::set<std::int64_t> read(const char* key) const;
  void write(const char* key, const std::set<std::int64_t>& versions);

  platform::SettingsStore& store_;
};

}  // namespace client
