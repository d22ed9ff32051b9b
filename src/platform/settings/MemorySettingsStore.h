#pragma once
// Settings kept in memory: the base of the lasting store, and the store of tests.

#include <functional>
#include <map>
#include <set>

#include "platform/settings/SettingValue.h"
#include "platform/settings/SettingsStore.h"

namespace platform {

class MemorySettingsStore : public SettingsStore {
 public:
  bool getBool(std::string_view key, bool fallback = false) const override;
  std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const override;
  double getFloat(std::string_view key, double fallback = 0.0) const override;
  std::string getText(std::string_view key, std::string_view fallback = {}) const override;
  bool has(std::string_view key) const override;

  void setBool(std::string_view key, bool value) override;
  void setInt(std::string_view key, std::int64_t value) override;
  void setFloat(std::string_view key, double value) override;
  void setText(std::string_view key, std::string_view value) override;
  void remove(std::string_view key) override;

  // Here a flush only counts and clears the pending changes.
  bool flush() override;
  // Here a sync only counts.
  bool sync() override;
  int syncCount() const { return syncs_; }

  int flushCount() const { return flushes_; }
  // Keys changed (set or removed) since the last successful flush.
  const std::set<std::string, std::less<>>& unflushed() const { return dirty_; }

 protected:
  const SettingValue* find(std::string_view key) const;
  void put(std::string_view key, SettingValue value);
  // Gives the lasting store the values to write; true when written.
  virtual bool commit(const std::map<std::string, std::optional<SettingValue>, std::less<>>& changes);
  void load(std::string key, SettingValue value);
  // Puts `key` back among the changes the next flush writes (a write that failed later).
  void markUnflushed(std::string_view key) { dirty_.emplace(key); }

 private:
  std::map<std::string, SettingValue, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;
  int flushes_ = 0;
  int syncs_ = 0;
};

}  // namespace platform
