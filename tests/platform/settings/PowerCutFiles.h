#pragma once
// An SQLite file layer for tests of what outlives a power cut. It runs over the
// default layer and keeps, beside each file, a copy of the file as it stood at
// its last sync ("<name>.synced"); a file that was already there when opened
// counts as synced as it stands. cutPower(folder) then puts every file of the
// folder back to its copy and removes a file that was never synced, as a machine
// that lost everything it had not put on disk.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace platform_test {

class PowerCutFiles {
 public:
  // The layer's name for sqlite3_open_v2 (registered on first use).
  static const char* name() {
    static const char* registered = install();
    return registered;
  }

  // Every file of `folder` back as it was at its last sync; the copies are removed.
  static void cutPower(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const fs::path file = entry.path();
      if (isCopy(file.string())) continue;
      const fs::path copy = file.string() + kCopyEnd;
      if (fs::exists(copy)) {
        fs::copy_file(copy, file, fs::copy_options::overwrite_existing);
      } else {
        fs::remove(file);
      }
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (isCopy(entry.path().string())) fs::remove(entry.path());
    }
  }

 private:
  static constexpr const char* kCopyEnd = ".synced";

  // One open file: ours first, the default layer's right behind it.
  struct File {
    sqlite3_file base;
    std::string* path;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static bool isCopy(const std::string& path) {
    const std::string_view end = kCopyEnd;
    return path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
  }
  static sqlite3_vfs*& realLayer() {
    static sqlite3_vfs* real = nullptr;
    return real;
  }
  static void keepCopy(const std::string& path) {
    std::filesystem::copy_file(path, path + kCopyEnd, std::filesystem::copy_options::overwrite_existing);
  }
  static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

  static const sqlite3_io_methods& methods() {
    static const sqlite3_io_methods io = [] {
      sqlite3_io_methods m{};
      m.iVersion = 2;  // no memory mapping: every write goes through xWrite
      m.xClose = [](sqlite3_file* f) {
        int rc = of(f).real()->pMethods->xClose(of(f).real());
        delete of(f).path;
        return rc;
      };
      m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
        return of(f).real()->pMethods->xRead(of(f).real(), b, n, at);
      };
      m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        return of(f).real()->pMethods->xWrite(of(f).real(), b, n, at);
      };
      m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        return of(f).real()->pMethods->xTruncate(of(f).real(), size);
      };
      m.xSync = [](sqlite3_file* f, int flags) {
        int rc = of(f).real()->pMethods->xSync(of(f).real(), flags);
        if (rc == SQLITE_OK && of(f).path != nullptr) keepCopy(*of(f).path);
        return rc;
      };
      m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        return of(f).real()->pMethods->xFileSize(of(f).real(), size);
      };
      m.xLock = [](sqlite3_file* f, int level) { return of(f).real()->pMethods->xLock(of(f).real(), level); };
      m.xUnlock = [](sqlite3_file* f, int level) {
        return of(f).real()->pMethods->xUnlock(of(f).real(), level);
      };
      m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return of(f).real()->pMethods->xCheckReservedLock(of(f).real(), out);
      };
      m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return of(f).real()->pMethods->xFileControl(of(f).real(), op, arg);
      };
      m.xSectorSize = [](sqlite3_file* f) { return of(f).real()->pMethods->xSectorSize(of(f).real()); };
      m.xDeviceCharacteristics = [](sqlite3_file* f) {
        return of(f).real()->pMethods->xDeviceCharacteristics(of(f).real());
      };
      m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return of(f).real()->pMethods->xShmMap(of(f).real(), region, size, extend, out);
      };
      m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return of(f).real()->pMethods->xShmLock(of(f).real(), offset, n, flags);
      };
      m.xShmBarrier = [](sqlite3_file* f) { of(f).real()->pMethods->xShmBarrier(of(f).real()); };
      m.xShmUnmap = [](sqlite3_file* f, int remove) {
        return of(f).real()->pMethods->xShmUnmap(of(f).real(), remove);
      };
      return m;
    }();
    return io;
  }

  static const char* install() {
    static sqlite3_vfs layer;
    realLayer() = sqlite3_vfs_find(nullptr);
    layer = *realLayer();
    layer.pNext = nullptr;
    layer.zName = "power_cut_files";
    layer.szOsFile = static_cast<int>(sizeof(File)) + realLayer()->szOsFile;
    layer.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
      File& file = of(f);
      file.base.pMethods = nullptr;
      const bool named = name != nullptr;
      const bool existed = named && std::filesystem::exists(name);
      int rc = realLayer()->xOpen(realLayer(), name, file.real(), flags, outFlags);
      if (rc != SQLITE_OK) return rc;
      file.path = named ? new std::string(name) : nullptr;
      if (existed && !std::filesystem::exists(std::string(name) + kCopyEnd)) keepCopy(name);
      file.base.pMethods = &methods();
      return SQLITE_OK;
    };
    layer.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
      std::error_code ignored;
      std::filesystem::remove(std::string(name) + kCopyEnd, ignored);
      return realLayer()->xDelete(realLayer(), name, syncDir);
    };
    sqlite3_vfs_register(&layer, 0);
    return layer.zName;
  }
};

}  // namespace platform_test
