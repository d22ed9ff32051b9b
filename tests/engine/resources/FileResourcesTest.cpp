/*
 * Checks finding files, images and sheet frames through an ordered list of search folders. The
 * fixture puts an empty update folder ahead of the test data, and tests write files into it to see
 * which copy is found. File contents are looked up afresh on each read, while image paths stay
 * remembered until the search folders are set again. The last test feeds sheet text straight to
 * the parser, without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/FileResources.h"
#include "engine/resources/ImageSource.h"
#include "engine/resources/SheetPlist.h"

namespace engine {
namespace {

class FileResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running side by side out of each other's folder.
    update = std::filesystem::temp_directory_path() /
             ("resources_test_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Made beforehand, because ofstream creates files but not folders.
    std::filesystem::create_directories(update / "render");
    resources.setSearchPaths({update.string(), TEST_DATA_DIR});
  }
  void TearDown() override { std::filesystem::remove_all(update); }
  void write(const std::string& relative, const std::string& bytes) {
    // Binary mode keeps bytes such as \r\n as given. The temporary stream closes at the end of the
    // statement, so the file is complete when write returns.
    std::ofstream(update / relative, std::ios::binary) << bytes;
  }

  std::filesystem::path update;
  FileResources resources;
};

TEST_F(FileResourcesTest, TheUpdateFolderWinsOverTheShippedFiles) {
  // Shows that the shipped copy is found first, so the later "updated" really comes from the new
  // file.
  ASSERT_TRUE(resources.readFile("render/sheet.plist"));
  EXPECT_EQ(resources.fullPath("render/quad.png"), std::string(TEST_DATA_DIR) + "/render/quad.png");
  write("render/sheet.plist", "updated");
  EXPECT_EQ(resources.readFile("render/sheet.plist"), "updated");
  EXPECT_EQ(resources.fullPath("render/sheet.plist"), (update / "render/sheet.plist").string());
  EXPECT_FALSE(resources.readFile("render/nothing.txt"));
}

TEST_F(FileResourcesTest, ImagePathsAreRememberedUntilTheSearchFoldersChange) {
  const std::string shipped = std::string(TEST_DATA_DIR) + "/render/quad.png";
  EXPECT_EQ(resources.imagePath("render/quad.png"), shipped);
  // Asked before the file exists, so that the miss is remembered as well as the hit above.
  EXPECT_FALSE(resources.imagePath("render/later.png"));
  write("render/quad.png", "updated");
  write("render/later.png", "new");
  EXPECT_EQ(resources.imagePath("render/quad.png"), shipped) << "looked up once, not every frame";
  EXPECT_FALSE(resources.imagePath("render/later.png"));
  // Setting the very same folders is enough to forget both hits and misses.
  resources.setSearchPaths(resources.searchPaths());  // as after an update is applied
  EXPECT_EQ(resources.imagePath("render/quad.png"), (update / "render/quad.png").string());
  EXPECT_EQ(resources.imagePath("render/later.png"), (update / "render/later.png").string());
  EXPECT_FALSE(resources.imagePath("../render/quad.png"));
}

TEST_F(FileResourcesTest, NamesThatLeaveTheSearchFoldersFindNothing) {
  write("render/inside.txt", "x");
  // "render/.." would still end inside the search folder, yet it is refused too, as are absolute
  // paths, the empty name and backslashes.
  for (const char* name : {"../etc/passwd", "render/../../x", "/etc/hostname", "", "render/..", "..\\x"}) {
    EXPECT_FALSE(resources.fullPath(name)) << name;
    EXPECT_FALSE(resources.readFile(name)) << name;
  }
  EXPECT_TRUE(resources.readFile("render/inside.txt"));
  // Dots inside a longer name are fine; only a part that is exactly ".." is refused.
  EXPECT_TRUE(isSafeResourceName("render/..x/a..b.png"));
}

// A run asks for hundreds of missing pictures: the first is said once, all of them are listed.
TEST_F(FileResourcesTest, ImageSizesComeFromTheFileAndMissingImagesAreSaidOnceAndListed) {
  auto size = resources.imageSize("render/sheet.png");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 16);
  EXPECT_EQ(size->height, 8);
  // The PNG signature is right and the rest is not, so checking the signature alone would not be
  // enough.
  write("render/broken.png", "\x89PNG\r\n\x1a\nnot really");
  console::Capture capture;
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(resources.imageSize("render/missing.png"));
    EXPECT_FALSE(resources.imageSize("render/broken.png"));
  }
  // Six failed requests give one message, and it names the picture asked for first.
  EXPECT_EQ(capture.count("missing image"), 1);
  EXPECT_EQ(capture.count("render/missing.png"), 1);
  // Each name is listed once and in sorted order: missing.png was asked for first but comes
  // second.
  EXPECT_EQ(resources.missingImages(), (std::vector<std::string>{"render/broken.png", "render/missing.png"}));
}

TEST_F(FileResourcesTest, SheetFramesAndTheirPixels) {
  auto frames = resources.sheetFrames("render/sheet.plist");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].name, "blue.png");
  EXPECT_EQ(frames[1].x, 8);
  EXPECT_EQ(frames[1].width, 8);

  // The name before # is the sheet and the name after it the frame. The result is the sheet's
  // picture file with the frame's box in it.
  auto blue = locateImage(resources, "render/sheet.plist#blue.png");
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->file, std::string(TEST_DATA_DIR) + "/render/sheet.png");
  EXPECT_EQ(blue->x, 8);
  EXPECT_EQ(blue->height, 8);
  EXPECT_FALSE(locateImage(resources, "render/sheet.plist#green.png"));
  EXPECT_FALSE(locateImage(resources, "render/none.plist#blue.png"));
  auto whole = locateImage(resources, "render/quad.png");
  ASSERT_TRUE(whole);
  // Width 0 stands for the whole picture, as no frame was named.
  EXPECT_EQ(whole->width, 0);
}

TEST(SheetPlistTest, ReadsFramesAndSurvivesBrokenText) {
  const std::string good =
      "<plist><dict><key>frames</key><dict>"
      "<key>a.png</key><dict><key>offset</key><string>{0,0}</string><key>frame</key><string>{{1, "
      "2},{3,4}}</string>"
      "<key>sub</key><dict><key>frame</key><string>{{9,9},{9,9}}</string></dict></dict>"
      "<key>b&amp;c.png</key><dict><key>frame</key><string>{{5,6},{7,8}}</string></dict>"
      "</dict></dict></plist>";
  // a.png has a nested dict with its own frame of nines. Getting 1, 2, 3, 4 shows that only the
  // frame directly under the picture's name counts.
  auto frames = parseSheetPlist(good);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].name, "a.png");
  EXPECT_EQ(frames[0].x, 1);
  EXPECT_EQ(frames[0].y, 2);
  EXPECT_EQ(frames[0].width, 3);
  EXPECT_EQ(frames[0].height, 4);
  EXPECT_EQ(frames[1].name, "b&c.png");

  const std::string broken[] = {
      "",
      "<plist",
      "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{1,2},{3,",
      "<key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{1,2},{-3,4}}</string></dict>",
      "<key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{x,2},{3,4}}</string></dict>",
      "<key>frames</key><string>nothing</string>",
      "<key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{1e300,2},{3,4}}</string></"
      "dict>",
  };
  // Cut-off text, a negative size, a non-number and a number too large for an int all give no
  // frames.
  for (const std::string& text : broken) EXPECT_TRUE(parseSheetPlist(text).empty()) << text;
  // A truncated file keeps the frames before the cut.
  std::string cut = good.substr(0, good.find("<key>b&amp;c.png") + 12);
  // Twelve characters from the start of the second key end inside that frame's name, so only a.png
  // is left.
  EXPECT_EQ(parseSheetPlist(cut).size(), 1u);
}

}  // namespace
}  // namespace engine
