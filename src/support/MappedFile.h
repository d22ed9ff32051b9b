#pragma once
// A whole file mapped read-only into memory for as long as the object lives:
// libraries that read a large file at scattered places (a font) read it from
// there without a system call for each read.
// Every page of a mapping that was read counts in the process's resident
// size, so users of one file share one mapping through `shared`.

#include <cstddef>
#include <memory>
#include <string>

namespace support {

class MappedFile {
 public:
  MappedFile() = default;
  // Maps `path`; empty (data() is nullptr) when it cannot be opened, is empty or cannot be mapped.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  // The one mapping of `path` in this process, mapped on the first call and
  // released with its last holder. Empty (data() is nullptr) as the constructor's.
  static std::shared_ptr<const MappedFile> shared(const std::string& path);

  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  void release();

  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace support
