/*
 * Turns a zip held in memory into files in four stages: the archive is opened, listEntries vets
 * the whole directory, writeEntry fills a staging folder, and checkMerge and merge bring that into
 * the target. The Entry list made while vetting drives the writing, which holds the unpacked bytes
 * to the size and checksum recorded there. A Reason carries the outcome between stages: empty
 * means go on, text means stop and report.
 */
#include "platform/updater/PackageUnpacker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "platform/updater/CentralDirectory.h"
#include "platform/updater/ZipLibrary.h"

namespace platform {

namespace fs = std::filesystem;

// Refuses by text alone, without touching the disk, and checks each part between slashes in turn.
// So "a..b/c" passes, while "a/../b" fails at its second part.
bool isSafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:..." names a drive elsewhere
  std::string_view rest = name;
  // Just one trailing slash is dropped: "a/b/" is checked as "a/b", but "a//" leaves "a/", whose
  // empty last part is refused.
  if (rest.back() == '/') rest.remove_suffix(1);
  if (rest.empty()) return false;
  while (true) {
    std::size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Reason = std::optional<std::string>;

struct Entry {
  zip_uint64_t index;
  std::string name;
  bool folder;
  zip_uint64_t size;
  std::uint32_t crc;
};

// The archive reads straight from the memory of `package` without owning it, so that memory must
// outlive the returned Archive. The deleter is discard, which closes without writing anything
// back.
Archive openArchive(const ZipLibrary& zip, std::string_view package) {
  zip_error_t error;
  zip.errorInit(&error);
  zip_source_t* source = zip.sourceBufferCreate(package.data(), package.size(), 0, &error);
  zip_t* archive = source ? zip.openFromSource(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  // An opened archive owns its source; only after a failed open must the source be freed here.
  if (source && !archive) zip.sourceFree(source);
  zip.errorFini(&error);
  return Archive(archive, zip.discard);
}

Reason checkKind(const ZipLibrary& zip, zip_t* archive, zip_uint64_t index, bool folder) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip.externalAttributes(archive, index, 0, &system, &attributes) != 0) return "unreadable attributes";
  if (system != ZIP_OPSYS_UNIX) return std::nullopt;
  // Entries made on Unix keep their file mode in the upper 16 bits. Attributes of 0xA1FF0000 give
  // type 0xA000, a symbolic link, which is refused; type 0 means none was recorded and passes.
  mode_t type = (attributes >> 16) & S_IFMT;
  if (type == 0 || type == (folder ? S_IFDIR : S_IFREG)) return std::nullopt;
  return "special file";
}

// The most that `packed` bytes may unpack to.
std::uint64_t mostUnpackedFrom(std::uint64_t packed, const UnpackLimits& limits) {
  const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  // Dividing instead of multiplying detects overflow before it happens, and the largest value then
  // stands for the bound. With the default limits, 1000 packed bytes may become 200 * 1000 + 4096
  // = 204096.
  if (limits.maxRatio != 0 && packed > (most - limits.ratioSlackBytes) / limits.maxRatio) return most;
  return packed * limits.maxRatio + limits.ratioSlackBytes;
}

// Fills `entries` in directory order and stops at the first entry that breaks a rule, so the list
// is complete only when no reason is returned.
Reason listEntries(const ZipLibrary& zip, std::string_view package, zip_t* archive,
                   const UnpackLimits& limits, std::vector<Entry>& entries) {
  zip_int64_t count = zip.entryCount(archive, 0);
  auto stored = centralDirectoryNames(package);
  // Both readings of the directory must agree on the count, because index i is used for the stored
  // names and for libzip's entries alike.
  if (count < 0 || !stored || stored->size() != static_cast<std::size_t>(count))
    return "unreadable directory";
  if (static_cast<std::size_t>(count) > limits.maxEntries) return "too many entries";
  std::uint64_t total = 0;
  std::set<std::string> seen;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    const std::string& name = (*stored)[i];
    if (!isSafeEntryName(name)) return "entry outside the folder: " + name;
    zip_stat_t stat;
    zip.statInit(&stat);
    if (zip.statIndex(archive, i, ZIP_FL_ENC_RAW, &stat) != 0) return "unreadable entry";
    const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_NAME;
    // The valid bits tell which fields libzip filled in. Comparing names confirms that both
    // readings mean the same entry at this index.
    if ((stat.valid & needed) != needed || name != stat.name) return "unreadable entry";
    if (stat.encryption_method != ZIP_EM_NONE) return "encrypted entry";
    bool folder = name.back() == '/';
    if (folder && stat.size != 0) return "folder with content";
    if (auto kind = checkKind(zip, archive, i, folder)) return kind;
    if (stat.size > limits.maxEntryBytes) return "entry too large";
    total += stat.size;
    // Checked after each addition, so the sum cannot creep far past the limit before the package
    // is refused.
    if (total > limits.maxTotalBytes) return "package too large";
    if (stat.size > mostUnpackedFrom(stat.comp_size, limits)) return "entry packed too tightly";
    // Without the slash, a file "a" and a folder "a/" share one key and count as a duplicate.
    std::string key = folder ? name.substr(0, name.size() - 1) : name;
    if (!seen.insert(key).second) return "entry twice";
    entries.push_back(Entry{i, name, folder, stat.size, stat.crc});
  }
  return std::nullopt;
}

