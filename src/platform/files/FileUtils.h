#pragma once
// Files of the client: its writable folder and the few file operations the
// game needs. Paths are plain text; relative paths are the caller's business.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileUtils {
 public:
  virtual ~FileUtils() = default;

  // The client's writable folder, ending in '/'.
  virtual std::string writablePath() const = 0;
  virtual bool fileExists(const std::string& path) const = 0;
  virtual bool directoryExists(const std::string& path) const = 0;
  // Creates the folder and every missing parent; true when it exists afterwards.
  virtual bool createDirectory(const std::string& path) = 0;
  // Removes the folder with its content; true when it no longer exists.
  virtual bool removeDirectory(const std::string& path) = 0;
  // The whole file; nothing when it cannot be read.
  virtual std::optional<std::string> readFile(const std::string& path) const = 0;
  // Replaces the file as a whole (temporary file, then rename): a reader sees the
  // old content or the new one, never a mix. False when it could not be written.
  virtual bool writeFile(const std::string& path, std::string_view content) = 0;
  // As writeFile, but the content reaches the disk after the call returns, without the caller
  // waiting for it. A crash before then may lose the file or leave it empty or short: only for a
  // file whose reader checks it and can make it again.
  virtual bool writeFileSyncedLater(const std::string& path, std::string_view content) {
    return writeFile(path, content);
  }
};

}  // namespace platform
