#pragma once
// The built-in data files, split at build time (tools/tablesplit): cells cut and
// whole numbers read. A file whose text is byte for byte the text split then is
// taken as split; any other text (a file from an update, a test's own) is parsed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "client/config/TsvTable.h"

namespace client::config {

// The layout the build writes and the client reads, all in the machine's own byte order.
namespace presplit {
inline constexpr std::uint32_t kMagic = 0x4C505354;  // "TSPL"
inline constexpr std::uint32_t kVersion = 1;
struct Head {
  std::uint32_t magic, version, fileCount;
};
// Offsets count from the start of the blob; every list starts on a 4-byte boundary.
struct Entry {
  std::uint32_t nameOffset, nameSize, textOffset, textSize, cellsOffset, cellCount, numbersOffset, header;
};
}  // namespace presplit

// The table of `fileName` ("goods.tsv") when `text` is the text it was split from; `text` is
// taken only then. Nothing when no split was built or the text differs.
std::optional<TsvTable> presplitTable(std::string_view fileName, std::string& text);

// The table of `fileName` when `holds(text)` says the file holds the text it was split from;
// the table's cells then lie in the built-in text, and the file is never copied.
std::optional<TsvTable> presplitTable(std::string_view fileName,
                                      const std::function<bool(std::string_view text)>& holds);

// As above over the blob at `blob` (tests): nothing as well when the blob is malformed.
std::optional<TsvTable> presplitTable(std::string_view blob, std::string_view fileName, std::string& text);

// The blob the build linked in (empty when none).
std::string_view builtInSplits();

}  // namespace client::config
