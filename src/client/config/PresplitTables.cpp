/*
 * Finds tables that were split into cells at build time inside a binary blob, so they need not be
 * parsed again. find checks the head, walks the entries by file name and verifies that the entry's
 * ranges lie in the blob. A split is used only for the text it was made from: the caller's text
 * must equal the stored one, or the caller's own test must accept it.
 */
#include "client/config/PresplitTables.h"

#include <cstring>

// Defined by the build's generated source (PresplitBlob.cpp).
extern "C" const char client_presplit_blob[];
extern "C" const char client_presplit_blob_end[];

namespace client::config {

namespace {

template <class T>
bool readAt(std::string_view blob, std::size_t offset, T& out) {
  // The offset is compared first so that the subtraction cannot wrap around. memcpy lets the value
  // sit at an unaligned offset.
  if (offset > blob.size() || blob.size() - offset < sizeof(T)) return false;
  std::memcpy(&out, blob.data() + offset, sizeof(T));
  return true;
}

// True when [offset, offset + count * size) lies in the blob on a 4-byte boundary.
bool fits(std::string_view blob, std::size_t offset, std::size_t count, std::size_t size) {
  // Dividing the room left avoids an overflow in count * size: 100 bytes with offset 40 and size 4
  // hold at most 15. The boundary is counted from the start of the blob, so the blob itself must
  // be aligned too.
  return offset % 4 == 0 && offset <= blob.size() && count <= (blob.size() - offset) / size;
}

// The split of `fileName` in the blob, if it holds one whole.
struct Found {
  // The text and the split point into the blob, which must outlive them.
  std::string_view text;
  TsvTable::Split split;
};

std::optional<Found> find(std::string_view blob, std::string_view fileName) {
  presplit::Head head{};
  if (!readAt(blob, 0, head) || head.magic != presplit::kMagic || head.version != presplit::kVersion)
    return std::nullopt;
  for (std::uint32_t i = 0; i < head.fileCount; ++i) {
    presplit::Entry entry{};
    if (!readAt(blob, sizeof head + i * sizeof entry, entry)) return std::nullopt;
    if (entry.nameOffset > blob.size() || blob.size() - entry.nameOffset < entry.nameSize)
      return std::nullopt;
    if (blob.substr(entry.nameOffset, entry.nameSize) != fileName) continue;
    // header is tested against 0 before it divides the cell count.
    const bool whole = entry.textOffset <= blob.size() && blob.size() - entry.textOffset >= entry.textSize &&
                       fits(blob, entry.cellsOffset, entry.cellCount, sizeof(TsvTable::CellSpan)) &&
                       fits(blob, entry.numbersOffset, entry.cellCount, sizeof(std::int32_t)) &&
                       entry.header > 0 && entry.cellCount % entry.header == 0;
    // A damaged entry ends the search; a later entry with the same name is not tried.
    if (!whole) return std::nullopt;
    Found found;
    found.text = blob.substr(entry.textOffset, entry.textSize);
    found.split.cells = reinterpret_cast<const TsvTable::CellSpan*>(blob.data() + entry.cellsOffset);
    found.split.numbers = reinterpret_cast<const std::int32_t*>(blob.data() + entry.numbersOffset);
    found.split.cellCount = entry.cellCount;
    found.split.header = entry.header;
    return found;
  }
  return std::nullopt;
}

}  // namespace

std::string_view builtInSplits() {
  return std::string_view(client_presplit_blob,
                          static_cast<std::size_t>(client_presplit_blob_end - client_presplit_blob));
}

std::optional<TsvTable> presplitTable(std::string_view fileName, std::string& text) {
  return presplitTable(builtInSplits(), fileName, text);
}

std::optional<TsvTable> presplitTable(std::string_view fileName,
                                      const std::function<bool(std::string_view text)>& holds) {
  auto found = find(builtInSplits(), fileName);
  // holds is asked only when the blob has the file whole.
  if (!found || !holds(found->text)) return std::nullopt;
  return TsvTable::presplit(found->text, found->split);
}

std::optional<TsvTable> presplitTable(std::string_view blob, std::string_view fileName, std::string& text) {
  auto found = find(blob, fileName);
  // The cell positions fit only this exact text. On a mismatch text is left untouched, so the
  // caller can still parse it.
  if (!found || found->text != text) return std::nullopt;
  return TsvTable::presplit(std::move(text), found->split);
}

}  // namespace client::config
