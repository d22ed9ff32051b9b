// Every message the client reads or sends, with the letters its body has on
// the wire, written down from the message tables rather than from the code,
// held against the letters its record's declaration gives. A field swapped,
// dropped or of another width fails here, where a round trip through the one
// declaration cannot see it.
//
// Letters: c h i signed 8, 16, 32 bits, C H I unsigned, s a text; a list is
// its 16-bit count "h" and its row's letters in brackets, "h[shcc]". A record
// whose tail depends on a value read before it (a result code) is given by a
// sample holding such a value.
//
// Each feature keeps its rows in a block of its own, in message order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllRecordHeaders.h"
#include "platform/net/Record.h"

namespace client {
namespace {

enum class Way { toServer, fromServer };

struct MessageLetters {
  int id;
  Way way;
  const char* wire;     // as the message tables give it
  std::string derived;  // from the record's declaration
  bool named;           // the record names this message
  const char* record;
};

template <platform::MessageRecord T>
MessageLetters lettersOf(int id, Way way, const char* record, const T& sample, const char* wire) {
  return {id, way, wire, platform::recordLetters(sample), T::ids.contains(id), record};
}

// A message and its letters; LETTERS_OF gives a sample record (a tail read only for some codes).
#define LETTERS(id, way, Record, wire) lettersOf<Record>(id, Way::way, #Record, Record{}, wire)
#define LETTERS_OF(id, way, Record, ...) lettersOf<Record>(id, Way::way, #Record, __VA_ARGS__)

std::vector<MessageLetters> allMessages() {
  return {
      // --- activities, shop, top-up ---
      LETTERS(24000, toServer, DailyGiftRequest, ""),
      LETTERS(24000, fromServer, DailyGiftListRecord, "h[cic]"),
      LETTERS(24001, toServer, DailyGiftClaimRequest, "c"),
      LETTERS(24001, fromServer, DailyGiftResult, "c"),
      LETTERS(24002, fromServer, DailyGiftRequest, ""),
      LETTERS(26000, toServer, ShopRequest, ""),
      LETTERS(26000, fromServer, ShopRecord, "hh[ciiicc]cciiiicii"),
      LETTERS(26001, toServer, ShopBuyRequest, "h[c]"),
      LETTERS(26001, fromServer, ShopBuyAnswer, "ch[ii]II"),
      LETTERS(26002, toServer, ShopRequest, ""),
      LETTERS(26002, fromServer, ShopRenewAnswer, "ci"),
      LETTERS(26003, toServer, CoinBuyRequest, "c"),
      LETTERS(26003, fromServer, CoinBuyAnswer, "cIIh[ic]"),
      LETTERS(27000, toServer, GiftCodeRequest, "s"),
      LETTERS(27000, fromServer, DailyGiftResult, "c"),
      LETTERS(28000, toServer, RechargeRequest, ""),
      LETTERS(28000, fromServer, VipRecord, "cii"),
      LETTERS(29000, toServer, RechargeRequest, ""),
      LETTERS(29000, fromServer, ChargeListRecord, "ch[hciiihc]"),
      LETTERS(30000, toServer, ActivityInfoRequest, ""),
      LETTERS(30000, fromServer, GiftPackListRecord, "h[csiiihc]"),
      LETTERS(30030, toServer, ActivityInfoRequest, ""),
      LETTERS(30030, fromServer, DoubleFlagsRecord, "h[cc]"),
      LETTERS(30070, toServer, ActivityInfoRequest, ""),
      LETTERS(30070, fromServer, BigWheelRecord, "hiih[cii]"),
      LETTERS(30090, toServer, ActivityInfoRequest, ""),
      LETTERS(30090, fromServer, ActivityListRecord, "h[cic]"),
      LETTERS(30120, toServer, ActivityInfoRequest, ""),
      LETTERS(30120, fromServer, RebateRecord, "iicih"),
      LETTERS(30150, toServer, ActivityInfoRequest, ""),
      LETTERS(30150, fromServer, DailyRechargeRecord, "iih[iiic]"),
      LETTERS(30160, toServer, ActivityInfoRequest, ""),
      LETTERS(30160, fromServer, RebateWheelRecord, "cci"),
      LETTERS(34001, toServer, ActivenessRequest, ""),
      LETTERS(34001, fromServer, ActivenessRecord, "ih[cscchc]h[hic]"),
      LETTERS(34002, toServer, ActivenessAwardRequest, "h"),
      LETTERS(34002, fromServer, ActivenessAwardAnswer, "c"),
      // --- guild, chat, mail ---
      LETTERS(11000, toServer, ChatSendRequest, "cs"),
      LETTERS(11000, fromServer, ChatVo, "cihhschcisc"),
      LETTERS(11001, toServer, ChatHistoryAsk, ""),
      LETTERS(11001, fromServer, ChatHistoryAnswer, "h[cihhschcisc]"),
      LETTERS(11002, toServer, ChatHistoryAsk, ""),
      LETTERS(11002, fromServer, ChatHistoryAnswer, "h[cihhschcisc]"),
      LETTERS(18000, toServer, GuildAsk, ""),
      LETTERS(18000, fromServer, GuildListAnswer, "h[ihhcscc]"),
      LETTERS(18001, toServer, GuildAsk, ""),
      LETTERS(18001, fromServer, GuildFoundAnswer, "ch[ihhcscc]"),
      LETTERS(18002, toServer, GuildTextRequest, "s"),
      LETTERS(18002, fromServer, GuildFoundAnswer, "ch[ihhcscc]"),
      LETTERS(18003, toServer, GuildTextRequest, "s"),
      LETTERS(18003, fromServer, GuildResult, "c"),
      LETTERS(18004, toServer, GuildAsk, ""),
      LETTERS_OF(18004, fromServer, GuildOwnAnswer, GuildOwnAnswer{1, {}}, "cicscciisiicccci"),
      LETTERS_OF(18004, fromServer, GuildOwnAnswer, GuildOwnAnswer{2, {}}, "c"),
      LETTERS(18005, toServer, GuildAsk, ""),
      LETTERS(18005, fromServer, GuildSignAnswer, "ciI"),
      LETTERS(18006, toServer, GuildDonateRequest, "ii"),
      LETTERS(18006, fromServer, GuildDonateAnswer, "ciiiII"),
      LETTERS(18007, toServer, GuildAsk, ""),
      LETTERS_OF(18007, fromServer, GuildShopAnswer, GuildShopAnswer{1, 0, {}, 0, 0}, "cih[ii]ii"),
      LETTERS_OF(18007, fromServer, GuildShopAnswer, GuildShopAnswer{0, 0, {}, 0, 0}, "ci"),
      LETTERS(18008, toServer, GuildAsk, ""),
      LETTERS(18008, fromServer, GuildShopRefreshAnswer, "ch[ii]"),
      LETTERS(18009, toServer, GuildIdRequest, "i"),
      LETTERS(18009, fromServer, GuildBuyAnswer, "ciic"),
      LETTERS(18010, toServer, GuildAsk, ""),
      LETTERS(18010, fromServer, GuildShopUpgradeAnswer, "cci"),
      LETTERS(18011, toServer, GuildAsk, ""),
      LETTERS(18011, fromServer, GuildPeopleAnswer, "h[ihhchscicci]"),
      LETTERS(18012, toServer, GuildActionAsk, ""),
      LETTERS(18012, fromServer, GuildResult, "c"),
      LETTERS(18013, toServer, GuildConditionRequest, "ic"),
      LETTERS(18013, fromServer, GuildConditionAnswer, "cic"),
      LETTERS(18014, toServer, GuildTextRequest, "s"),
      LETTERS(18014, fromServer, GuildNoticeAnswer, "cs"),
      LETTERS(18015, toServer, GuildMemberRequest, "ihh"),
      LETTERS(18015, fromServer, GuildResult, "c"),
      LETTERS(18016, toServer, GuildJoinRequest, "ihh"),
      LETTERS(18016, fromServer, GuildResult, "c"),
      LETTERS(18017, toServer, GuildAppointRequest, "ihhc"),
      LETTERS(18017, fromServer, GuildResult, "c"),
      LETTERS(18018, toServer, GuildIdRequest, "i"),
      LETTERS(18018, fromServer, GuildResult, "c"),
      LETTERS(18019, toServer, GuildActionAsk, ""),
      LETTERS(18019, fromServer, GuildAcademyAnswer, "cc"),
      LETTERS(18020, toServer, GuildActionAsk, ""),
      LETTERS(18020, fromServer, GuildSkillAnswer, "h[isciics]ih[ci]"),
      LETTERS(18030, toServer, GuildActionAsk, ""),
      LETTERS(18030, fromServer, GuildBossVo,
              "cciiiicicii"
              "h[hsc]"),
      LETTERS(18031, toServer, GuildActionAsk, ""),
      LETTERS(18031, fromServer, GuildResult, "c"),
      LETTERS(18032, toServer, GuildActionAsk, ""),
      LETTERS(18032, fromServer, GuildBlessAnswer, "cI"),
      LETTERS(18033, toServer, GuildActionAsk, ""),
      LETTERS(18033, fromServer, GuildResult, "c"),
      LETTERS(19001, toServer, MailListAsk, ""),
      LETTERS(19001, fromServer, MailListAnswer, "h[iihhciiiiiiis]"),
      LETTERS(19002, toServer, MailIdRequest, "i"),
      LETTERS(19002, fromServer, MailResult, "c"),
      LETTERS(19003, toServer, MailIdRequest, "i"),
      LETTERS(19003, fromServer, MailResult, "c"),
      LETTERS(19004, fromServer, MailResult, "c"),
      // --- red packets ---
      LETTERS(64150, fromServer, RedPacketRecord, "chscc"),
      LETTERS(64151, toServer, RedPacketKeyRequest, "h"),
      LETTERS(64151, fromServer, RedPacketOpenAnswer, "ch"),
      LETTERS(64152, toServer, RedPacketKeyRequest, "h"),
      LETTERS(64152, fromServer, RedPacketTakersAnswer, "hh[shcc]"),
      LETTERS(64153, fromServer, RedPacketTakenRecord, "sh"),
  };
}

TEST(MessageLettersTest, EveryMessageRecordHasTheLettersOfTheWire) {
  for (const MessageLetters& message : allMessages()) {
    SCOPED_TRACE(std::to_string(message.id) +
                 (message.way == Way::toServer ? " to server " : " from server ") + message.record);
    EXPECT_EQ(message.derived, message.wire);
    EXPECT_TRUE(message.named) << "the record does not name message " << message.id;
  }
}

}  // namespace
}  // namespace client
