/*
 * Reads or compares files with plain system calls, retrying reads that a signal interrupted. Both
 * functions take the size from fstat only as a shortcut and trust read() for where the file ends.
 */
#include "support/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace support {

std::optional<std::string> readWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // The buffer gets one byte more than the file's size: 100 bytes are read into 101, and the next
  // read finds the end without the buffer growing.
  std::string bytes;
  // The size is a hint: a file that grows or a pipe is read on to its end.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  // For a pipe or a failed fstat; the size must not be zero, since doubling zero would never make
  // room.
  if (bytes.empty()) bytes.resize(64 * 1024);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    ::close(fd);
    if (got < 0) return std::nullopt;
    bytes.resize(filled);
    return bytes;
  }
}

std::optional<bool> fileHolds(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // A regular file of another length is answered without reading it.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) != bytes.size()) {
    ::close(fd);
    return false;
  }
  char piece[32 * 1024];
  std::size_t compared = 0;
  for (;;) {
    const ssize_t got = ::read(fd, piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      if (got < 0) return std::nullopt;
      return compared == bytes.size();
    }
    const auto size = static_cast<std::size_t>(got);
    // compared never passes bytes.size(), so the subtraction cannot wrap, and testing the length
    // first keeps memcmp inside bytes.
    if (bytes.size() - compared < size || std::memcmp(piece, bytes.data() + compared, size) != 0) {
      ::close(fd);
      return false;
    }
    compared += size;
  }
}

}  // namespace support
