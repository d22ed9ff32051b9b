/*
 * Maps regular files read-only and unmaps them when their owner goes. Moves hand the mapping over
 * and leave the source empty, so it is released once; shared() keeps weak references by path, so
 * that holders alone decide how long a mapping lives.
 */
#include "support/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <utility>

namespace support {

MappedFile::MappedFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  // mmap refuses a length of zero, so an empty file leaves the object empty, as a folder does.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    const auto size = static_cast<std::size_t>(info.st_size);
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapping != MAP_FAILED) {
      data_ = static_cast<const unsigned char*>(mapping);
      size_ = size;
    }
  }
  ::close(fd);
}

MappedFile::~MappedFile() { release(); }

std::shared_ptr<const MappedFile> MappedFile::shared(const std::string& path) {
  static std::mutex guard;
  static std::map<std::string, std::weak_ptr<const MappedFile>> mappings;
  // Held while mapping as well, so two first calls for one path cannot map it twice.
  const std::lock_guard<std::mutex> lock(guard);
  // The key is the path as written: two spellings of one file get two mappings.
  std::weak_ptr<const MappedFile>& held = mappings[path];
  if (auto mapping = held.lock()) return mapping;
  auto mapping = std::make_shared<const MappedFile>(path);
  held = mapping;
  return mapping;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void MappedFile::release() {
  if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace support
