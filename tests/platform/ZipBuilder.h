/*
 * Turns a list of entries into the bytes of a zip package, and reads a folder tree back as a
 * sorted list. The package goes through a scratch file in the temporary folder, which libzip
 * writes and which is read whole and deleted before the bytes are returned. The listing gives a
 * test one value to compare after files were unpacked or removed.
 */
#pragma once
// Builds small zip packages in memory for the updater's tests.

#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform_test {

struct ZipEntry {
  std::string name;
  std::string content;
  unsigned mode = 0;    // a UNIX mode with its file type (S_IFLNK | 0777 for a link); 0 leaves it unset
  bool stored = false;  // no compression
};

inline std::string buildZip(const std::vector<ZipEntry>& entries) {
  // The process id keeps test processes running side by side apart. Calls within one process share
  // the name, so they must not overlap.
  auto path = std::filesystem::temp_directory_path() / ("zip-builder-" + std::to_string(::getpid()) + ".zip");
  std::filesystem::remove(path);
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return {};
  for (const auto& entry : entries) {
    zip_int64_t index;
    // A name such as "res/" with no content becomes a folder entry; with content it is added as a
    // file.
    if (!entry.name.empty() && entry.name.back() == '/' && entry.content.empty()) {
      index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW);
    } else {
      // The final 0 leaves the buffer with the caller: libzip reads it at zip_close, so the
      // entries must stay unchanged until then.
      zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
      index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
    }
    // An entry libzip refuses is left out, and the rest are still added.
    if (index < 0) continue;
    if (entry.stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    // The UNIX mode sits in the upper 16 bits of the attributes: 0120777 octal, a link, is 0xA1FF
    // and is stored as 0xA1FF0000.
    if (entry.mode != 0) {
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(entry.mode) << 16);
    }
  }
  // libzip writes the package here, so reading the path any earlier would miss the entries.
  zip_close(archive);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(path);
  return bytes.str();
}

// Every path under `root` with its content ("<dir>" for folders, "<link>" for links).
inline std::vector<std::pair<std::string, std::string>> snapshot(const std::filesystem::path& root) {
  std::vector<std::pair<std::string, std::string>> seen;
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    std::string name = std::filesystem::relative(it->path(), root).string();
    // Links are tested first because is_directory follows them, and a link to a folder would be
    // listed as "<dir>".
    if (it->is_symlink()) {
      seen.emplace_back(name, "<link>");
    } else if (it->is_directory()) {
      seen.emplace_back(name, "<dir>");
    } else {
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream content;
      content << in.rdbuf();
      seen.emplace_back(name, content.str());
    }
  }
  // Directory iteration has no fixed order, so sorting makes two snapshots comparable.
  std::sort(seen.begin(), seen.end());
  return seen;
}

}  // namespace platform_test
