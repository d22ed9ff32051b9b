#include "platform/settings/SqliteSettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>

#include "platform/tasks/ProcessWorker.h"
#include "support/Console.h"

namespace platform {

namespace {

// Finalizes a statement when it goes out of scope.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
  ~Statement() { sqlite3_finalize(handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

bool syncPath(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  return (::close(fd) == 0) && synced;
}

// A new store file is made whole under a passing name with no sync per step, synced once
// and moved into place, never over a file already there: a crash leaves no store or a whole
// one, and a first start syncs twice instead of once for every step of making it.
void createStoreFile(const std::string& path, const char* vfs) {
  const std::string temporary = path + ".new-" + std::to_string(std::random_device{}());
  sqlite3* db = nullptr;
  bool made =
      sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs) == SQLITE_OK;
  // No other connection opens the passing file: it needs no shared-memory index.
  for (const char* sql :
       {"PRAGMA synchronous=OFF", "PRAGMA locking_mode=EXCLUSIVE", "PRAGMA journal_mode=WAL", kCreateTable})
    made = made && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  made = (sqlite3_close(db) == SQLITE_OK) && made;  // the last connection folds its log into the file
  made = made && syncPath(temporary, O_RDONLY);
  made = made && renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
  if (made) {
    syncPath(std::filesystem::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY);
    return;
  }
  for (const char* end : {"", "-wal", "-shm", "-journal"}) ::unlink((temporary + end).c_str());
}

// Opens the store file at `path` with the settings every connection uses; null when it
// cannot be opened or set up.
sqlite3* openStoreFile(const std::string& path, const char* vfs) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      vfs) != SQLITE_OK) {
    console::print("settings: cannot open " + path);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  // Closing syncs the log and leaves it as it is: the next open reads it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // A commit writes the log without syncing it (the usual setting with a log): a crash
  // keeps every commit whole or leaves it out; the disk holds them once the log is synced.
  bool ready = true;
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable})
    ready = ready && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ready) {
    console::print("settings: cannot read " + path);
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// A folder the store file can be made in.
bool writableFolderOf(const std::string& path) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

struct SqliteSettingsStore::Worker {
  std::mutex mutex;
  std::condition_variable idle;
  int jobs = 0;         // handed to the process's worker and not yet run
  bool failed = false;  // the file could not be made: the values last for this run only
  bool told = false;    // the failure was told on the console
  std::set<std::string, std::less<>> unwritten;  // keys a write on the worker could not store
};

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const std::string& path, const char* vfs) {
  std::error_code error;
  if (!std::filesystem::exists(path, error) && !error) {
    if (!writableFolderOf(path)) {
      console::print("settings: cannot open " + path);
      return nullptr;
    }
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(nullptr, path));
    store->startMaking(vfs ? std::optional<std::string>(vfs) : std::nullopt);
    return store;
  }
  sqlite3* db = openStoreFile(path, vfs);
  if (db == nullptr) return nullptr;
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, path));
  if (!store->loadAll()) {
    console::print("settings: cannot read " + path);
    return nullptr;
  }
  return store;
}

void SqliteSettingsStore::startMaking(std::optional<std::string> vfs) {
  worker_ = std::make_shared<Worker>();
  worker_->jobs = 1;
  postToProcessWorker([this, shared = worker_, vfs = std::move(vfs)] {
    const char* layer = vfs ? vfs->c_str() : nullptr;
    createStoreFile(path_, layer);  // when another start made it meanwhile, that one is opened
    sqlite3* db = openStoreFile(path_, layer);
    std::lock_guard lock(shared->mutex);
    db_ = db;
    shared->failed = db == nullptr;
    --shared->jobs;
    shared->idle.notify_all();
  });
}

bool SqliteSettingsStore::awaitWorker() {
  if (!worker_) return true;
  std::unique_lock lock(worker_->mutex);
  worker_->idle.wait(lock, [this] { return worker_->jobs == 0; });
  if (worker_->failed) tellFailure();
  return !worker_->failed;
}

void SqliteSettingsStore::tellFailure() {
  if (worker_->told) return;
  worker_->told = true;
  console::print("settings: the store could not be made at " + path_ + "; settings last for this run only");
}

SqliteSettingsStore::~SqliteSettingsStore() {
  if (!awaitWorker()) return;
  if (!sync()) console::print("settings: the settings could not be put on disk");
  sqlite3_close(db_);
}

