#pragma once
// How the data tables reach their files: the client passes a reader that looks
// through its resource search paths, tests and tools pass one over a folder.

#include <functional>
#include <optional>
#include <string>

namespace client::config {

// Returns the whole file at `relativePath` (e.g. "config/goods.tsv"), or nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& relativePath)>;

// A reader over the files below `rootDirectory`.
FileReader folderReader(std::string rootDirectory);

}  // namespace client::config
