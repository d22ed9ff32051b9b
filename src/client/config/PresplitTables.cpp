#include "client/config/PresplitTables.h"

#include <cstring>

// Defined by the build's generated source (PresplitBlob.cpp).
extern "C" const char client_presplit_blob[];
extern "C" const char client_presplit_blob_end[];

namespace client::config {

namespace {

template <class T>
bool readAt(std::string_view blob, std::size_t offset, T& out) {
  if (offset > blob.size() || blob.size() - offset < sizeof(T)) return false;
  std::memcpy(&out, blob.data() + offset, sizeof(T));
  return true;
}

// True when [offset, offset + count * size) lies in the blob on a 4-byte boundary.
bool holds(std::string_view blob, std::size_t offset, std::size_t count, std::size_t size) {
  return offset % 4 == 0 && offset <= blob.size() && count <= (blob.size() - offset) / size;
}

}  // namespace

std::string_view builtInSplits() {
  return std::string_view(client_presplit_blob,
                          static_cast<std::size_t>(client_presplit_blob_end - client_presplit_blob));
}

std::optional<TsvTable> presplitTable(std::string_view fileName, std::string& text) {
  return presplitTable(builtInSplits(), fileName, text);
}

std::optional<TsvTable> presplitTable(std::string_view blob, std::string_view fileName, std::string& text) {
  presplit::Head head{};
  if (!readAt(blob, 0, head) || head.magic != presplit::kMagic || head.version != presplit::kVersion)
    return std::nullopt;
  for (std::uint32_t i = 0; i < head.fileCount; ++i) {
    presplit::Entry entry{};
    if (!readAt(blob, sizeof head + i * sizeof entry, entry)) return std::nullopt;
    if (entry.nameOffset > blob.size() || blob.size() - entry.nameOffset < entry.nameSize)
      return std::nullopt;
    if (blob.substr(entry.nameOffset, entry.nameSize) != fileName) continue;
    const bool whole = entry.textOffset <= blob.size() && blob.size() - entry.textOffset >= entry.textSize &&
                       holds(blob, entry.cellsOffset, entry.cellCount, sizeof(TsvTable::CellSpan)) &&
                       holds(blob, entry.numbersOffset, entry.cellCount, sizeof(std::int32_t)) &&
                       entry.header > 0 && entry.cellCount % entry.header == 0;
    if (!whole || blob.substr(entry.textOffset, entry.textSize) != text) return std::nullopt;
    TsvTable::Split split;
    split.cells = reinterpret_cast<const TsvTable::CellSpan*>(blob.data() + entry.cellsOffset);
    split.numbers = reinterpret_cast<const std::int32_t*>(blob.data() + entry.numbersOffset);
    split.cellCount = entry.cellCount;
    split.header = entry.header;
    return TsvTable::presplit(std::move(text), split);
  }
  return std::nullopt;
}

}  // namespace client::config
