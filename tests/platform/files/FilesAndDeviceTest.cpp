/*
 * Checks where the desktop build keeps its data, how files and folders there are written, read and
 * removed, and how a device id survives between runs. The path rules are tested with a made-up
 * environment, so the machine's own variables do not matter. The other tests work on real files in
 * a temporary folder of their own. The device id builds on both other parts: it is drawn from the
 * random source and kept in a file under the writable path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/TempFolder.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/files/LocalFileUtils.h"

namespace platform {
namespace {

TEST(FilesTest, WritablePathFollowsTheDesktopConventions) {
  struct Case {
    const char* what;
    std::string chosen;
    std::map<std::string, std::string> env;
    std::string expected;
  };
  // The cases run from the strongest source to the weakest: chosen folder, XDG_DATA_HOME, then
  // HOME. The game's name is added to the last two but not to a chosen folder, and each result
  // ends in one slash, even where HOME already had one.
  std::vector<Case> cases = {
      {"chosen folder wins", "/data/mine", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/data/mine/"},
      {"XDG data home", "", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/game/"},
      {"relative XDG is ignored",
       "",
       {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}},
       "/home/p/.local/share/game/"},
      {"home", "", {{"HOME", "/home/p/"}}, "/home/p/.local/share/game/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A missing variable is reported as no value, which differs from one set to an empty text.
    auto env = [&](const char* name) -> std::optional<std::string> {
      auto found = c.env.find(name);
      if (found == c.env.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(desktopWritablePath("game", c.chosen, env), c.expected);
  }
  // With no folder and no variables at all, just the ending is checked, as the place it falls back
  // to may vary by machine.
  std::string fallback = desktopWritablePath("game", "", [](const char*) { return std::nullopt; });
  EXPECT_TRUE(fallback.ends_with("/game/"));
}

TEST(FilesTest, FoldersAndFilesRoundTrip) {
  platform_test::TempFolder root;
  LocalFileUtils files(root / "w");
  std::string base = files.writablePath();
  EXPECT_TRUE(base.ends_with("/w/"));
  // Nothing here created "w" beforehand, so making the LocalFileUtils has to do it.
  EXPECT_TRUE(files.directoryExists(base));
  EXPECT_TRUE(files.createDirectory(base + "vntmp/temp/res"));
  // The length 3 carries a zero byte through the write, which shows that content is handled as
  // bytes and not as a C string.
  EXPECT_TRUE(files.writeFile(base + "vntmp/temp/res/a.bin", std::string("x\0y", 3)));
  EXPECT_EQ(files.readFile(base + "vntmp/temp/res/a.bin"), std::string("x\0y", 3));
  EXPECT_TRUE(files.writeFile(base + "vntmp/temp/res/a.bin", "second"));
  EXPECT_EQ(files.readFile(base + "vntmp/temp/res/a.bin"), "second");
  EXPECT_TRUE(files.fileExists(base + "vntmp/temp/res/a.bin"));
  EXPECT_FALSE(files.fileExists(base + "vntmp"));
  // One entry after two writes shows that the second replaced the first and left no helper file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base + "vntmp/temp/res"), {}),
            1);  // no temp left
  // Writing does not create missing parent folders; callers must call createDirectory first.
  EXPECT_FALSE(files.writeFile(base + "missing/a.txt", "x"));
  EXPECT_EQ(files.readFile(base + "missing/a.txt"), std::nullopt);

  // A link inside the folder is removed as a link: its target survives.
  platform_test::TempFolder outside;
  // The target gets its own folder, "keep", so a removal that followed the link would show as its
  // loss.
  std::filesystem::create_directory_symlink(outside.path(), base + "vntmp/link");
  std::filesystem::create_directories(outside.path() / "keep");
  EXPECT_TRUE(files.removeDirectory(base + "vntmp"));
  EXPECT_FALSE(files.directoryExists(base + "vntmp"));
  EXPECT_TRUE(std::filesystem::exists(outside.path() / "keep"));
  // Removing a folder that is not there counts as success, since the wanted state already holds.
  EXPECT_TRUE(files.removeDirectory(base + "never-there"));
}

// A write synced later is in place at once, whole, with no temporary file beside it.
TEST(FilesTest, AWriteSyncedLaterIsReadBackAtOnce) {
  platform_test::TempFolder root;
  LocalFileUtils files(root / "w");
  const std::string path = files.writablePath() + "id";
  EXPECT_TRUE(files.writeFileSyncedLater(path, "first"));
  // "second" and its trailing zero make 7 bytes, longer than "first", and must replace it
  // completely.
  EXPECT_TRUE(files.writeFileSyncedLater(path, std::string("second\0", 7)));
  EXPECT_EQ(files.readFile(path), std::string("second\0", 7));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.writablePath()), {}), 1);
  EXPECT_FALSE(files.writeFileSyncedLater(files.writablePath() + "missing/id", "x"));
}

TEST(DeviceInfoTest, DeviceIdIsMadeOnceAndKeptAcrossRuns) {
  platform_test::TempFolder root;
  LocalFileUtils files(root / "w");
  SystemSecureRandom random;
  DesktopDeviceInfo first(files, random);
  EXPECT_EQ(first.deviceInfo().platform, "other");
  EXPECT_EQ(first.deviceInfo().deviceId.size(), 32u);
  EXPECT_FALSE(first.deviceInfo().systemName.empty());
  // A second object on the same folder plays the part of the next run: it must find the stored id
  // and not draw another.
  DesktopDeviceInfo second(files, random);
  EXPECT_EQ(second.deviceInfo().deviceId, first.deviceInfo().deviceId);

  // Stored content that is no valid id, here one shaped like a path, must not be handed on. A new
  // id of 32 characters takes its place.
  files.writeFile(files.writablePath() + DesktopDeviceInfo::kDeviceIdFile, "../../not an id");
  DesktopDeviceInfo replaced(files, random);
  EXPECT_EQ(replaced.deviceInfo().deviceId.size(), 32u);
  EXPECT_NE(replaced.deviceInfo().deviceId, first.deviceInfo().deviceId);
}

}  // namespace
}  // namespace platform
