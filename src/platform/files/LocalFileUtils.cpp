/*
 * Keeps the client's files on a POSIX file system: it picks the writable folder, answers questions
 * about paths and replaces files through a temporary sibling and a rename. Both write methods go
 * through writeFileAtomically; the later-synced one skips the fsync there and posts it to the
 * process's worker once the rename is done. The destructor drains that worker if this object
 * posted anything.
 */
#include "platform/files/LocalFileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/tasks/ProcessWorker.h"
#include "support/WholeFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// Opens the path anew because fsync needs a descriptor and the writer has closed its own. A path
// that is gone by then is skipped silently.
void syncToDisk(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Environment processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // A variable set to empty text counts as unset, so an empty HOME falls through to the
    // temporary folder.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
  };
}

std::string desktopWritablePath(const std::string& app, const std::string& chosen, const Environment& env) {
  if (!chosen.empty()) return withSlash(chosen);
  // A relative value is passed over in favour of HOME. With app "game", "/data" gives
  // "/data/game/".
  if (auto data = env("XDG_DATA_HOME"); data && fs::path(*data).is_absolute()) {
    return withSlash(*data) + app + "/";
  }
  if (auto home = env("HOME")) return withSlash(*home) + ".local/share/" + app + "/";
  return withSlash(fs::temp_directory_path().string()) + app + "/";
}

bool writeFileAtomically(const std::string& path, std::string_view content, bool syncFirst) {
  std::random_device seed;
  std::string temporary = path + ".tmp-" + std::to_string(seed());
  // O_EXCL refuses a name already in use, so no other file is overwritten. The temporary file sits
  // beside the target because a rename cannot cross file systems.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* data = content.data();
  std::size_t left = content.size();
  bool ok = true;
  while (left > 0) {
    // One call may take only part of the data: if 4 of 10 bytes are written, the next round offers
    // the other 6.
    ssize_t written = ::write(fd, data, left);
    if (written <= 0) {
      ok = false;
      break;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // Synced before the rename, so the final name does not reach the disk ahead of its content.
  ok = ok && (!syncFirst || ::fsync(fd) == 0);
  // close stands first so that the descriptor is released even when writing failed.
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

LocalFileUtils::LocalFileUtils(std::string writable) : writable_(withSlash(std::move(writable))) {
  std::error_code ignored;
  fs::create_directories(writable_, ignored);
}

std::string LocalFileUtils::writablePath() const { return writable_; }

bool LocalFileUtils::fileExists(const std::string& path) const {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool LocalFileUtils::directoryExists(const std::string& path) const {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool LocalFileUtils::createDirectory(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories returns false for a folder that already existed, so the result is asked of
  // the file system instead.
  return fs::is_directory(path, error);
}

bool LocalFileUtils::removeDirectory(const std::string& path) {
  std::error_code error;
  // symlink_status looks at the link itself, so a link to a folder is left alone and gives false,
  // while a missing path gives true.
  if (!fs::is_directory(fs::symlink_status(path, error))) return !fs::exists(fs::symlink_status(path, error));
  fs::remove_all(path, error);
  return !error && !fs::exists(fs::symlink_status(path, error));
}

std::optional<std::string> LocalFileUtils::readFile(const std::string& path) const {
  return support::readWholeFile(path);
}

bool LocalFileUtils::writeFile(const std::string& path, std::string_view content) {
  return writeFileAtomically(path, content);
}

bool LocalFileUtils::writeFileSyncedLater(const std::string& path, std::string_view content) {
  if (!writeFileAtomically(path, content, false)) return false;
  // Not a thread of its own: one started while curl loads would wait for the loader.
  postToProcessWorker([path] {
    syncToDisk(path, O_RDONLY);
    syncToDisk(fs::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY);  // the rename
  });
  syncsPosted_ = true;
  return true;
}

LocalFileUtils::~LocalFileUtils() {
  if (syncsPosted_) drainProcessWorker();
}

}  // namespace platform
