/*
 * Checks how a struct with a visit() method becomes a message body and is read back. visit() hands
 * over the members in a fixed order, and from that order and the member types come the format
 * letters, the flat field list and the bytes on the wire. Most tests write a record with
 * recordMessage and read the body with readRecord; others feed hand-made or shortened bodies that
 * must be refused. A vector travels as a 16-bit count followed by its rows, while a std::array has
 * no count.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/net/Record.h"
#include "support/Console.h"

namespace platform {
namespace {

struct Pair {
  std::int8_t kind = 0;
  std::string label;
  template <class V>
  void visit(V& v) {
    v("kind", kind);
    v("label", label);
  }
};

// Every wire type once, a list and a nested record.
struct Sample {
  // The first seven members are named after the letter their type yields, so the expected string
  // can be checked against the declaration.
  std::int8_t c = 0;
  std::uint8_t C = 0;
  std::int16_t h = 0;
  std::uint16_t H = 0;
  std::int32_t i = 0;
  std::uint32_t I = 0;
  std::string s;
  std::vector<Pair> rows;
  Pair tail;
  template <class V>
  void visit(V& v) {
    v("c", c);
    v("C", C);
    v("h", h);
    v("H", H);
    v("i", i);
    v("I", I);
    v("s", s);
    v("rows", rows);
    v("tail", tail);
  }
};

// The unsigned values are too big for the signed type of the same width (250, 65000, 4000000000),
// so a mix-up of signs would change them on the way back.
Sample filled() {
  return Sample{-5, 250, -30000, 65000, -2000000000, 4000000000u, "名字", {{1, "a"}, {-2, "b"}}, {3, "c"}};
}

TEST(RecordTest, TheMemberTypesPickTheLettersAndTheRecordReadsBackWhole) {
  Sample sent = filled();
  FlatRecord flat = flattenRecord(sent);
  // The "h" after the first "s" is the row count, 2. Two "cs" rows follow it, and the last "cs" is
  // `tail`.
  EXPECT_EQ(flat.letters, "cChHiIshcscscs");
  EXPECT_EQ(flat.fields,
            (Fields{-5, 250, -30000, 65000, -2000000000, 4000000000u, "名字", 2, 1, "a", -2, "b", 3, "c"}));

  MessageWriter writer = recordMessage(7, sent);
  ASSERT_TRUE(writer.ok());
  MessageReader reader(7, writer.body());
  Sample got;
  ASSERT_TRUE(readRecord(reader, got));
  // Nothing left over shows that reader and writer agree on the length as well as on the values.
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(recordFields(got), flat.fields);
}

// A text member held as a view reads the very bytes of the body, and writes as a text.
struct Viewed {
  std::int8_t kind = 0;
  std::string_view label;
  template <class V>
  void visit(V& v) {
    v("kind", kind);
    v("label", label);
  }
};

TEST(RecordTest, AViewTextReadsInPlaceAndWritesAsAText) {
  MessageWriter writer = recordMessage(7, Viewed{4, "名字"});
  EXPECT_EQ(flattenRecord(Viewed{4, "名字"}).letters, "cs");
  MessageReader reader(7, writer.body());
  // Pair has the same layout with an owning string, so reading the body into it shows that a view
  // is written just like a text.
  Pair asCopy;
  ASSERT_TRUE(readRecord(reader, asCopy));
  EXPECT_EQ(asCopy.label, "名字");
  MessageReader again(7, writer.body());
  Viewed got;
  ASSERT_TRUE(readRecord(again, got));
  EXPECT_EQ(got.label, "名字");
  // The text starts at offset 3: one byte for `kind` and two for the text's length. Since the view
  // points into the writer's body, the writer must outlive `got`.
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(got.label.data()), writer.body().data() + 3);
}

TEST(RecordTest, AShortOrLyingBodyIsRefusedWithOneLine) {
  MessageWriter whole = recordMessage(7, filled());
  // Drops the one character of tail's label. Its length still says 1, so the failure comes at the
  // very last field, after both rows were read.
  std::vector<std::uint8_t> cut(whole.body().begin(), whole.body().end() - 1);
  // Numbers are big-endian: 1, 2, then 3 and 4 in two bytes each, 5 and 6 in four each, an empty
  // text (0, 0) and the row count 0x7FFF, which is 32767. No row follows.
  std::vector<std::uint8_t> hugeCount = {1, 2, 0, 3, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0x7F, 0xFF};
  std::vector<std::uint8_t> negativeCount = hugeCount;
  // Byte 16 is the high byte of the count, so 0x7FFF becomes 0xFFFF, which is -1 as a signed
  // 16-bit number.
  negativeCount[16] = 0xFF;
  for (const auto* body : {&cut, &hugeCount, &negativeCount}) {
    console::Capture console;
    MessageReader reader(7, *body);
    Sample got;
    EXPECT_FALSE(readRecord(reader, got));
    EXPECT_EQ(console.lines().size(), 1u);
    // Two rows is what the cut body really holds; a false count must not leave rows behind that
    // never arrived.
    EXPECT_LE(got.rows.size(), 2u);
  }
}

// With the list as the sole field, no later read can fail in its place: the refusal has to come
// from the list itself.
struct OnlyRows {
  std::vector<Pair> rows;
  template <class V>
  void visit(V& v) {
    v("rows", rows);
  }
};

TEST(RecordTest, ACountWithNoRowsAfterItIsRefusedEvenAsTheLastField) {
  console::Capture console;
  const std::vector<std::uint8_t> body = {0x7F, 0xFF};
  MessageReader reader(7, body);
  OnlyRows got;
  EXPECT_FALSE(readRecord(reader, got));
  EXPECT_TRUE(got.rows.empty());
}

TEST(RecordTest, AListTooLongForTheWireSpoilsTheMessage) {
  console::Capture console;
  Sample sent;
  // 0x8000 is 32768, one more than a signed 16-bit count can hold.
  sent.rows.resize(0x8000);
  MessageWriter writer = recordMessage(7, sent);
  EXPECT_FALSE(writer.ok());
}

struct IdsRow {
  std::int8_t kind = 0;
  std::int32_t value = 0;
  template <class V>
  void visit(V& v) {
    v("kind", kind);
    v("value", value);
  }
};
// With two ids the type alone does not settle the message id, so the caller names one, as in
// recordMessage<64152>. OneIdSample lists a single id and can leave it out.
struct IdsSample {
  static constexpr MessageIds ids{64151, 64152};
  std::int32_t id = 0;
  std::array<std::int16_t, 3> slots{};
  std::string name;
  std::vector<IdsRow> rows;
  std::array<IdsRow, 2> pair{};
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("slots", slots);
    v("name", name);
    v("rows", rows);
    v("pair", pair);
  }
};
struct OneIdSample {
  static constexpr MessageIds ids{13001};
  std::uint8_t flag = 0;
  template <class V>
  void visit(V& v) {
    v("flag", flag);
  }
};

TEST(RecordTest, LettersComeFromTheMemberTypesListsBracketedArraysInPlace) {
  // Reads as `i` id, `hhh` slots, `s` name, `h[ci]` the counted rows and `cici` the pair. No value
  // is at hand here, so the row is bracketed once instead of being spelled out per row as
  // flattenRecord does.
  EXPECT_EQ(recordLetters<IdsSample>(), "ihhhsh[ci]cici");
  EXPECT_EQ(recordLetters<OneIdSample>(), "C");
  static_assert(SingleMessageRecord<OneIdSample>);
  static_assert(!SingleMessageRecord<IdsSample>);
  static_assert(RecordOfMessage<IdsSample, 64152> && !RecordOfMessage<IdsSample, 13001>);
}

TEST(RecordTest, ArraysRoundTripAndAShortArrayRefusesTheRecord) {
  IdsSample sent;
  sent.id = 9;
  sent.slots = {1, -2, 3};
  sent.name = "x";
  sent.rows = {{1, 2}};
  sent.pair = {IdsRow{3, 4}, IdsRow{5, 6}};
  MessageWriter writer = recordMessage<64152>(sent);
  ASSERT_TRUE(writer.ok());
  EXPECT_EQ(writer.messageId(), 64152);
  MessageReader reader(64152, writer.body());
  IdsSample got;
  ASSERT_TRUE(readRecord(reader, got));
  EXPECT_EQ(got.slots, sent.slots);
  EXPECT_EQ(got.pair[1].value, 6);
  EXPECT_EQ(recordFields(got), recordFields(sent));

  console::Capture console;
  // Six bytes cover the 4-byte id and the first 2-byte slot, so reading stops at the second of
  // three slots.
  std::vector<std::uint8_t> cut(writer.body().begin(), writer.body().begin() + 6);
  MessageReader shortReader(64152, cut);
  IdsSample shortGot;
  EXPECT_FALSE(readRecord(shortReader, shortGot));
  EXPECT_EQ(recordMessage(OneIdSample{}).messageId(), 13001);
}

}  // namespace
}  // namespace platform
