#include <gtest/gtest.h>

#include "client/modules/loginNotice/NoticeMarkup.h"
#include "client/utils/RichTextMarkup.h"

namespace client {
namespace {

TEST(NoticeMarkupTest, LinesBecomeRichTexts) {
  EXPECT_EQ(noticeLines("[a24][c6]公告[c6][a24][n]"),
            std::vector<std::string>{"[fontColor=ff0000 fontSize=24]公告[/fontColor]"});
  EXPECT_TRUE(noticeLines("[a24][c6]公告[c6][a24]").empty());
  EXPECT_TRUE(noticeLines("").empty());
  // Two "[n]" in a row add no line; text between pairs and after the last "[n]" is not shown.
  std::vector<std::string> lines = noticeLines("[c1]一[c1]外[a20][c2]二[c2][a20][n][n]尾[c1]x[c1]");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find("外"), std::string::npos);
  // The i-th colour pair takes the i-th size pair, counted by closing markers.
  EXPECT_NE(lines[0].find("fontSize=20]一"), std::string::npos);
  EXPECT_NE(lines[0].find("]二[/fontColor]"), std::string::npos);
  EXPECT_EQ(lines[0].find("fontSize=20]二"), std::string::npos);
}

TEST(NoticeMarkupTest, NetworkMarkupCannotOpenImages) {
  std::vector<std::string> lines = noticeLines("[c1][image=a.png][/image][c1][n]");
  ASSERT_EQ(lines.size(), 1u);
  // The tags show as the text they are and open no image.
  for (const RichSegment& segment : parseRichText(lines[0], {})) {
    EXPECT_FALSE(segment.image);
    EXPECT_EQ(segment.text, "[image=a.png][/image]");
  }
}

TEST(NoticeMarkupTest, SplictKeepsPiecesEndingAtTheMatch) {
  EXPECT_EQ(splict("a[n]b[n]c", "[n]"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(splict("", "[n]").empty());
}

}  // namespace
}  // namespace client
