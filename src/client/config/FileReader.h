#pragma once
// How the data tables reach their files: the client passes a reader that looks
// through its resource search paths, tests and tools pass one over a folder.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace client::config {

class FileReader {
 public:
  // The whole file at `relativePath` (e.g. "config/goods.tsv"), or nothing when it cannot be read.
  using Read = std::function<std::optional<std::string>(const std::string& relativePath)>;
  // Whether the file holds exactly `bytes`, found without keeping a copy; nothing when it cannot be read.
  using Holds = std::function<std::optional<bool>(const std::string& relativePath, std::string_view bytes)>;

  FileReader() = default;
  // Any reader of whole files (a lambda over files in memory, say); it compares by reading.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FileReader> &&
                                              std::is_constructible_v<Read, F>>>
  FileReader(F read) : read_(std::move(read)) {}  // NOLINT(google-explicit-constructor): readers are lambdas
  FileReader(Read read, Holds holds) : read_(std::move(read)), holds_(std::move(holds)) {}

  std::optional<std::string> operator()(const std::string& relativePath) const {
    return read_ ? read_(relativePath) : std::nullopt;
  }
  explicit operator bool() const { return static_cast<bool>(read_); }
  bool comparesInPlace() const { return static_cast<bool>(holds_); }
  std::optional<bool> holds(const std::string& relativePath, std::string_view bytes) const {
    if (holds_) return holds_(relativePath, bytes);
    auto text = (*this)(relativePath);
    if (!text) return std::nullopt;
    return *text == bytes;
  }

 private:
  Read read_;
  Holds holds_;
};

// A reader over the files below `rootDirectory`.
FileReader folderReader(std::string rootDirectory);
// A reader through `read` that compares in the file `locate` finds (a relative path to a
// full one), or by reading when it finds none.
FileReader locatingReader(FileReader::Read read,
                          std::function<std::optional<std::string>(const std::string& relativePath)> locate);

}  // namespace client::config
