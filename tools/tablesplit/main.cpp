// Splits the data files at build time: writes one blob of every file's text, cells
// and numbers (the layout of client/config/PresplitTables.h) and the source that
// links it into the client.
//   tablesplit <blob out> <source out> <data file>...
// A file that does not parse is left out: the client parses it and tells why.
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "client/config/PresplitTables.h"
#include "client/config/TsvTable.h"

namespace {

using client::config::TsvTable;
namespace presplit = client::config::presplit;

// Binary mode keeps the bytes as they are on disk, since the cell spans are positions in this
// text. A file that cannot be opened reads as empty text.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Copies the bytes as this machine holds them, so the program reading the blob must share its byte
// order and struct layout.
void append(std::string& blob, const void* data, std::size_t size) {
  blob.append(static_cast<const char*>(data), size);
}

// Pads with zeros to a multiple of 4 and returns the new end as the offset of what is appended
// next: a blob of 13 bytes grows to 16. The numbers are 4-byte values and can then be read in
// place.
std::uint32_t alignedEnd(std::string& blob) {
  while (blob.size() % 4 != 0) blob.push_back('\0');
  return static_cast<std::uint32_t>(blob.size());
}

// An empty cell counts as 0, while text that does not parse as an integer becomes kNotANumber, so
// the two stay distinct.
std::int32_t numberOf(std::string_view cell) {
  if (cell.empty()) return 0;
  return client::config::parseInt(cell).value_or(TsvTable::kNotANumber);
}

// FNV-1a, written into the source so that a changed blob is a changed source for the compiler cache.
std::uint64_t digest(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

// Builds a source holding just an assembler block that pulls the blob in between two labels; their
// distance is the blob's size. The assembler opens blobPath when that source is compiled, so the
// path must still lead to the blob from there. The 16-byte alignment of the start keeps the 4-byte
// alignment made inside the blob.
std::string linkingSource(const std::string& blobPath, const std::string& blob) {
  std::ostringstream source;
  source << "// Written by tools/tablesplit: the data files split at build time (digest " << std::hex
         << digest(blob) << std::dec << ").\n"
         << "asm(\".section .rodata\\n\"\n"
         << "    \".balign 16\\n\"\n"
         << "    \".global client_presplit_blob\\n\"\n"
         << "    \".hidden client_presplit_blob\\n\"\n"
         << "    \"client_presplit_blob:\\n\"\n"
         << "    \".incbin \\\"" << blobPath << "\\\"\\n\"\n"
         << "    \".global client_presplit_blob_end\\n\"\n"
         << "    \".hidden client_presplit_blob_end\\n\"\n"
         << "    \"client_presplit_blob_end:\\n\"\n"
         << "    \".byte 0\\n\"\n"
         << "    \".previous\\n\");\n";
  return source.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tablesplit <blob out> <source out> <data file>...\n";
    return 2;
  }
  struct Split {
    std::string name, text;
    TsvTable table;
  };
  std::vector<Split> splits;
  for (int i = 3; i < argc; ++i) {
    const std::string path = argv[i];
    std::string text = readFile(path);
    std::string error;
    auto table = TsvTable::parse(text, &error);
    if (!table) {
      std::cerr << "tablesplit: " << path << " left to the client: " << error << "\n";
      // A skipped file does not fail the build step: the exit code stays 0 and the head counts the
      // files that were split.
      continue;
    }
    // Keeps the name after the last '/'. Without a slash find_last_of gives npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    splits.push_back({path.substr(path.find_last_of('/') + 1), std::move(text), std::move(*table)});
  }
  std::string blob;
  const presplit::Head head{presplit::kMagic, presplit::kVersion, static_cast<std::uint32_t>(splits.size())};
  append(blob, &head, sizeof head);
  std::vector<presplit::Entry> entries(splits.size());
  // Holds the place of the entry table right after the head; its offsets are known only once the
  // data behind it is laid out.
  blob.resize(blob.size() + entries.size() * sizeof(presplit::Entry));
  for (std::size_t i = 0; i < splits.size(); ++i) {
    const Split& split = splits[i];
    presplit::Entry& entry = entries[i];
    // Offsets count from the start of the blob, head and entry table included.
    entry.nameOffset = static_cast<std::uint32_t>(blob.size());
    entry.nameSize = static_cast<std::uint32_t>(split.name.size());
    blob += split.name;
    entry.textOffset = static_cast<std::uint32_t>(blob.size());
    entry.textSize = static_cast<std::uint32_t>(split.text.size());
    blob += split.text;
    entry.cellsOffset = alignedEnd(blob);
    entry.cellCount = static_cast<std::uint32_t>(split.table.cellCount());
    entry.header = static_cast<std::uint32_t>(split.table.header());
    for (std::size_t c = 0; c < split.table.cellCount(); ++c) {
      const TsvTable::CellSpan span = split.table.span(c);
      append(blob, &span, sizeof span);
    }
    // One number per cell in the same order as the spans, so cellCount covers both arrays and
    // index c means the same cell in each.
    entry.numbersOffset = alignedEnd(blob);
    for (std::size_t c = 0; c < split.table.cellCount(); ++c) {
      const TsvTable::CellSpan span = split.table.span(c);
      const std::int32_t number = numberOf(std::string_view(split.text).substr(span.start, span.size));
      append(blob, &number, sizeof number);
    }
  }
  // Fills the reserved place now that all offsets are set. The entries were kept apart because
  // appending may move the blob's memory, which would leave references into it dangling.
  std::memcpy(blob.data() + sizeof head, entries.data(), entries.size() * sizeof(presplit::Entry));
  // The temporary stream closes at the end of the statement, so the blob is written out before the
  // source that names it.
  std::ofstream(argv[1], std::ios::binary) << blob;
  const std::string source = linkingSource(argv[1], blob);
  std::ofstream(argv[2], std::ios::binary) << source;
  return 0;
}
