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
