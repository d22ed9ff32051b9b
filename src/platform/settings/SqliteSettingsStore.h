#pragma once
// The lasting settings store: an SQLite file in write-ahead-log mode. Each flush
// is one transaction appended to the log without waiting for the disk, so a
// crash leaves either the old or the new values; the log is put on disk by
// sync(), by the log's checkpoints and when the store closes.
//
// A first open finds no file: nothing is stored yet, so the store starts empty at
// once and the file is made on the process's worker (platform/tasks/ProcessWorker.h),
// off the caller's thread with its syncs. Flushes made before it is ready are
// written there in order once it is; until then a flushed change lives in memory
// only, so a process that dies in those first moments leaves no file or a whole
// one holding what was written, and its next start is a first start again.
// sync() and closing wait for the file and everything handed to the worker.

#include <memory>
#include <optional>
#include <string>

#include "platform/settings/MemorySettingsStore.h"

struct sqlite3;

namespace platform {

class SqliteSettingsStore final : public MemorySettingsStore {
 public:
  // Opens (or starts making) the store file at `path`; nothing when an existing file
  // cannot be opened or read, or when there is no writable folder to make it in.
  // `vfs` names the SQLite file layer to use (tests); the default one when null.
  static std::unique_ptr<SqliteSettingsStore> open(const std::string& path, const char* vfs = nullptr);
  // The store file's name in the writable folder.
  static constexpr const char* kFileName = "settings.db";
  // Waits for the worker's part, puts what is flushed on disk, then closes.
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool flush() override;
  bool sync() override;

 protected:
  bool commit(const std::map<std::string, std::optional<SettingValue>, std::less<>>& changes) override;

 private:
  struct Worker;  // what the caller and the process's worker share while the file is made
  using Changes = std::map<std::string, std::optional<SettingValue>, std::less<>>;

  SqliteSettingsStore(sqlite3* db, std::string path);
  void startMaking(std::optional<std::string> vfs);
  // Waits until the worker holds nothing of this store; false when the file could not be made.
  bool awaitWorker();
  void tellFailure();  // under the worker's lock
  bool loadAll();
  bool execute(const char* sql);
  bool writeOne(const std::string& key, const std::optional<SettingValue>& value);
  bool writeChanges(const Changes& changes);

  sqlite3* db_;
  std::string path_;
  std::shared_ptr<Worker> worker_;  // null when the file was there at open
  bool unsynced_ = false;           // a flush since the log was last put on disk
};

}  // namespace platform
