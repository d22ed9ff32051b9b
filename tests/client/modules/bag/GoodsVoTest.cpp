/*
 * Writes an item message by hand, reads it back with GoodsVo::readFmt and checks the resulting
 * fields. Writer and reader share no description of the layout, so the order and the format
 * letters in the helper have to match what readFmt expects. One test covers a full item, the other
 * empty lists and a body that ends too early.
 */
#include <gtest/gtest.h>

#include <span>

#include "client/modules/bag/GoodsVo.h"
#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"

namespace client {
namespace {

// The head of an item with `num`, then `props` ("h" count and "ccicc" rows), runes and refine level.
platform::MessageWriter itemMessage(int num, std::vector<platform::Fields> props,
                                    std::vector<platform::Fields> runes) {
  platform::MessageWriter writer(15001);
  // The count is written with a capital H because it is unsigned: 40000 would not fit a signed
  // 16-bit value.
  writer.writeFmt("ihhiiciHicciccic", {9, 3, 12, 2011014, 20111, 2, 0, num, 0, 5, 4, 800, 1, 2, 40, 2});
  writer.writeList("ccicc", props);
  writer.writeList("ccici", runes);
  writer.writeFmt("c", {3});
  return writer;
}

TEST(GoodsVoTest, ReadsTheHeadPropertiesByKindAndRunes) {
  // The kinds arrive out of order: each kind's entries come back in message order.
  platform::MessageWriter message = itemMessage(40000,
                                                {{3, 9, 5, 2, 1},
                                                 {5, 22, 7, 1, 30},
                                                 {1, 7, 120, 0, 0},
                                                 {3, 10, 6, 0, 2},
                                                 {4, 20, 25, 0, 0},
                                                 {-1, 8, 1, 0, 0},
                                                 {3, 11, 4, 0, 3}},
                                                {{1, 2, 0, 0, 0}, {2, 1, 0, 0, 0}, {3, 2, 400101, 7, 55}});
  platform::MessageReader reader(15001, message.body());
  GoodsPtr item = GoodsVo::readFmt(reader);
  ASSERT_TRUE(item);
  // Nothing left over shows that the lists and the refine level were read with the right widths.
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(item->num, 40000);  // unsigned
  EXPECT_EQ(item->upgrade_level, 5);
  EXPECT_EQ(item->god_type, 2);
  // Kind 3 arrives as the first, fourth and last entry, with types 9, 10 and 11, and has to come
  // out in that order.
  std::span<const GoodsProp> washed = item->propsOf(3);
  ASSERT_EQ(washed.size(), 3u);
  EXPECT_EQ(washed[0].type, 9);
  EXPECT_EQ(washed[1].b, 2);
  EXPECT_EQ(washed[2].type, 11);
  ASSERT_EQ(item->propsOf(1).size(), 1u);
  EXPECT_EQ(item->propsOf(1)[0].value, 120);
  ASSERT_EQ(item->propsOf(-1).size(), 1u);
  // Kinds 4 and 5 are divided by ten, 25 to 2.5 and 7 to 0.7, while kind 1 keeps its 120.
  EXPECT_DOUBLE_EQ(item->propsOf(4)[0].value, 2.5);  // tenths of a percent
  EXPECT_DOUBLE_EQ(item->propsOf(5)[0].value, 0.7);
  EXPECT_EQ(item->propsOf(5)[0].a, 1);
  EXPECT_TRUE(item->propsOf(2).empty());
  ASSERT_EQ(item->runes.size(), 3u);
  EXPECT_TRUE(item->runes[0].isOpen());
  EXPECT_FALSE(item->runes[1].isOpen());
  EXPECT_EQ(item->runes[2].type_id, 400101);
  EXPECT_EQ(item->refine_lv, 3);
}

TEST(GoodsVoTest, EmptyListsAndAShortBody) {
  platform::MessageWriter bare = itemMessage(1, {}, {});
  platform::MessageReader reader(15001, bare.body());
  GoodsPtr item = GoodsVo::readFmt(reader);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->prop_list.empty());
  EXPECT_TRUE(item->runes.empty());

  // The refine level is a single byte at the very end, so dropping one byte removes just that
  // field. The read must then give no item at all, not one with a default refine level.
  std::vector<std::uint8_t> cut(bare.body().begin(), bare.body().end() - 1);  // no refine level
  platform::MessageReader shortReader(15001, cut);
  shortReader.quiet();
  EXPECT_FALSE(GoodsVo::readFmt(shortReader));
}

}  // namespace
}  // namespace client
