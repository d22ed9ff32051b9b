#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ConfigFixture.h"
#include "client/config/PresplitTables.h"

namespace client::config {
namespace {

// The split linked in must be the split of the files as they stand: every cell
// where a fresh parse puts it, and every number the parse of its cell.
TEST(PresplitTables, EveryShippedDataFileIsSplitAsParsingSplitsIt) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(CLIENT_SOURCE_RES_DIR) + "/config")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".tsv") continue;
    std::string text = *shippedData()("config/" + name);
    const auto parsed = TsvTable::parse(text, nullptr);
    ASSERT_TRUE(parsed) << name;
    const auto split = presplitTable(name, text);
    ASSERT_TRUE(split) << name << ": not split at build time";
    ++files;
    ASSERT_EQ(split->cellCount(), parsed->cellCount()) << name;
    ASSERT_EQ(split->rowCount(), parsed->rowCount()) << name;
    for (int c = 0; c < static_cast<int>(parsed->header()); ++c) {
      for (std::size_t r = 0; r < parsed->rowCount(); ++r) {
        ASSERT_EQ(split->cell(r, c), parsed->cell(r, c)) << name << " row " << r << " column " << c;
        const std::string_view cell = parsed->cell(r, c);
        const std::optional<int> number = cell.empty() ? 0 : parseInt(cell);
        if (number != TsvTable::kNotANumber) {
          ASSERT_EQ(split->presplitNumber(r, c), number) << name << " " << cell;
        }
      }
    }
  }
  EXPECT_GT(files, 10);
}

TEST(PresplitTables, AnyOtherTextOrAMalformedSplitIsLeftToTheParser) {
  std::string text = *shippedData()("config/vip.tsv");
  text.back() = text.back() == '1' ? '2' : '1';
  const std::string changed = text;
  EXPECT_FALSE(presplitTable("vip.tsv", text));
  EXPECT_EQ(text, changed) << "kept for the parser";
  EXPECT_FALSE(presplitTable("unknown.tsv", text));
  for (std::string_view blob :
       {std::string_view(), builtInSplits().substr(0, 20), std::string_view("TSPL....")})
    EXPECT_FALSE(presplitTable(blob, "vip.tsv", text));
}

// A file of the same size as the one split, one digit changed (an update, say): its
// own numbers count, compared in the folder as the client compares them.
TEST(PresplitTables, AChangedFileOfTheSameSizeIsReadForItself) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "presplit_changed";
  std::filesystem::create_directories(folder / "config");
  ASSERT_EQ(*shippedData()("config/vip_max.tsv"), "max\n15\n");
  for (const char* same : {"vip.tsv", "vip_intro.tsv"})
    std::ofstream(folder / "config" / same, std::ios::binary)
        << *shippedData()(std::string("config/") + same);
  for (const char* max : {"max\n15\n", "max\n16\n"}) {
    { std::ofstream(folder / "config" / "vip_max.tsv", std::ios::binary) << max; }
    const FileReader read = folderReader(folder.string());
    ASSERT_TRUE(read.comparesInPlace());
    VipTables vip;
    ASSERT_TRUE(vip.load(read));
    EXPECT_EQ(vip.max(), max[5] == '5' ? 15 : 16) << max;
  }
}

}  // namespace
}  // namespace client::config