// Unpacks one file in pieces of up to 64 KiB, keeping a running length and CRC. The first failure
// ends the loop, but the descriptor is closed on each path after the open.
Reason writeEntry(const ZipLibrary& zip, zip_t* archive, const Entry& entry, const fs::path& path) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return "cannot make folder";
  // O_EXCL makes the open fail when the path already exists, so no file is overwritten and no link
  // is followed at the last part.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write " + entry.name;
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip.openIndex(archive, entry.index, 0), zip.close);
  Reason reason;
  std::uint64_t written = 0;
  uLong crc = crc32(0L, Z_NULL, 0);
  std::vector<char> buffer(1 << 16);
  while (file && !reason) {
    zip_int64_t got = zip.read(file.get(), buffer.data(), buffer.size());
    if (got < 0) reason = "damaged entry " + entry.name;
    if (got <= 0) break;
    written += static_cast<std::uint64_t>(got);
    // Tested before the write, so bytes beyond the declared size never reach the disk.
    if (written > entry.size) {
      reason = "entry longer than declared";
      break;
    }
    crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(got));
    // A short write counts as a failure too; it is not continued.
    if (::write(fd, buffer.data(), static_cast<std::size_t>(got)) != got)
      reason = "cannot write " + entry.name;
  }
  if (!file) reason = "unreadable entry " + entry.name;
  // Catches entries that end early, as well as content whose checksum differs.
  if (!reason && (written != entry.size || crc != entry.crc)) reason = "damaged entry " + entry.name;
  // Some write errors surface only at close, so its result counts, though an earlier reason is
  // kept.
  if (::close(fd) != 0 && !reason) reason = "cannot write " + entry.name;
  return reason;
}

fs::path stagingFolderFor(const fs::path& folder) {
  std::random_device seed;
  fs::path base = folder;
  // A path ending in a slash has no filename, so the parent is taken first: "/srv/app/" becomes
  // "/srv/app", and the staging folder is "/srv/.app.staging-" plus a random number. Being beside
  // the target normally puts it on the same file system, which rename needs.
  if (!base.has_filename()) base = base.parent_path();
  return base.parent_path() / ("." + base.filename().string() + ".staging-" + std::to_string(seed()));
}

// Refuses to merge when an existing path of the target has the wrong kind or is a link.
Reason checkMerge(const fs::path& staging, const fs::path& folder) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(staging, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    fs::path target = folder / fs::relative(it->path(), staging);
    // symlink_status looks at the link itself rather than at what it points to, so the test below
    // can see links.
    fs::file_status existing = fs::symlink_status(target, error);
    // A path missing from the target is normal but may set the error, which would otherwise end
    // the loop as if the walk had failed.
    error.clear();
    if (!fs::exists(existing)) continue;
    if (fs::is_symlink(existing)) return "link in the way: " + target.string();
    if (it->is_directory() != fs::is_directory(existing)) return "kind in the way: " + target.string();
  }
  return error ? Reason("cannot read staging") : std::nullopt;
}

// Moves files by rename, which replaces an existing file of the same name, and leaves the other
// files of the target alone. checkMerge must have passed first, as kinds and links are not looked
// at again here.
Reason merge(const fs::path& staging, const fs::path& folder) {
  std::error_code error;
  // Paths are collected before anything moves, so the tree does not change while it is being
  // walked.
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(staging, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_directory()) files.push_back(it->path());
  }
  if (error) return "cannot read staging";
  for (const auto& file : files) {
    fs::path target = folder / fs::relative(file, staging);
    fs::create_directories(target.parent_path(), error);
    if (!error) fs::rename(file, target, error);
    if (error) return "cannot move " + target.string();
  }
  // The first pass made only folders that hold files; this one adds the empty ones.
  for (auto it = fs::recursive_directory_iterator(staging, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_directory()) fs::create_directories(folder / fs::relative(it->path(), staging), error);
  }
  return error ? Reason("cannot make folders") : std::nullopt;
}

}  // namespace

std::optional<std::string> unpackPackage(std::string_view package, const std::string& folder,
                                         const UnpackLimits& limits) {
  const ZipLibrary* zip = zipLibrary();
  if (zip == nullptr) return "no zip library";
  Archive archive = openArchive(*zip, package);
  if (!archive) return "not a zip package";
  std::vector<Entry> entries;
  // Nothing has been written to disk up to here, so a refused package leaves no trace.
  if (auto reason = listEntries(*zip, package, archive.get(), limits, entries)) return reason;

  fs::path target(folder);
  std::error_code error;
  fs::create_directories(target, error);
  if (!fs::is_directory(target, error)) return "cannot make the folder";
  fs::path staging = stagingFolderFor(target);
  fs::create_directories(staging, error);
  if (error) return "cannot make the staging folder";

  // From here on failures are kept in `reason` instead of returned, so that the staging folder is
  // removed on success and failure alike.
  Reason reason;
  for (const auto& entry : entries) {
    fs::path path = staging / entry.name;
    if (entry.folder) {
      fs::create_directories(path, error);
      if (error) reason = "cannot make folder " + entry.name;
    } else {
      reason = writeEntry(*zip, archive.get(), entry, path);
    }
    if (reason) break;
  }
  // The whole staging tree is compared with the target before the first file moves, so a conflict
  // on the last path still leaves the target's files untouched.
  if (!reason) reason = checkMerge(staging, target);
  if (!reason) reason = merge(staging, target);
  fs::remove_all(staging, error);
  return reason;
}

}  // namespace platform
