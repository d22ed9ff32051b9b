#pragma once
// A plain reading of a zip file's central directory, to see each entry's name
// exactly as stored (libzip hands names out as C strings, which hides a NUL).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The stored names, in directory order; nothing when the directory cannot be read
// (missing, cut short, or a zip64 directory, which update packages never need).
std::optional<std::vector<std::string>> centralDirectoryNames(std::string_view zip);

}  // namespace platform
