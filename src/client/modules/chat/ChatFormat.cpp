/*
 * Builds the rich-text markup of chat lines from chat records. line() joins a channel tag, badge
 * images, the name, the content and an age, and passes the content through formatExpression(),
 * which splits it into expression images and coloured text. noticeLine() works apart from these
 * and changes just the black colour inside the content's markup. No state is kept: the clock and
 * the own server come in as arguments.
 */
#include "client/modules/chat/ChatFormat.h"

#include <cstdlib>

#include "client/language/TextFormat.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichTextMarkup.h"

namespace client {
namespace {

constexpr int kWhite = 1;
constexpr int kGreen = 2;
constexpr int kBlack = 7;
constexpr int kGrey = 8;
constexpr int kYellow = 12;
constexpr std::string_view kBlackColour = "fontColor=000000";
constexpr std::string_view kWhiteColour = "fontColor=ffffff";
// Digits past this many cannot be an expression number; the token stays text.
constexpr std::size_t kLongestNumber = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text segment of `text` when it is not empty.
void appendText(std::string& out, std::string_view text, int color) {
  if (!text.empty()) out += ColorUtils::formatRichText(color, escapeMarkup(text));
}

std::string image(const std::string& path) { return "[image=" + path + "][/image]"; }

}  // namespace

std::string ChatFormat::expressionImage(int number) {
  return "chat/expression/e" + std::to_string(number) + ".png";
}

// `stretch` marks where the unwritten text begins, so a rejected token needs no copying: it falls
// into the next text segment. "hi/3/yo" gives the text "hi", image 3, then "yo" from the last
// call. An accepted token uses up its closing slash, so "/3/4/" gives image 3 and the text "4/".
std::string ChatFormat::formatExpression(std::string_view text, int color) {
  std::string out;
  std::size_t stretch = 0;  // start of the text not yet written
  std::size_t at = text.find('/');
  while (at != std::string_view::npos) {
    std::size_t end = at + 1;
    while (end < text.size() && isDigit(text[end])) ++end;
    const std::size_t digits = end - at - 1;
    if (digits == 0 || end >= text.size() || text[end] != '/') {
      at = text.find('/', at + 1);
      continue;
    }
    std::string_view number = text.substr(at + 1, digits);
    while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
    // Leading zeros are already gone, so "/007/" counts as 7. A number still too long becomes 0,
    // which is below the first expression and is rejected by the range check.
    const int value = number.size() <= kLongestNumber ? std::atoi(std::string(number).c_str()) : 0;
    if (value < kFirstExpression || value > kLastExpression) {
      // In "/99/3/" the search resumes on the slash after 99, so image 3 is still found and "/99"
      // stays text.
      at = text.find('/', end);  // the closing slash may open the next token
      continue;
    }
    appendText(out, text.substr(stretch, at - stretch), color);
    out += image(expressionImage(value));
    stretch = end + 1;
    at = text.find('/', stretch);
  }
  appendText(out, text.substr(stretch), color);
  return out;
}

std::string ChatFormat::ageSuffix(long long age) {
  // Limits are inclusive and divisions round down: 181 s gives 3 minutes, 3600 s gives 60 minutes,
  // 3601 s gives 1 hour. A timestamp ahead of the clock makes the age negative and gives no
  // suffix.
  if (age <= kMinutesAfter) return "";
  if (age <= kHour) return fillText("[%s分钟前]", age / 60);
  if (age <= kDay) return fillText("[%s小时前]", age / kHour);
  return fillText("[%s天前]", age / kDay);
}

std::string ChatFormat::serverTag(int senderServerId, int ownServerId) {
  const int number = senderServerId % kOuterDomainGap;
  // Sender 2005 seen from 1005 is exactly 1000 away and gets the plain tag with number 5; seen
  // from 1004 the gap is 1001 and the outer tag is used.
  if (std::abs(ownServerId - senderServerId) > kOuterDomainGap) return fillText("[外域%s服]", number);
  return fillText("[%s服]", number);
}

std::string ChatFormat::noticeLine(const ChatVo& record) {
  std::string content = record.content;
  for (std::size_t at = content.find(kBlackColour); at != std::string::npos;
       at = content.find(kBlackColour, at + kWhiteColour.size()))
    content.replace(at, kBlackColour.size(), kWhiteColour);
  return ColorUtils::formatRichText(kGreen, "[系统公告]") + content;
}

std::string ChatFormat::line(const ChatVo& record, Form form, long long now, int ownServerId) {
  std::string out;
  int textColor = kWhite;
  if (form == Form::Strip && record.type == 2) out += ColorUtils::formatRichText(kGreen, "[帮派]");
  if (form == Form::Window) {
    textColor = kBlack;
    if (record.type == 2) out += ColorUtils::formatRichText(kYellow, "[帮派]");
  }
  if (form == Form::Cross && record.type == 3)
    out += ColorUtils::formatRichText(kGreen, serverTag(record.server_id, ownServerId));
  if (record.title > 0) out += image("icon/title/title" + std::to_string(record.title) + ".png");
  if (record.vip > 0) out += image("icon/svip/vip" + std::to_string(record.vip) + ".png");
  if (record.job > 0) out += image("icon/job/job" + std::to_string(record.job) + ".png");
  out += ColorUtils::formatRichText(textColor, escapeMarkup(record.name + ": "));
  out += formatExpression(record.content, textColor);
  if (form != Form::Strip) {
    std::string age = ageSuffix(now - record.timestamp);
    if (!age.empty()) out += ColorUtils::formatRichText(kGrey, age);
  }
  return out;
}

}  // namespace client
