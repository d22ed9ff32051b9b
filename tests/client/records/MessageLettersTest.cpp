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
MessageLetters lettersOf(int id, Way way, const char* wire, const T& sample = T{}) {
  return {id, way, wire, platform::recordLetters(sample), T::ids.contains(id), ""};
}

#define LETTERS(id, way, Record, wire)                \
  [] {                                                \
    auto row = lettersOf<Record>(id, Way::way, wire); \
    row.record = #Record;                             \
    return row;                                       \
  }()
#define LETTERS_OF(id, way, Record, sample, wire)             \
  [] {                                                        \
    auto row = lettersOf<Record>(id, Way::way, wire, sample); \
    row.record = #Record;                                     \
    return row;                                               \
  }()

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
