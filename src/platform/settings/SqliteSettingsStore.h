#pragma once
// The lasting settings store: an SQLite file in write-ahead-log mode. Each flush
// is one transaction appended to the log without waiting for the disk, so a
// crash leaves either the old or the new values; the log is put on disk by
// sync(), by the log's checkpoints and when the store closes.

#include <memory>
#include <string>

#include "platform/settings/MemorySettingsStore.h"

struct sqlite3;

namespace platform {

class SqliteSettingsStore final : public MemorySettingsStore {
 public:
  // Opens (or creates) the store file at `path`; nothing when it cannot be opened or read.
  // `vfs` names the SQLite file layer to use (tests); the default one when null.
  static std::unique_ptr<SqliteSettingsStore> open(const std::string& path, const char* vfs = nullptr);
  // The store file's name in the writable folder.
  static constexpr const char* kFileName = "settings.db";
  // Puts what is flushed on disk, then closes.
  ~SqliteSettingsStore() override;

  bool sync() override;

 protected:
  bool commit(const std::map<std::string, std::optional<SettingValue>, std::less<>>& changes) override;

 private:
  explicit SqliteSettingsStore(sqlite3* db) : db_(db) {}
  bool loadAll();
  bool execute(const char* sql);
  bool writeOne(const std::string& key, const std::optional<SettingValue>& value);

  sqlite3* db_;
  bool unsynced_ = false;  // a flush since the log was last put on disk
};

}  // namespace platform
