#pragma once
// What a mail's text and attachments say: the revenge marker at the end of a
// revenge mail, read strictly, and the reward line.

#include <optional>
#include <string>

#include "client/modules/mail/MailRecords.h"

namespace client {

class ClientContext;

// The attacker a revenge mail names.
struct MailRevenge {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
};

struct MailText {
  static constexpr const char* kMarker = "[revenge]";
  // The text shown: all before the first marker (the whole text without one).
  static std::string shownText(const std::string& des);
  // The attacker of a well-formed marker: "[revenge]id,server,platform[revenge]" ending the text, three
  // decimal numbers that fit their fields; nothing otherwise.
  static std::optional<MailRevenge> revenge(const std::string& des);
  static bool hasAttachments(const MailVo& mail);
  // "钻石*100 金币*5 X*2": the amounts above 0, then the item's name and count.
  static std::string rewardLine(ClientContext& ctx, const MailVo& mail);
};

}  // namespace client
