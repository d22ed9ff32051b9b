#pragma once
// Reads a whole file into memory with as few system calls as it takes (its size
// asked once, then one read for a regular file), where a stream copy through
// the iostream buffers read it 4 KiB at a time with a seek before each.

#include <optional>
#include <string>
#include <string_view>

namespace support {

// The file's bytes; nothing when it cannot be opened or a read fails (a folder, say).
std::optional<std::string> readWholeFile(const std::string& path);

// Whether the file holds exactly `bytes`, read a piece at a time into a small buffer
// (no copy of a large file is kept); nothing when it cannot be opened or read.
std::optional<bool> fileHolds(const std::string& path, std::string_view bytes);

}  // namespace support
