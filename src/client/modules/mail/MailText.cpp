/*
 * Turns a mail's raw text and amounts into what a row needs: the readable text, the target of a
 * revenge mail, whether anything is attached, and a reward line. The functions keep no state and
 * can be called in any order. The text is cut at the first marker even when the strict parser
 * rejects what follows it, so a malformed marker stays hidden and yields no target.
 */
#include "client/modules/mail/MailText.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsUtils.h"

namespace client {
namespace {

// A decimal number of digits only that fits in [low, high].
std::optional<long long> readNumber(std::string_view text, long long low, long long high) {
  // The largest int32 has ten digits, so eleven characters are enough, and they cannot overflow a
  // long long.
  if (text.empty() || text.size() > 11) return std::nullopt;
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first non-digit without an error, so the end check is what rejects
  // "12a". It also accepts a minus, and "-0" would pass the range check as 0, hence the sign
  // check.
  if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' || text.front() == '+')
    return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::string MailText::shownText(const std::string& des) {
  std::size_t at = des.find(kMarker);
  return at == std::string::npos ? des : des.substr(0, at);
}

std::optional<MailRevenge> MailText::revenge(const std::string& des) {
  const std::string_view marker = kMarker;
  std::size_t open = des.find(marker);
  if (open == std::string::npos) return std::nullopt;
  std::size_t from = open + marker.size();
  // The closing marker must be a second one: for the text "[revenge]" alone, from is 9 and 18
  // characters are needed, so it fails here. Without the size check the opening marker would match
  // as the ending and the length below would wrap around.
  if (des.size() < from + marker.size() ||
      des.compare(des.size() - marker.size(), marker.size(), marker) != 0)
    return std::nullopt;
  std::string_view inside(des.data() + from, des.size() - marker.size() - from);
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    std::size_t comma = inside.find(',', start);
    // Empty fields are kept as empty pieces, which readNumber refuses; "7,2,1," gives four pieces
    // and fails the count.
    pieces.push_back(
        inside.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (pieces.size() != 3) return std::nullopt;
  auto id = readNumber(pieces[0], 0, std::numeric_limits<std::int32_t>::max());
  auto server = readNumber(pieces[1], 0, std::numeric_limits<std::int16_t>::max());
  auto platform = readNumber(pieces[2], 0, std::numeric_limits<std::int16_t>::max());
  if (!id || !server || !platform) return std::nullopt;
  return MailRevenge{static_cast<std::int32_t>(*id), static_cast<std::int16_t>(*server),
                     static_cast<std::int16_t>(*platform)};
}

bool MailText::hasAttachments(const MailVo& mail) {
  return mail.type_id > 0 || mail.goods_num > 0 || mail.popular_num > 0 || mail.honour_num > 0 ||
         mail.golds > 0 || mail.coins > 0;
}

std::string MailText::rewardLine(ClientContext& ctx, const MailVo& mail) {
  std::string line;
  // The position picks the label: the first amount uses number 1 of content5, so a reordering here
  // would mislabel the amounts.
  const std::int32_t amounts[] = {mail.golds, mail.coins, mail.honour_num, mail.popular_num};
  for (int i = 0; i < 4; ++i) {
    if (amounts[i] <= 0) continue;
    line += fillText(textsOf(ctx).label("mail_lang", "content5", i + 1), amounts[i]);
  }
  if (mail.type_id > 0) {
    std::optional<config::Goods> goods = GoodsUtils::getInstance(ctx).getGoodsInfoByTypeId(mail.type_id);
    // An item the goods table doesn't know is left out, and the amounts before it still show.
    if (goods) line += goods->goods_name + "*" + std::to_string(mail.goods_num);
  }
  return line;
}

}  // namespace client
