/*
 * Answers reads from a map in memory and notes changed keys in a set beside it. The setters go
 * through put, which updates both, while load fills the map alone. flush pairs each noted key with
 * its current value and passes the batch to commit, which a derived class can override to store
 * it.
 */
#include "platform/settings/MemorySettingsStore.h"

#include <cmath>

namespace platform {

const SettingValue* MemorySettingsStore::find(std::string_view key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

// The kind counts in the comparison: integer 1 put over a stored true is a change, though both
// read as 1.
void MemorySettingsStore::put(std::string_view key, SettingValue value) {
  // Setting the value a key already holds changes nothing, so no write waits for the
  // next flush (every start sets the same versions again).
  if (const SettingValue* held = find(key); held != nullptr && *held == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  dirty_.emplace(key);
}

// Leaves dirty_ alone, so a loaded value is not written back by the next flush.
void MemorySettingsStore::load(std::string key, SettingValue value) {
  values_.insert_or_assign(std::move(key), std::move(value));
}

bool MemorySettingsStore::getBool(std::string_view key, bool fallback) const {
  const SettingValue* value = find(key);
  if (value == nullptr) return fallback;
  auto number = settingNumber(*value);
  return number ? *number != 0.0 : fallback;
}

std::int64_t MemorySettingsStore::getInt(std::string_view key, std::int64_t fallback) const {
  const SettingValue* value = find(key);
  if (value == nullptr) return fallback;
  // Integers skip the trip through double, which would round large ones: 2^53 + 1 would come back
  // as 2^53.
  if (const auto* i = std::get_if<std::int64_t>(value)) return *i;
  auto number = settingNumber(*value);
  // The bound stays under 2^63 (about 9.22e18), beyond which the cast is undefined: 1e19 gives the
  // fallback, 3.9 gives 3 and -3.9 gives -3.
  if (!number || !std::isfinite(*number) || std::fabs(*number) > 9.2e18) return fallback;
  return static_cast<std::int64_t>(*number);
}

double MemorySettingsStore::getFloat(std::string_view key, double fallback) const {
  const SettingValue* value = find(key);
  if (value == nullptr) return fallback;
  return settingNumber(*value).value_or(fallback);
}

std::string MemorySettingsStore::getText(std::string_view key, std::string_view fallback) const {
  const SettingValue* value = find(key);
  if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
  return std::string(fallback);
}

bool MemorySettingsStore::has(std::string_view key) const { return find(key) != nullptr; }

void MemorySettingsStore::setBool(std::string_view key, bool value) { put(key, value); }
void MemorySettingsStore::setInt(std::string_view key, std::int64_t value) { put(key, value); }
void MemorySettingsStore::setFloat(std::string_view key, double value) { put(key, value); }
void MemorySettingsStore::setText(std::string_view key, std::string_view value) {
  put(key, std::string(value));
}

void MemorySettingsStore::remove(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  dirty_.emplace(key);
}

bool MemorySettingsStore::commit(const std::map<std::string, std::optional<SettingValue>, std::less<>>&) {
  return true;
}

bool MemorySettingsStore::flush() {
  std::map<std::string, std::optional<SettingValue>, std::less<>> changes;
  for (const auto& key : dirty_) {
    const SettingValue* value = find(key);
    // A noted key with no value was removed; the empty optional passes that on to commit.
    changes.emplace(key, value ? std::optional<SettingValue>(*value) : std::nullopt);
  }
  // On failure dirty_ keeps its keys for another try; with no changes commit is skipped, yet the
  // flush still counts.
  if (!changes.empty() && !commit(changes)) return false;
  dirty_.clear();
  ++flushes_;
  return true;
}

bool MemorySettingsStore::sync() {
  ++syncs_;
  return true;
}

}  // namespace platform
