#pragma once
// The files of this machine, with the writable folder chosen at start.

#include <functional>

#include "platform/files/FileUtils.h"

namespace platform {

class LocalFileUtils final : public FileUtils {
 public:
  // `writable` is the writable folder (created when missing).
  explicit LocalFileUtils(std::string writable);
  ~LocalFileUtils() override;  // waits for the syncs still to run
  LocalFileUtils(const LocalFileUtils&) = delete;
  LocalFileUtils& operator=(const LocalFileUtils&) = delete;

  std::string writablePath() const override;
  bool fileExists(const std::string& path) const override;
  bool directoryExists(const std::string& path) const override;
  bool createDirectory(const std::string& path) override;
  bool removeDirectory(const std::string& path) override;
  std::optional<std::string> readFile(const std::string& path) const override;
  bool writeFile(const std::string& path, std::string_view content) override;
  // Synced on the process's worker (platform/tasks/ProcessWorker.h), in the order written.
  bool writeFileSyncedLater(const std::string& path, std::string_view content) override;

 private:
  std::string writable_;
  bool syncsPosted_ = false;
};

// Reads one environment variable; nothing when unset. Injected so tests choose the environment.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment processEnvironment();

// The writable folder of the desktop: `chosen` when not empty (a setting or flag), else
// $XDG_DATA_HOME/<app>/, else $HOME/.local/share/<app>/, else a folder under the temporary folder.
std::string desktopWritablePath(const std::string& app, const std::string& chosen, const Environment& env);

// Writes `content` to `path` through a temporary file beside it and a rename; the
// temporary file is synced to disk first unless `syncFirst` is false.
bool writeFileAtomically(const std::string& path, std::string_view content, bool syncFirst = true);

}  // namespace platform