bool SqliteSettingsStore::flush() {
  if (worker_) {
    std::lock_guard lock(worker_->mutex);
    for (const auto& key : worker_->unwritten) markUnflushed(key);
    worker_->unwritten.clear();
  }
  return MemorySettingsStore::flush();
}

bool SqliteSettingsStore::sync() {
  if (!awaitWorker()) return false;
  if (!unsynced_) return true;
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || log == nullptr ||
      log->pMethods == nullptr)
    return false;
  if (log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) != SQLITE_OK) return false;
  unsynced_ = false;
  return true;
}

bool SqliteSettingsStore::execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteSettingsStore::loadAll() {
  Statement select(db_, "SELECT key, kind, value FROM settings");
  if (select.handle == nullptr) return false;
  int step;
  while ((step = sqlite3_step(select.handle)) == SQLITE_ROW) {
    const auto* keyText = sqlite3_column_text(select.handle, 0);
    if (keyText == nullptr) continue;
    std::string key(reinterpret_cast<const char*>(keyText),
                    static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 0)));
    switch (sqlite3_column_int(select.handle, 1)) {
      case 0:
        load(std::move(key), sqlite3_column_int64(select.handle, 2) != 0);
        break;
      case 1:
        load(std::move(key), static_cast<std::int64_t>(sqlite3_column_int64(select.handle, 2)));
        break;
      case 2:
        load(std::move(key), sqlite3_column_double(select.handle, 2));
        break;
      case 3: {
        const auto* text = sqlite3_column_text(select.handle, 2);
        std::string value =
            text ? std::string(reinterpret_cast<const char*>(text),
                               static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 2)))
                 : std::string();
        load(std::move(key), std::move(value));
        break;
      }
      default:
        break;  // a kind this build does not know is left alone
    }
  }
  return step == SQLITE_DONE;
}

bool SqliteSettingsStore::writeOne(const std::string& key, const std::optional<SettingValue>& value) {
  if (!value) {
    Statement erase(db_, "DELETE FROM settings WHERE key = ?1");
    if (erase.handle == nullptr) return false;
    sqlite3_bind_text(erase.handle, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(erase.handle) == SQLITE_DONE;
  }
  Statement upsert(db_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
  if (upsert.handle == nullptr) return false;
  sqlite3_bind_text(upsert.handle, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert.handle, 2, static_cast<int>(value->index()));
  if (const bool* b = std::get_if<bool>(&*value)) {
    sqlite3_bind_int64(upsert.handle, 3, *b ? 1 : 0);
  } else if (const std::int64_t* i = std::get_if<std::int64_t>(&*value)) {
    sqlite3_bind_int64(upsert.handle, 3, *i);
  } else if (const double* d = std::get_if<double>(&*value)) {
    sqlite3_bind_double(upsert.handle, 3, *d);
  } else {
    const auto& text = std::get<std::string>(*value);
    sqlite3_bind_text(upsert.handle, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  return sqlite3_step(upsert.handle) == SQLITE_DONE;
}

bool SqliteSettingsStore::writeChanges(const Changes& changes) {
  if (!execute("BEGIN IMMEDIATE")) return false;
  for (const auto& [key, value] : changes) {
    if (!writeOne(key, value)) {
      execute("ROLLBACK");
      console::print("settings: flush failed, kept for the next flush");
      return false;
    }
  }
  if (!execute("COMMIT")) {
    execute("ROLLBACK");
    return false;
  }
  unsynced_ = true;
  return true;
}

bool SqliteSettingsStore::commit(const Changes& changes) {
  if (worker_) {
    std::unique_lock lock(worker_->mutex);
    if (worker_->jobs > 0) {
      // The file is still being made: the worker writes these after it, in order.
      ++worker_->jobs;
      postToProcessWorker([this, shared = worker_, changes] {
        bool written = db_ != nullptr && writeChanges(changes);
        std::lock_guard done(shared->mutex);
        if (!written && db_ != nullptr)
          for (const auto& change : changes) shared->unwritten.insert(change.first);
        --shared->jobs;
        shared->idle.notify_all();
      });
      return true;
    }
    if (worker_->failed) {
      tellFailure();
      return true;  // kept in memory, as the store of a run without a file
    }
  }
  return writeChanges(changes);
}

}  // namespace platform
