/*
 * Checks the wire format from both ends: a writer turns values into a message body by a format of
 * one letter per field, a frame adds length and id, a decoder cuts frames out of a byte stream,
 * and a reader turns a body back into values. Errors are sticky in all three classes: a spoilt
 * writer, an overrun reader and a broken decoder stay so. Writer and reader report the first error
 * with one console line, which the tests capture and count. The decoder is fed in pieces of many
 * sizes, since a network may split a stream anywhere.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/FrameDecoder.h"
#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"
#include "platform/net/WireFormat.h"
#include "support/Console.h"

using platform::Fields;
using platform::FieldValue;
using platform::FrameDecoder;
using platform::MessageReader;
using platform::MessageWriter;

namespace {

// Writes, frames, cuts the stream again and reads back.
Fields roundTrip(int id, const std::string& format, const Fields& values) {
  MessageWriter writer(id);
  EXPECT_TRUE(writer.writeFmt(format, values));
  FrameDecoder decoder;
  decoder.feed(platform::wire::encodeFrame(writer.messageId(), writer.body()));
  std::optional<platform::Frame> frame = decoder.next();
  EXPECT_TRUE(frame.has_value());
  // EXPECT lets the test go on after a failure, so this return keeps the lines below from using an
  // empty optional.
  if (!frame) return {};
  EXPECT_EQ(frame->messageId, id);
  MessageReader reader(frame->messageId, frame->body);
  Fields read = reader.readFmt(format);
  // Nothing left over and no overrun together show that the reader used exactly the bytes the
  // writer made.
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_FALSE(reader.overran());
  return read;
}

}  // namespace

TEST(Codec, EveryLetterRoundTripsAtItsLimits) {
  // The longest text that fits, as its length is sent in 16 bits.
  const std::string longText(65535, 'x');
  const std::string chinese = "您的网络不稳定，请保证在网络通畅的情况下进行游戏";
  struct Case {
    std::string format;
    Fields values;
  };
  // Lower-case c, h and i are signed with 8, 16 and 32 bits, the capitals are unsigned, and s is a
  // text. The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an
  // int.
  const std::vector<Case> cases = {
      {"c", {-128}},
      {"c", {127}},
      {"C", {0}},
      {"C", {255}},
      {"h", {-32768}},
      {"h", {32767}},
      {"H", {65535}},
      {"i", {-2147483647 - 1}},
      {"i", {2147483647}},
      {"I", {4294967295u}},
      {"s", {""}},
      {"s", {chinese}},
      {"s", {longText}},
      {"", {}},
      {"hIs", {3, 4000000000u, "名字"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundTrip(15001, c.format, c.values), c.values) << "format " << c.format;
  }
}

TEST(Codec, UnsignedBitPatternsReadBackSigned) {
  // A value written in the unsigned range of a width reads as the signed letter's pattern.
  EXPECT_EQ(roundTrip(1, "C", {255}), Fields{255});
  MessageWriter writer(1);
  // A signed letter also accepts the unsigned range of its width: c takes 255, stores 0xFF and
  // reads back as -1.
  ASSERT_TRUE(writer.writeFmt("cHI", {255, 65535, 4294967295u}));
  MessageReader reader(1, writer.body());
  EXPECT_EQ(reader.readFmt("chi"), (Fields{-1, -1, -1}));
}

TEST(Codec, ListsCarryA16BitCountThenTheRows) {
  MessageWriter writer(14005);
  const std::vector<Fields> none;
  const std::vector<Fields> rows = {{1, "a"}, {2, "b"}};
  ASSERT_TRUE(writer.writeList("is", none));
  ASSERT_TRUE(writer.writeList("is", rows));
  // Each list starts with a 2-byte count. A row takes 4 bytes for the number, 2 for the text
  // length and 1 for the letter, so the body has 2 + 2 + 2 * 7 = 18 bytes.
  EXPECT_EQ(writer.body().size(), 2u + 2u + 2 * (4 + 2 + 1));
  MessageReader reader(14005, writer.body());
  EXPECT_TRUE(reader.readList("is").empty());
  EXPECT_EQ(reader.readList("is"), rows);
  EXPECT_EQ(reader.remaining(), 0u);
}

TEST(Codec, EmptyFormatSendsTheIdAlone) {
  MessageWriter writer(10000);
  ASSERT_TRUE(writer.writeFmt("", {}));
  // The length counts the id but not itself, so an empty body gives 4. The id 10000 is 0x2710.
  EXPECT_EQ(platform::wire::encodeFrame(writer.messageId(), writer.body()),
            (std::vector<std::uint8_t>{0, 0, 0, 4, 0, 0, 0x27, 0x10}));
}

TEST(Codec, TheByteFormIsBigEndianWithLengthPrefixedTexts) {
  MessageWriter writer(1);
  // -2 becomes 0xFE in one byte. The length before the text counts bytes, not characters: "é" is 2
  // bytes in UTF-8.
  ASSERT_TRUE(writer.writeFmt("chis", {-2, 0x0102, 0x01020304, "é"}));
  EXPECT_EQ(writer.body(),
            (std::vector<std::uint8_t>{0xFE, 0x01, 0x02, 0x01, 0x02, 0x03, 0x04, 0x00, 0x02, 0xC3, 0xA9}));
}

TEST(Codec, WritesThatCannotBeEncodedSpoilTheMessageWithOneLine) {
  struct Case {
    std::string format;
    Fields values;
  };
  // c takes -128 to 255, so 256 and -129 fall just outside. The others are numbers too big for
  // their width, a value of the wrong kind, an unknown letter, too few or too many values, and a
  // text one byte too long for its 16-bit length.
  const std::vector<Case> cases = {
      {"c", {256}}, {"c", {-129}}, {"h", {65536}}, {"i", {4294967296LL}}, {"i", {"text"}},
      {"s", {5}},   {"x", {1}},    {"ii", {1}},    {"i", {1, 2}},         {"s", {std::string(65536, 'y')}},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the lines counted belong to that case alone.
    console::Capture capture;
    MessageWriter writer(20000);
    EXPECT_FALSE(writer.writeFmt(c.format, c.values)) << c.format;
    EXPECT_FALSE(writer.ok());
    // This write would be valid by itself; it fails because of the earlier one, and must not add a
    // second line.
    EXPECT_FALSE(writer.writeFmt("c", {1}));  // stays spoilt, silently
    EXPECT_EQ(capture.lines().size(), 1u) << c.format;
    EXPECT_TRUE(capture.contains("20000")) << c.format;
  }
}

TEST(Codec, ReadPastTheEndYieldsZerosAndOneLine) {
  console::Capture capture;
  const std::vector<std::uint8_t> body = {0x00, 0x07, 0x00};  // 'h' 7, then one stray byte
  MessageReader reader(15001, body);
  EXPECT_EQ(reader.readInt16(), 7);
  // One byte is left where four are needed, so the read gives 0. From here on the reads yield
  // zeros and empty texts and print nothing more.
  EXPECT_EQ(reader.readInt32(), 0);
  EXPECT_EQ(reader.readText(), "");
  EXPECT_EQ(reader.readFmt("Is"), (Fields{0, ""}));
  EXPECT_TRUE(reader.overran());
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.contains("message 15001: read past the end"));
}

TEST(Codec, BrokenTextsAndListsNeverReadOutside) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> body;
    std::string format;  // "L" reads a list of 'i'
  };
  // The counts in these bodies promise more than follows: a text of 5 bytes with 2 present, a list
  // count of 0xFFFF, which is -1 as a signed number, and one of 0x7FFF, or 32767 rows with 4 bytes
  // behind it.
  const std::vector<Case> cases = {
      {"text longer than the body", {0x00, 0x05, 'a', 'b'}, "s"},
      {"half a text length", {0x00}, "s"},
      {"negative list count", {0xFF, 0xFF, 0, 0, 0, 1}, "L"},
      {"list longer than the body", {0x7F, 0xFF, 0, 0, 0, 1}, "L"},
      {"unknown letter", {0x01}, "z"},
  };
  for (const Case& c : cases) {
    console::Capture capture;
    MessageReader reader(9, c.body);
    if (c.format == "L") {
      reader.readList("i");
    } else {
      reader.readFmt(c.format);
    }
    // An unknown letter sets the same flag as a short body, so a caller has one thing to check for
    // both.
    EXPECT_TRUE(reader.overran()) << c.name;
    EXPECT_EQ(capture.lines().size(), 1u) << c.name;
  }
}

TEST(FrameDecoder, FramesSplitAnywhereComeOutWhole) {
  MessageWriter first(100);
  first.writeFmt("is", {42, "hello"});
  // Nothing is written to this one: a frame with an empty body must still come out as a frame.
  MessageWriter second(101);
  std::vector<std::uint8_t> stream = platform::wire::encodeFrame(100, first.body());
  const std::vector<std::uint8_t> tail = platform::wire::encodeFrame(101, second.body());
  stream.insert(stream.end(), tail.begin(), tail.end());

  FrameDecoder decoder;
  std::vector<platform::Frame> frames;
  // Feeding single bytes puts a split at every place, inside the length, the id and the body. The
  // inner loop drains the decoder after each byte, and next() gives nothing until a frame is
  // complete.
  for (std::uint8_t byte : stream) {
    decoder.feed(std::span(&byte, 1));
    while (auto frame = decoder.next()) frames.push_back(std::move(*frame));
  }
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].messageId, 100);
  EXPECT_EQ(frames[0].body, first.body());
  EXPECT_EQ(frames[1].messageId, 101);
  EXPECT_TRUE(frames[1].body.empty());
  EXPECT_EQ(decoder.pending(), 0u);
}

TEST(FrameDecoder, BadHeadersBreakTheStreamBeforeTheBodyArrives) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> header;
  };
  // The largest length taken is 0x00100004: 4 bytes of id and 1048576 of body. One more is refused
  // from the length alone, as is 3, which cannot hold the id. An id of 0x80000000 does not fit a
  // signed 32-bit number.
  const std::vector<Case> cases = {
      {"over the limit", {0x00, 0x10, 0x00, 0x05}},
      {"shorter than its id", {0x00, 0x00, 0x00, 0x03}},
      {"id out of range", {0x00, 0x00, 0x00, 0x04, 0x80, 0x00, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    FrameDecoder decoder;
    decoder.feed(c.header);
    EXPECT_FALSE(decoder.next().has_value()) << c.name;
    EXPECT_TRUE(decoder.broken()) << c.name;
    // More bytes do not revive a broken decoder: without a valid length there is no telling where
    // the next frame starts.
    decoder.feed(std::vector<std::uint8_t>(8, 0));
    EXPECT_FALSE(decoder.next().has_value()) << c.name;
  }
  // Exactly at the limit the decoder just waits for the rest; it gives no frame but is not broken.
  FrameDecoder atLimit;
  atLimit.feed(std::vector<std::uint8_t>{0x00, 0x10, 0x00, 0x04});
  EXPECT_FALSE(atLimit.next().has_value());
  EXPECT_FALSE(atLimit.broken());
}

// Frames taken as views, the stream arriving in two pieces cut at every place:
// a frame lies wholly in the first piece, across the cut, or in the second.
TEST(FrameDecoder, ViewsOfAStreamCutAnywhereMatchTheFramesSent) {
  std::vector<std::uint8_t> stream;
  std::vector<std::pair<int, std::vector<std::uint8_t>>> sent;
  for (int id : {100, 101, 102}) {
    MessageWriter writer(id);
    // The texts are 1, 2 and 3 letters long, so the frames take 15, 16 and 17 bytes and a mix-up
    // of their borders would show.
    writer.writeFmt("is", {id * 7, std::string(static_cast<std::size_t>(id - 99), 'x')});
    sent.emplace_back(id, writer.body());
    const std::vector<std::uint8_t> frame = platform::wire::encodeFrame(id, writer.body());
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  // Runs up to and including the size, so the first and last rounds also feed an empty piece,
  // which must do no harm.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameDecoder decoder;
    std::vector<std::pair<int, std::vector<std::uint8_t>>> taken;
    auto take = [&](const platform::FrameView& view) {
      // The bytes are copied inside the handler because a view merely refers to them and may not
      // outlast the call.
      taken.emplace_back(view.messageId, std::vector<std::uint8_t>(view.body.begin(), view.body.end()));
    };
    const std::span<const std::uint8_t> all(stream);
    EXPECT_TRUE(decoder.takeViews(all.first(cut), take));
    EXPECT_TRUE(decoder.takeViews(all.subspan(cut), take));
    EXPECT_EQ(taken, sent) << "cut at " << cut;
    EXPECT_EQ(decoder.pending(), 0u) << "cut at " << cut;
  }
}

TEST(FrameDecoder, ABadHeaderAfterGoodFramesStopsTakingThere) {
  MessageWriter good(100);
  good.writeFmt("i", {1});
  std::vector<std::uint8_t> stream = platform::wire::encodeFrame(100, good.body());
  // A length of 3 is shorter than the 4-byte id. The good frame added behind it would be counted
  // if the decoder skipped ahead and went on.
  stream.insert(stream.end(), {0x00, 0x00, 0x00, 0x03, 0xAA});
  const std::vector<std::uint8_t> after = platform::wire::encodeFrame(100, good.body());
  stream.insert(stream.end(), after.begin(), after.end());
  FrameDecoder decoder;
  int frames = 0;
  EXPECT_FALSE(decoder.takeViews(stream, [&](const platform::FrameView&) { ++frames; }));
  // The frame before the bad header is still delivered, although the call as a whole returns
  // false.
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(decoder.broken());
  // A valid frame fed on its own is refused too, so a caller has to start with a new decoder.
  EXPECT_FALSE(decoder.takeViews(after, [&](const platform::FrameView&) { ++frames; }));
  EXPECT_EQ(frames, 1);
}
