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
      // --- skills, pets, rebirth ---
      LETTERS(14000, toServer, SkillEmptyRequest, ""),
      LETTERS(14000, fromServer, LearnedSkillsRecord, "ch[ic]"),
      LETTERS(14001, toServer, SkillSetRequest, "c"),
      LETTERS(14001, fromServer, SkillSetRecord, "ch[ic]"),
      LETTERS(14002, toServer, SaveSkillSetRequest, "ch[i]"),
      LETTERS(14002, fromServer, SkillResultRecord, "c"),
      LETTERS(14003, toServer, SkillEmptyRequest, ""),
      LETTERS(14003, fromServer, InscriptionDrawRecord, "ciii"),
      LETTERS(14004, toServer, DrawRequest, "c"),
      LETTERS_OF(14004, fromServer, DrawAnswer, (DrawAnswer{1, 0, {}, 0}), "cch[ccci]i"),
      LETTERS_OF(14004, fromServer, DrawAnswer, (DrawAnswer{2, 0, {}, 0}), "c"),
      LETTERS(14005, toServer, MergeRequest, "h[i]"),
      LETTERS_OF(14005, fromServer, MergeAnswer, (MergeAnswer{1, 0, 0}), "cii"),
      LETTERS_OF(14005, fromServer, MergeAnswer, (MergeAnswer{3, 0, 0}), "c"),
      LETTERS(14006, toServer, ExchangeRequest, "i"),
      LETTERS_OF(14006, fromServer, ExchangeAnswer, (ExchangeAnswer{1, 0}), "ci"),
      LETTERS(22000, toServer, PetKey, "ihh"),
      LETTERS(22000, fromServer, PetRecord, "ihhschchiciich[cih[ih]]h[cci]h[cii]h[i]ciiiiiih[ch]c"),
      LETTERS(22001, toServer, PetEmptyRequest, ""),
      LETTERS(22001, fromServer, PetListRecord, "ch[ihhschchiciich[cih[ih]]h[cci]h[cii]h[i]ciiiiiih[ch]c]"),
      LETTERS(22002, toServer, PetEducateRequest, "ihhc"),
      LETTERS(22002, fromServer, PetEducateAnswer, "cihhh[cic]Iii"),
      LETTERS(22003, toServer, PetKey, "ihh"),
      LETTERS(22003, fromServer, PetResultRecord, "cihh"),
      LETTERS(22004, toServer, PetFightRequest, "h[ihh]"),
      LETTERS_OF(22004, fromServer, PetFightAnswer, (PetFightAnswer{1, {}, 0}), "ch[ihh]"),
      LETTERS_OF(22004, fromServer, PetFightAnswer, (PetFightAnswer{6, {}, 0}), "ch"),
      LETTERS(22005, toServer, PetEquipRequest, "iihh"),
      LETTERS(22005, fromServer, PetResultRecord, "cihh"),
      LETTERS(22006, toServer, PetEquipRequest, "iihh"),
      LETTERS(22006, fromServer, PetResultRecord, "cihh"),
      LETTERS(22007, toServer, PetKey, "ihh"),
      LETTERS(22008, toServer, PetKey, "ihh"),
      LETTERS(22008, fromServer, PetResultRecord, "cihh"),
      LETTERS(22009, toServer, PetSkillOrderRequest, "ihhh[i]"),
      LETTERS(22009, fromServer, PetResultRecord, "cihh"),
      LETTERS(22010, toServer, PetLearnRequest, "ihhihh"),
      LETTERS(22010, fromServer, PetLearnAnswer, "cihhii"),
      LETTERS(22011, toServer, PetEmptyRequest, ""),
      LETTERS(22011, fromServer, PetBookListRecord, "h[ihhi]"),
      LETTERS(22012, toServer, PetAutoEducateRequest, "ihhcccccccc"),
      LETTERS_OF(22012, fromServer, PetAutoEducateAnswer, (PetAutoEducateAnswer{1, {}}),
                 "cihhh[h[ci]c]h[cic]iii"),
      LETTERS(22013, toServer, PetKey, "ihh"),
      LETTERS(22013, fromServer, PetStarRecord, "ihhih[ci]cii"),
      LETTERS(22014, toServer, PetFeedRequest, "ihhh[ihhi]"),
      LETTERS(22014, fromServer, PetFeedAnswer, "c"),
      LETTERS(32000, toServer, TurnLifeEmptyRequest, ""),
      LETTERS(32000, fromServer, TurnLifeResultRecord, "c"),
      LETTERS(55001, toServer, TurnLifeEmptyRequest, ""),
      LETTERS(55001, fromServer, SoaringRecord, "hshiiiiiiiiiiihh[ii]"),
      LETTERS(55002, toServer, TurnLifeEmptyRequest, ""),
      LETTERS(55002, fromServer, PropertyTotalsRecord, "iiiiiiiii"),
      LETTERS(55003, toServer, SoaringPointRequest, "h"),
      LETTERS(55003, fromServer, TurnLifeResultRecord, "c"),
      LETTERS(55101, toServer, TurnLifeEmptyRequest, ""),
      LETTERS(55101, fromServer, SoulStateRecord, "hihh[hiiiiiiiiihihiiiiiiiiih]"),
      LETTERS(55102, toServer, SoulNodeRequest, "h"),
      LETTERS(55102, fromServer, SoulUpgradeAnswer, "chih"),
      LETTERS(55103, toServer, TurnLifeEmptyRequest, ""),
      LETTERS(55103, fromServer, TurnLifeResultRecord, "c"),
      LETTERS(55104, toServer, TurnLifeEmptyRequest, ""),
      LETTERS(55104, fromServer, PropertyTotalsRecord, "iiiiiiiii"),
      LETTERS(55301, toServer, TurnLifeEmptyRequest, ""),
      LETTERS(55301, fromServer, DestinyRecord, "ccichhhiiiiiiiiiiiiiiiiii"),
      LETTERS(55302, toServer, TurnLifeEmptyRequest, ""),
      LETTERS(55302, fromServer, TurnLifeResultRecord, "c"),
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
