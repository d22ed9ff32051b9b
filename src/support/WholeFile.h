#pragma once
// Reads a whole file into memory with as few system calls as it takes (its size
// asked once, then one read for a regular file), where a stream copy through
// the iostream buffers read it 4 KiB at a time with a seek before each.

#include <optional>
#include <string>

namespace support {

// The file's bytes; nothing when it cannot be opened or a read fails (a folder, say).
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace support
