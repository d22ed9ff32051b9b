/*
 * Tests the string helpers with tables and single examples: splitting and joining by a separator,
 * encoding for form bodies, and quoting with escaped inner quotes.
 */
#include <gtest/gtest.h>

#include "client/utils/StringUtils.h"

namespace client {
namespace {

struct SplitCase {
  const char* text;
  const char* separator;
  std::vector<std::string> pieces;
};

TEST(Split, KeepsInnerEmptyPiecesAndDropsOneEmptyPieceAtTheEnd) {
  // The separator matches as a whole string, so ":|" does not split "a:b|c". Just one empty piece
  // is dropped at the end: "a,," keeps its inner one. An empty separator leaves the text whole.
  const SplitCase cases[] = {
      {"a,b,", ",", {"a", "b"}},
      {",a", ",", {"", "a"}},
      {"a,,b", ",", {"a", "", "b"}},
      {",", ",", {""}},
      {"", ",", {}},
      {"abc", ",", {"abc"}},
      {"a,,", ",", {"a", ""}},
      {"1.2.3.4:8001", ":", {"1.2.3.4", "8001"}},
      {"x:|y:|", ":|", {"x", "y"}},
      {"a:b|c", ":|", {"a:b|c"}},
      {"abc", "", {"abc"}},
      {"", "", {}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(Split(c.text, c.separator), c.pieces) << c.text << " by " << c.separator;
  }
}

TEST(Join, PutsTheSeparatorBetweenEachTwo) {
  EXPECT_EQ(Join({}, ","), "");
  EXPECT_EQ(Join({"a"}, ","), "a");
  EXPECT_EQ(Join({"1", "0", "1"}, ","), "1,0,1");
  // The round trip holds because nothing empty stands at the end; "a,b," would come back as "a,b".
  EXPECT_EQ(Join(Split("a,,b", ","), ","), "a,,b");
}

TEST(Urlencode, EncodesFormBodies) {
  EXPECT_EQ(urlencode(std::string("a+b c")), "a%2Bb+c");
  EXPECT_EQ(urlencode(std::string("_-09azAZ")), "_-09azAZ");
  EXPECT_EQ(urlencode(std::string("a.b")), "a%2Eb");
  // A newline becomes CR LF, and multi-byte characters are encoded byte by byte.
  EXPECT_EQ(urlencode(std::string("x\ny")), "x%0D%0Ay");
  EXPECT_EQ(urlencode(std::string("中")), "%E4%B8%AD");
  EXPECT_EQ(urlencode(std::string("")), "");
  EXPECT_EQ(urlencode(std::nullopt), std::nullopt);
}

TEST(ToQuot, EscapesQuotesAndWraps) {
  EXPECT_EQ(toQuot(R"(a"b)"), R"("a&quot;b")");
  EXPECT_EQ(toQuot(""), R"("")");
}

}  // namespace
}  // namespace client
