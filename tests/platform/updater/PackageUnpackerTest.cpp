/*
 * Builds zip archives in memory, hands them to unpackPackage and compares the disk before and
 * after. A good package must merge into the target folder; a refused one must give a reason and
 * leave the existing files as they were. Entry names are also checked on their own through
 * isSafeEntryName. Snapshots start at the temporary root, one level above the target, so files
 * left beside the target show up too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/TempFolder.h"
#include "platform/ZipBuilder.h"
#include "platform/updater/PackageUnpacker.h"

namespace platform {
namespace {

using platform_test::buildZip;
using platform_test::snapshot;
using platform_test::ZipEntry;

TEST(PackageUnpackerTest, EntryNamesThatLeaveTheFolderAreUnsafe) {
  struct Case {
    // Holds a length, which the last case needs: a plain C string would end "a\0b" after the first
    // letter and test the accepted name "a" instead.
    std::string name;
    bool safe;
  };
  // Dots matter only as a whole path part: "..x/y.." is accepted, while "a/.." and "./a" are not.
  // One trailing slash marks a folder, but an empty part inside the name, as in "a//b", is
  // refused.
  std::vector<Case> cases = {
      {"temp/res/a.png", true},
      {"temp/", true},
      {"a", true},
      {"..x/y..", true},
      {"", false},
      {"/", false},
      {"/etc/passwd", false},
      {"../x", false},
      {"../../x", false},
      {"a/../../x", false},
      {"a/..", false},
      {"./a", false},
      {"a//b", false},
      {"a\\..\\b", false},
      {"C:/x", false},
      {"c:x", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSafeEntryName(c.name), c.safe) << "'" << c.name << "'";
}

TEST(PackageUnpackerTest, GoodPackageMergesIntoTheFolderAndLeavesNoStaging) {
  platform_test::TempFolder root;
  std::string folder = root / "vntmp";
  std::filesystem::create_directories(root.path() / "vntmp/temp/res");
  // One file the package lacks and one it also holds: a merge keeps the first and overwrites the
  // second, whereas swapping the whole folder would lose old.txt.
  std::ofstream(root / "vntmp/temp/res/old.txt") << "kept";
  std::ofstream(root / "vntmp/temp/res/a.txt") << "replaced";
  std::string zip = buildZip({{"temp/", ""},
                              {"temp/res/a.txt", "new a"},
                              {"temp/src/main.lua", std::string(5000, 'm')},
                              {"temp/res/empty/", ""}});
  ASSERT_EQ(unpackPackage(zip, folder), std::nullopt);
  auto after = snapshot(root.path());
  // Compared as a list, so the entries stand in path order, and an extra staging folder anywhere
  // under the root would make it differ.
  std::vector<std::pair<std::string, std::string>> expected = {
      {"vntmp", "<dir>"},
      {"vntmp/temp", "<dir>"},
      {"vntmp/temp/res", "<dir>"},
      {"vntmp/temp/res/a.txt", "new a"},
      {"vntmp/temp/res/empty", "<dir>"},
      {"vntmp/temp/res/old.txt", "kept"},
      {"vntmp/temp/src", "<dir>"},
      {"vntmp/temp/src/main.lua", std::string(5000, 'm')},
  };
  EXPECT_EQ(after, expected);
}

// Each bad package comes after a good entry, so a half-applied package would show.
TEST(PackageUnpackerTest, BadPackagesChangeNothingOnDisk) {
  struct Case {
    const char* what;
    // Text that must occur in the reason, so a package refused on other grounds than the intended
    // one fails its case.
    const char* cause;
    std::vector<ZipEntry> entries;
    UnpackLimits limits = {};
  };
  UnpackLimits fewEntries;
  // Each limit below is passed by just one case: three entries against 2, and 1001 bytes against
  // 1000.
  fewEntries.maxEntries = 2;
  UnpackLimits smallEntries;
  smallEntries.maxEntryBytes = 1000;
  UnpackLimits smallTotal;
  // The two entries of 800 bytes are each small, but their sum of 1600 passes 1500, so the total
  // has to be counted across entries.
  smallTotal.maxTotalBytes = 1500;
  UnpackLimits tightRatio;
  tightRatio.ratioSlackBytes = 1000;
  // A run of 100000 zeros deflates to a small fraction of its size, far beyond ten to one and well
  // past the 1000 bytes of slack.
  tightRatio.maxRatio = 10;
  std::vector<Case> cases = {
      {"parent path", "outside", {{"good.txt", "g"}, {"../../x", "evil"}}},
      {"absolute path", "outside", {{"good.txt", "g"}, {"/tmp/evil-absolute", "evil"}}},
      {"drive letter", "outside", {{"good.txt", "g"}, {"C:/evil", "evil"}}},
      {"backslash", "outside", {{"good.txt", "g"}, {"..\\evil", "evil"}}},
      {"symbolic link", "special", {{"good.txt", "g"}, {"link", "/etc/passwd", S_IFLNK | 0777}}},
      {"device file", "special", {{"good.txt", "g"}, {"dev", "", S_IFCHR | 0644}}},
      {"fifo", "special", {{"good.txt", "g"}, {"pipe", "", S_IFIFO | 0644}}},
      {"same entry twice", "twice", {{"good.txt", "g"}, {"dup", "1"}, {"dup/", ""}}},
      {"too many entries", "too many", {{"good.txt", "g"}, {"b", "b"}, {"c", "c"}}, fewEntries},
      {"entry too large",
       "entry too large",
       {{"good.txt", "g"}, {"big", std::string(1001, 'x')}},
       smallEntries},
      {"package too large",
       "package too large",
       {{"good.txt", std::string(800, 'g')}, {"b", std::string(800, 'b')}},
       smallTotal},
      {"packed too tightly",
       "tightly",
       {{"good.txt", "g"}, {"zeros", std::string(100000, '\0')}},
       tightRatio},
      {"a mebibyte of zeros at the default limits",
       "tightly",
       {{"good.txt", "g"}, {"zeros", std::string(1u << 20, '\0')}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform_test::TempFolder root;
    std::filesystem::create_directories(root.path() / "vntmp");
    std::ofstream(root / "vntmp/old.txt") << "old";
    auto before = snapshot(root.path());
    std::string zip = buildZip(c.entries);
    // An empty archive would be refused too, and hide a failure to build the case.
    ASSERT_FALSE(zip.empty());
    auto reason = unpackPackage(zip, root / "vntmp", c.limits);
    EXPECT_NE(reason, std::nullopt);
    EXPECT_NE(reason.value_or("").find(c.cause), std::string::npos) << reason.value_or("");
    EXPECT_EQ(snapshot(root.path()), before);
    // This path lies outside the root, where the snapshot cannot see it.
    EXPECT_FALSE(std::filesystem::exists("/tmp/evil-absolute"));
  }
}

TEST(PackageUnpackerTest, DamagedBytesAndHiddenNulAreRefused) {
  // The second entry is stored uncompressed, so its text can be found and altered in the archive
  // bytes.
  std::string good = buildZip({{"a.txt", "first"}, {"b.txt", "hello world, stored", 0, true}});
  struct Case {
    const char* what;
    const char* cause;
    std::string zip;
  };
  std::string badCrc = good;
  // The replacement has the same length, so sizes and offsets still agree and only the checksum
  // can give the change away.
  badCrc.replace(badCrc.find("hello world"), 5, "jello");
  std::string nulName = buildZip({{"a.txt", "first"}, {"evilXname", "x"}});
  // A zip holds each name twice, in the entry's own header and in the central directory, so both
  // copies are changed. Overwriting the X, four bytes in, stops the same spot from matching again
  // and lets the loop end.
  for (std::size_t at = nulName.find("evilX"); at != std::string::npos; at = nulName.find("evilX", at)) {
    nulName[at + 4] = '\0';
  }
  std::vector<Case> cases = {
      {"content changed", "damaged", badCrc},
      {"name with NUL", "outside", nulName},
      {"cut short", "not a zip", good.substr(0, good.size() / 2)},
      {"not a zip", "not a zip", "PK\x03\x04 nothing else"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform_test::TempFolder root;
    auto reason = unpackPackage(c.zip, root / "vntmp");
    EXPECT_NE(reason, std::nullopt);
    // The "empty" case has an empty cause, which is found in any text, so there the check above
    // alone decides.
    EXPECT_NE(reason.value_or("").find(c.cause), std::string::npos) << reason.value_or("");
    auto after = snapshot(root.path());
    // The target did not exist beforehand; it may have been created, but nothing may be inside it
    // or next to it.
    for (const auto& [name, content] : after) EXPECT_TRUE(name == "vntmp") << name;
  }
}

TEST(PackageUnpackerTest, LinkPlantedInTheFolderIsNotFollowed) {
  platform_test::TempFolder root;
  platform_test::TempFolder elsewhere;
  std::filesystem::create_directories(root.path() / "vntmp");
  // The entry name itself is acceptable, so only a look at what is on disk can reveal that temp
  // leads to another folder.
  std::filesystem::create_directory_symlink(elsewhere.path(), root.path() / "vntmp/temp");
  std::string zip = buildZip({{"temp/res/a.txt", "a"}});
  EXPECT_NE(unpackPackage(zip, root / "vntmp"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

}  // namespace
}  // namespace platform
