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
      // --- hang-up fight (the poll's answer is the fight report, held by the report reader's test) ---
      LETTERS(20001, toServer, FightAskRecord, ""),
      LETTERS(12103, toServer, FightAskRecord, ""),
      LETTERS(12103, fromServer, QuickFightPriceRecord, "hcc"),
      LETTERS(12104, toServer, FightAskRecord, ""),
      LETTERS(12104, fromServer, QuickFightRecord, "ccccc"),
      LETTERS(20002, fromServer, FightResultRecord, "cihhhhIihchhchhhhhhhhhhhih[chhii]"),
      // --- field PK ---
      LETTERS(12110, toServer, PkAskRequest, ""),
      LETTERS(12110, fromServer, PkListRecord, "hhiih[ihhhchs]"),
      LETTERS(12111, toServer, PkAskRequest, ""),
      LETTERS(12111, fromServer, PkResultRecord, "c"),
      LETTERS(12112, toServer, PkAskRequest, ""),
      LETTERS_OF(12112, fromServer, PkBuyCountRecord, PkBuyCountRecord{1}, "chi"),
      LETTERS_OF(12112, fromServer, PkBuyCountRecord, PkBuyCountRecord{2}, "c"),
      LETTERS(12113, toServer, PkAskRequest, ""),
      LETTERS(12113, fromServer, PkResultRecord, "c"),
      LETTERS(12114, toServer, PkTargetRequest, "ihh"),
      LETTERS(12114, fromServer, PkResultRecord, "c"),
      LETTERS(12115, toServer, PkTargetRequest, "ihh"),
      LETTERS(12115, fromServer, PkResultRecord, "c"),
      // --- purgatory ---
      LETTERS(12201, toServer, PurgatoryAskRequest, ""),
      LETTERS(12201, fromServer, PurgatoryStateRecord, "h[h]h[h]h[hs]ch"),
      LETTERS(12202, toServer, PurgatoryAskRequest, ""),
      LETTERS_OF(12202, fromServer, PurgatorySweepRecord, PurgatorySweepRecord{1}, "ch[hiih[ih]]"),
      LETTERS_OF(12202, fromServer, PurgatorySweepRecord, PurgatorySweepRecord{3}, "c"),
      LETTERS(12203, toServer, PurgatoryAskRequest, ""),
      LETTERS(12203, fromServer, PurgatoryResultRecord, "c"),
      LETTERS(12204, toServer, HellChallengeRequest, "h"),
      LETTERS(12204, fromServer, PurgatoryResultRecord, "c"),
      // --- demon towers (the challenge answers' fight reports follow these heads) ---
      LETTERS(55201, toServer, PurgatoryAskRequest, ""),
      LETTERS(55201, fromServer, TowerListRecord, "ch[cc]"),
      LETTERS(55202, toServer, TowerRequest, "c"),
      LETTERS(55202, fromServer, TowerInfoRecord, "ihcch[cihsccc]"),
      LETTERS(55203, toServer, TowerGiftRequest, "cc"),
      LETTERS(55203, fromServer, TowerGiftListRecord, "h[cicc]"),
      LETTERS(55205, toServer, TowerClaimRequest, "cc"),
      LETTERS(55205, fromServer, PurgatoryResultRecord, "c"),
      LETTERS(55206, toServer, TowerClaimRequest, "cc"),
      LETTERS(55206, fromServer, PurgatoryResultRecord, "c"),
      LETTERS(55207, toServer, TowerChallengeRequest, "cc"),
      LETTERS_OF(55207, fromServer, TowerChallengeHead, TowerChallengeHead{1}, "ch"),
      LETTERS_OF(55207, fromServer, TowerChallengeHead, TowerChallengeHead{2}, "c"),
      LETTERS(55208, toServer, TowerChallengeRequest, "cc"),
      LETTERS_OF(55208, fromServer, TowerChallengeHead, TowerChallengeHead{0}, "ch"),
      LETTERS(55209, toServer, TowerRequest, "c"),
      LETTERS(55209, fromServer, PurgatoryResultRecord, "c"),
      LETTERS(55210, toServer, PurgatoryAskRequest, ""),
      LETTERS(55210, fromServer, TowerPacketRecord, "h[c]"),
      LETTERS(55211, toServer, TowerRequest, "c"),
      LETTERS(55211, fromServer, TowerBossRecord, "ishc"),
      LETTERS(55212, toServer, TowerRequest, "c"),
      LETTERS(55212, fromServer, TowerBossFightHead, "cih"),
      // --- world boss ---
      LETTERS(31000, toServer, WorldBossAskRequest, ""),
      LETTERS(31000, fromServer, WorldBossVo, "iiishcciiciiiciicic"),
      LETTERS(31001, toServer, WorldBossAskRequest, ""),
      LETTERS(31001, fromServer, WorldBossRankRecord, "h[ihhshii]s"),
      LETTERS(31002, toServer, WorldBossAskRequest, ""),
      LETTERS(31002, fromServer, WorldBossResultRecord, "c"),
      LETTERS(31003, toServer, WorldBossAskRequest, ""),
      LETTERS(31003, fromServer, WorldBossResultRecord, "c"),
      LETTERS(31004, toServer, WorldBossAskRequest, ""),
      LETTERS(31004, fromServer, WorldBossResultRecord, "c"),
      LETTERS(31005, toServer, WorldBossAutoJoinRequest, "c"),
      LETTERS(31005, fromServer, WorldBossResultRecord, "c"),
      LETTERS(31006, fromServer, WorldBossPushRecord, "i"),
      // --- arena, peak arena, sky palace ---
      LETTERS(21001, toServer, ArenaAskRequest, ""),
      LETTERS(38008, toServer, PeakArenaAskRequest, ""),
      LETTERS(38008, fromServer, PeakArenaStateRecord, "i"),
      LETTERS(38100, toServer, TianGongAskRequest, ""),
      LETTERS(38100, fromServer, TianGongStatusRecord, "c"),
      // --- gems, elements, magic treasure ---
      LETTERS(17000, toServer, GemAskRequest, ""),
      LETTERS(41000, toServer, GemAskRequest, ""),
      LETTERS(40001, toServer, ElementAskRequest, ""),
      LETTERS(40001, fromServer, ElementStateRecord, "h[ccih[ci]hh[ci]chchii]cci"),
      LETTERS(37000, toServer, MagicJewelAskRequest, ""),
      LETTERS(37000, fromServer, MagicJewelRecord, "ch[cii]iiih"),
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
