/*
 * Checks the markup strings that chat lines are turned into, character by character in most cases.
 * Expression tokens, escaping, ages and server tags are tested on their own first, then notices
 * and whole lines that combine them.
 */
#include <gtest/gtest.h>

#include "client/modules/chat/ChatFormat.h"

namespace client {
namespace {

std::string white(const std::string& text) { return "[fontColor=ffffff]" + text + "[/fontColor]"; }
std::string face(int n) { return "[image=chat/expression/e" + std::to_string(n) + ".png][/image]"; }

TEST(ChatFormatTest, ExpressionTokensInRangeBecomeImagesAndTheRestStaysText) {
  struct Case {
    const char* text;
    std::string shown;
  };
  // Numbers 1 to 25 are images, with or without a leading zero. In "a/7/25/b" the second slash
  // closes the 7 and cannot open another token, so "25/b" stays text. The long number would
  // overflow a 32-bit int and must be kept as text too.
  for (const Case& c :
       {Case{"早/3/晚", white("早") + face(3) + white("晚")}, Case{"/05/", face(5)},
        Case{"/26/ /0/", white("/26/ /0/")}, Case{"a/7/25/b", white("a") + face(7) + white("25/b")},
        Case{"/99999999999/", white("/99999999999/")}, Case{"", ""}}) {
    EXPECT_EQ(ChatFormat::formatExpression(c.text, 1), c.shown) << c.text;
  }
}

TEST(ChatFormatTest, PlayerTextCannotOpenMarkup) {
  ChatVo line;
  line.type = 1;
  line.name = "[image=x]";
  line.content = "[fontColor=ff0000]红[/fontColor]";
  const std::string shown = ChatFormat::line(line, ChatFormat::Form::Strip, 0, 0);
  EXPECT_EQ(shown.find("[image=x]"), std::string::npos);
  EXPECT_NE(shown.find("\\[image=x\\]"), std::string::npos);
  EXPECT_EQ(shown.find("[fontColor=ff0000]"), std::string::npos);
}

TEST(ChatFormatTest, AgesAndServerTags) {
  // 180 seconds is the last age without a suffix. After that the largest whole unit is shown,
  // rounded down: 181 seconds is 3 minutes and 25 hours is 1 day.
  EXPECT_EQ(ChatFormat::ageSuffix(180), "");
  EXPECT_EQ(ChatFormat::ageSuffix(181), "[3分钟前]");
  EXPECT_EQ(ChatFormat::ageSuffix(3601), "[1小时前]");
  EXPECT_EQ(ChatFormat::ageSuffix(25 * 3600), "[1天前]");
  EXPECT_EQ(ChatFormat::serverTag(2005, 5), "[外域5服]");
  EXPECT_EQ(ChatFormat::serverTag(905, 5), "[905服]");
}

TEST(ChatFormatTest, NoticesTurnBlackTextWhiteButNeverTheDigitsOfTheText) {
  ChatVo notice;
  notice.type = 10;
  // The number contains six zeros in a row, so a plain search and replace of the colour code would
  // damage it.
  notice.content = "[fontColor=000000]玩家10000000获得神器[/fontColor]";
  EXPECT_EQ(ChatFormat::noticeLine(notice),
            "[fontColor=00ff00][系统公告][/fontColor][fontColor=ffffff]玩家10000000获得神器[/fontColor]");
}

TEST(ChatFormatTest, EachFormHasItsPrefixColoursAndAge) {
  ChatVo guild;
  guild.type = 2;
  guild.name = "甲";
  guild.content = "好";
  guild.vip = 3;
  guild.timestamp = 1000;
  // 600 seconds after the timestamp gives the ten minute suffix.
  const std::string window = ChatFormat::line(guild, ChatFormat::Form::Window, 1000 + 600, 3);
  EXPECT_EQ(window,
            "[fontColor=ffff00][帮派][/fontColor][image=icon/svip/vip3.png][/image]"
            "[fontColor=000000]甲: [/fontColor][fontColor=000000]好[/fontColor]"
            "[fontColor=a5a5a5][10分钟前][/fontColor]");
  ChatVo cross = guild;
  cross.type = 3;
  cross.vip = 0;
  cross.server_id = 2005;
  // The time equals the timestamp and vip is 0, so both suffix and icon are missing.
  EXPECT_EQ(ChatFormat::line(cross, ChatFormat::Form::Cross, 1000, 5),
            "[fontColor=00ff00][外域5服][/fontColor][fontColor=ffffff]甲: "
            "[/fontColor][fontColor=ffffff]好[/fontColor]");
}

}  // namespace
}  // namespace client
