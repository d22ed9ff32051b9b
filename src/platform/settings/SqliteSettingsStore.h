#pragma once
// The lasting settings store: an SQLite file in write-ahead-log mode; each
// flush is one transaction, so a crash leaves either the old or the new values.

#include <memory>
#include <string>

#include "platform/settings/MemorySettingsStore.h"

struct sqlite3;

namespace platform {

class SqliteSettingsStore final : public MemorySettingsStore {
 public:
  // Opens (or creates) the store file at `path`; nothing when it cannot be opened or read.
  static std::unique_ptr<SqliteSettingsStore> open(const std::string& path);
  // The store file's name in the writable folder.
  static constexpr const char* kFileName = "settings.db";
  ~SqliteSettingsStore() override;

 protected:
  bool commit(const std::map<std::string, std::optional<SettingValue>, std::less<>>& changes) override;

 private:
  explicit SqliteSettingsStore(sqlite3* db) : db_(db) {}
  bool loadAll();
  bool execute(const char* sql);
  bool writeOne(const std::string& key, const std::optional<SettingValue>& value);

  sqlite3* db_;
};

}  // namespace platform
