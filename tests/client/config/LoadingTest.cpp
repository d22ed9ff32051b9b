/*
 * Covers how table files become rows, and what happens when they can't. Most tests put small files
 * in memory, load one unit by name through a reader and then look at the table, the return value
 * and the console lines. Others use the shipped files behind a counting reader, a Config with
 * nothing loaded, or the number parser alone.
 */
#include <map>
#include <optional>
#include <vector>

#include "ConfigFixture.h"
#include "client/config/TsvTable.h"
#include "support/Console.h"

namespace client::config {
namespace {

// A reader over files held in memory, counting what it is asked for.
struct MemoryFiles {
  std::map<std::string, std::string> files;
  int reads = 0;
  // The returned reader keeps a pointer to this object, which must therefore outlive it and stay
  // in place. A path that isn't in the map counts as a read too, and gives nullopt.
  FileReader reader() {
    return [this](const std::string& path) -> std::optional<std::string> {
      ++reads;
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
  }
};

TEST(Loading, RecordLookUpChecksGoodsTypeWhileDirectReadFindsTheRow) {
  MemoryFiles data;
  // Row 5 carries goods_type 6: row(5) still returns it, while record(5) refuses it because the
  // two numbers differ. The attrs cell lists key=value pairs separated by colons, and a key that
  // isn't there reads as 0.
  data.files["config/goods.tsv"] =
      "id\tgoods_type\tgoods_name\tdesc\ttype\tsubtype\tcolor\tlv\tcareer\ticon_id\tuseType\tfabao_exp\t"
      "can_sell\tmax_overlap\tprice\tprice_type\tsell_price\tsex\tattrs\n"
      "6\t6\t铁剑\t\t1\t1\t1\t20\t1\t8\t0\t0\t1\t1\t0\t1\t0\t0\tatt=12:hit=3\n"
      "5\t6\t错号\t\t2\t0\t1\t0\t0\t7\t1\t0\t1\t1\t0\t1\t0\t0\t\n"
      "6\t6\t重号\t\t1\t1\t1\t20\t1\t8\t0\t0\t1\t1\t0\t1\t0\t0\t\n";
  Config config;
  ASSERT_TRUE(config.loadUnit("config_goods", data.reader()));
  // Out of id order, and an id twice: the rows come in id order, the first of an id kept.
  ASSERT_EQ(config.Goods().size(), 2u);
  EXPECT_EQ(config.Goods().ids(), (std::vector<int>{5, 6}));
  EXPECT_EQ(config.Goods().row(6)->goods_name, "铁剑");
  EXPECT_FALSE(config.Goods().record(5));
  ASSERT_NE(config.Goods().row(5), nullptr);
  EXPECT_EQ(config.Goods().row(5)->goods_name, "错号");
  EXPECT_EQ(config.Goods().record(6)->att, 12);
  EXPECT_EQ(config.Goods().record(6)->attribute("hit"), 3);
  EXPECT_EQ(config.Goods().record(6)->attribute("def"), 0);
}

TEST(Loading, MissingOrMalformedFileLeavesTableEmptyWithOneLine) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: the file is missing
  };
  // Each case breaks buff.tsv in one way: no file, no header, two cells where four are due, a word
  // in the state column, or no state column at all. Good cells beside the bad one don't save the
  // table.
  for (auto [name, text] :
       {Case{"missing", nullptr}, Case{"empty", ""}, Case{"short row", "id\tname\tstate\tdesc\n1001\tx\n"},
        Case{"bad number", "id\tname\tstate\tdesc\n1001\tx\ttwo\td\n"},
        Case{"missing column", "id\tname\tdesc\n1001\tx\td\n"}}) {
    MemoryFiles data;
    if (text) data.files["config/buff.tsv"] = text;
    console::Capture capture;
    Config config;
    EXPECT_FALSE(config.loadUnit("config_buff", data.reader())) << name;
    EXPECT_EQ(config.Buff().size(), 0u) << name;
    EXPECT_EQ(capture.lines().size(), 1u) << name;
    EXPECT_TRUE(capture.contains("config/buff.tsv")) << name;
  }
}

TEST(Loading, MalformedNestedCellsAreRejected) {
  MemoryFiles data;
  // The first entry, 1001,100, is well formed, yet the second one without a count rejects the
  // whole table. In the next file the attribute att has no value. The cost file has just its
  // header, so the two expected lines are one for each unit.
  data.files["config/gift.tsv"] = "id\tgoods\n300001\t1001,100;oops\n";
  data.files["config/god_goods.tsv"] = "lv\toffers\n20\t150102,1,att\n";
  data.files["config/god_goods_cost.tsv"] = "lv\tsmelt_1\tprestige_1\tsmelt_2\tprestige_2\n";
  console::Capture capture;
  Config config;
  EXPECT_FALSE(config.loadUnit("config_gift", data.reader()));
  EXPECT_FALSE(config.loadUnit("config_god_equip", data.reader()));
  EXPECT_EQ(config.Gift().size(), 0u);
  EXPECT_EQ(config.GodGoods().size(), 0u);
  EXPECT_EQ(capture.lines().size(), 2u);
}

TEST(Loading, LoadingAUnitTwiceChangesNothing) {
  MemoryFiles data;
  auto shipped = shippedData();
  // Passes every path on to the shipped data and counts it on the way. It refers to both locals,
  // so they have to live as long as it does.
  FileReader counting = [&](const std::string& path) {
    ++data.reads;
    return shipped(path);
  };
  Config config;
  ASSERT_TRUE(config.loadUnit("config_vip", counting));
  int reads = data.reads;
  auto before = config.Vip().progress(6, 20000);
  // A unit already loaded reports success without touching the reader, so the count stays the
  // same; an unknown unit name is a failure.
  EXPECT_TRUE(config.loadUnit("config_vip", counting));
  EXPECT_EQ(data.reads, reads);
  EXPECT_EQ(config.Vip().progress(6, 20000).remaining, before.remaining);
  EXPECT_EQ(config.Vip_MAX(), 15);
  EXPECT_FALSE(config.loadUnit("config_nothing", counting));
}

// Getters have to work before any unit is loaded, each with its own neutral answer: no value, an
// empty string, 0, floor 1, or VIP progress already at the top.
TEST(Loading, EmptyRegistryAnswersNothingWithoutCrashing) {
  Config config;
  console::Capture capture;
  EXPECT_FALSE(config.Goods().record(1000));
  EXPECT_EQ(config.Goods().name(1000), "");
  EXPECT_FALSE(config.GodEquipProp().nextNeed(100, 3));
  EXPECT_FALSE(config.Gemstone().upgradeNeed(1, 0));
  EXPECT_EQ(config.Gemstone().sum(1, {1, 2, 3}), 0);
  EXPECT_FALSE(config.GodGoods().offerStep(50));
  EXPECT_TRUE(config.Vip().progress(0, 0).atTop);
  EXPECT_EQ(config.Hell().floorToShow(5), 1);
  EXPECT_EQ(config.Names().randomRoleName(1, [](int lo, int) { return lo; }), "");
}

}  // namespace
}  // namespace client::config

// Cells hold whole numbers in the one form the tables use; anything else, or a
// number outside the int range, is no number.
TEST(Loading, WholeNumbersOfCells) {
  // Length alone decides nothing: 13 digits with leading zeros give 12, while 11 nines are out of
  // range. The lowest int is written as a subtraction because 2147483648 doesn't fit an int
  // literal. An empty cell is no number here, so a caller wanting 0 for it must handle that first.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"0", 0},
      {"-0", 0},
      {"42", 42},
      {"0000000000012", 12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1a", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& [cell, value] : cases)
    EXPECT_EQ(client::config::parseInt(cell), value) << '"' << cell << '"';
}
