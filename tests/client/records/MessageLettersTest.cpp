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

// Holds a hand-written table of message letters against what the record declarations yield.
// allMessages builds the table, one row for each LETTERS or LETTERS_OF line; both macros go
// through lettersOf, which asks the platform layer for a sample's letters and the record type
// whether it names the message id. The one test then walks the finished rows and checks both
// results. Control runs in that single direction and no state is kept between rows. The direction
// below is carried only to tell rows apart in a failure message; neither check depends on it.
enum class Way { toServer, fromServer };

// One row of the table, complete as soon as lettersOf returns it. lettersOf fills it by position,
// so the order of the fields is part of its contract: wire and record are both plain character
// pointers, and exchanging their places here would still compile while mixing up the expected
// letters and the record's name. Those two pointers own nothing; the macros give them string
// literals, which live as long as the program, so rows can be copied and returned freely. derived
// is built at run time and therefore has to own its text.
struct MessageLetters {
  int id;
  Way way;
  const char* wire;     // as the message tables give it
  std::string derived;  // from the record's declaration
  bool named;           // the record names this message
  const char* record;
};

// Builds a row from one sample of the record type T. The macros spell T out, so it is the type
// named in the row and not one deduced from the sample. The sample's values matter only to a
// record whose declaration looks at them: DrawAnswer must give "cch[ccci]i" when its first value
// is 1 and just "c" when it is 2. A list need not hold rows in the sample; the first of those two
// passes an empty list and still expects the row's letters "ccci" between the brackets.
template <platform::MessageRecord T>
MessageLetters lettersOf(int id, Way way, const char* record, const T& sample, const char* wire) {
  // The letters are worked out here and not in the test, because the sample is usually a temporary
  // that is gone once the row's expression ends; nothing in the returned row refers to it. The id
  // is looked up in T's own ids, so a type that serves several messages has to name each of them.
  // PetResultRecord, for example, stands in the rows from the server for 22003, 22005, 22006,
  // 22008 and 22009, and each of these rows asks separately. The values must stay in the field
  // order of MessageLetters.
  return {id, way, wire, platform::recordLetters(sample), T::ids.contains(id), record};
}

// A message and its letters; LETTERS_OF gives a sample record (a tail read only for some codes).
#define LETTERS(id, way, Record, wire) lettersOf<Record>(id, Way::way, #Record, Record{}, wire)
// The variable tail carries two arguments in a fixed order, the sample and then the expected
// letters. It has to be variable because the preprocessor splits at commas inside braces: a sample
// such as DrawAnswer{1, 0, {}, 0} would otherwise count as several arguments. The tail puts the
// pieces back together unchanged, so samples work with parentheses or without, as
// PkBuyCountRecord{1} shows. LETTERS has no such need, since its sample is the default one and its
// letters are a single argument even when split into adjacent literals. The record's name is
// turned into text as written, which is what a failure prints.
#define LETTERS_OF(id, way, Record, ...) lettersOf<Record>(id, Way::way, #Record, __VA_ARGS__)

// One item record as every message that carries items writes it: the head, the properties, the runes,
// the refining level.
#define ITEM         \
  "ihhiiciHicciccic" \
  "h[ccicc]"         \
  "h[ccici]"         \
  "c"

// A message is checked only if it has a row here, so a new message needs one for each direction it
// travels in. A record with a conditional tail needs a row for each shape: PetFightAnswer gives
// "ch[ihh]" for 1 but "ch" for 6. LETTERS uses the default sample, so the default values count
// too: GodPassRecord must give the long form by default and "c" when it starts with 0. ITEM joins
// its neighbours as adjacent literals, so 15001 from the server expects
// "ch[ihhiiciHicciccich[ccicc]h[ccici]c]hhii". Changing ITEM changes what every row using it
// expects.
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
      // --- login ---
      LETTERS(10000, toServer, AccountLoginRequest, "ishs"),
      LETTERS(10000, fromServer, LoginHead, "ici"),
      LETTERS(10002, toServer, RoleListRequest, ""),
      LETTERS(10002, fromServer, RoleListAnswer, "h[iscch]"),
      LETTERS(10003, toServer, CreateRoleRequest, "ccsshss"),
      LETTERS(10003, fromServer, CreateRoleAnswer, "ci"),
      LETTERS(10004, toServer, EnterGameRequest, "iis"),
      LETTERS(10004, fromServer, EnterGameAnswer, "c"),
      LETTERS(10008, fromServer, KickRecord, "cc"),
      LETTERS(10100, toServer, ChannelLoginPair, "ss"),
      LETTERS(10100, fromServer, LoginTokenAnswer, "iciss"),
      LETTERS(10101, toServer, ChannelLoginTriple, "sss"),
      LETTERS(10101, fromServer, LoginJsonAnswer, "iciss"),
      LETTERS(10102, toServer, ChannelLoginTriple, "sss"),
      LETTERS(10102, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10103, toServer, ChannelLoginPair, "ss"),
      LETTERS(10103, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10104, toServer, ChannelLoginTriple, "sss"),
      LETTERS(10104, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10105, toServer, ChannelLoginTriple, "sss"),
      LETTERS(10105, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10106, toServer, ChannelLoginPair, "ss"),
      LETTERS(10106, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10107, toServer, ChannelLoginPair, "ss"),
      LETTERS(10107, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10108, toServer, ChannelLoginPair, "ss"),
      LETTERS(10108, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10109, toServer, ChannelLoginPair, "ss"),
      LETTERS(10109, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10110, toServer, ChannelLoginPair, "ss"),
      LETTERS(10110, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10111, toServer, ChannelLoginTriple, "sss"),
      LETTERS(10111, fromServer, LoginAccountAnswer, "icis"),
      LETTERS(10120, toServer, ChannelLoginPair, "ss"),
      LETTERS(10120, fromServer, LoginTokenAnswer, "iciss"),
      LETTERS(10193, fromServer, LoginJsonAnswer, "iciss"),
      LETTERS(10194, fromServer, LoginJsonAnswer, "iciss"),
      LETTERS(10195, toServer, ChannelLoginPair, "ss"),
      LETTERS(10195, fromServer, LoginJsonAnswer, "iciss"),
      LETTERS(10196, fromServer, LoginJsonAnswer, "iciss"),
      LETTERS(10197, fromServer, LoginJsonAnswer, "iciss"),
      LETTERS(10198, fromServer, LoginJsonAnswer, "iciss"),
      LETTERS(10199, fromServer, LoginJsonAnswer, "iciss"),
      // --- maps ---
      LETTERS(12001, toServer, CopyAsk, ""),
      LETTERS(12001, fromServer, CopyListRecord, "hhchh[h]"),
      LETTERS(12002, toServer, CopyMoveRequest, "hc"),
      LETTERS(12002, fromServer, CopyMoveAnswer, "hcc"),
      LETTERS(12101, toServer, CopyAsk, ""),
      LETTERS(12101, fromServer, CopyPriceRecord, "chcc"),
      LETTERS(12102, toServer, CopyAsk, ""),
      LETTERS(12102, fromServer, CopyBuyAnswer, "cc"),
      LETTERS(12105, toServer, CopySweepRequest, "h"),
      LETTERS(12105, fromServer, CopySweepRecord, "ciih[ih]"),
      // --- role ---
      LETTERS(13001, toServer, RoleAsk, ""),
      LETTERS(13001, fromServer, RoleRecord,
              "ihhsccchch"
              "IIiihII"
              "iiiiiiiiii"
              "iiiiiiicc"
              "h[ci]hi"),
      LETTERS(13002, fromServer, ExpPushRecord, "IcIh[cI]ch"),
      LETTERS(13003, fromServer, CurrencyPushRecord, "IIii"),
      LETTERS(13004, toServer, OtherRoleRequest, "ihh"),
      LETTERS(13004, fromServer, OtherRoleRecord,
              "ihhscccch"
              "iiiiiiiiii"
              "iiiiiii"
              "h[" ITEM "]cc"),
      LETTERS(13010, toServer, RoleAsk, ""),
      LETTERS(13010, fromServer, TextRecord, "s"),
      LETTERS(13011, toServer, TextRecord, "s"),
      LETTERS(13011, fromServer, ResultRecord, "c"),
      LETTERS(13012, fromServer, MapChangeRecord, "ci"),
      LETTERS(13013, fromServer, PaymentPushRecord, "iis"),
      LETTERS(13014, toServer, TextRecord, "s"),
      LETTERS(13014, fromServer, ResultRecord, "c"),
      LETTERS(18021, toServer, TextRecord, "s"),
      LETTERS(18021, fromServer, ResultRecord, "c"),
      // --- bag ---
      LETTERS(15001, toServer, ItemListRequest, "c"),
      LETTERS(15001, fromServer, ItemListRecord, "ch[" ITEM "]hhii"),
      LETTERS(15002, toServer, WholeSaleRequest, "c"),
      LETTERS(15002, fromServer, WholeSaleRecord, "ci"),
      LETTERS(15003, toServer, BagExpandRequest, ""),
      LETTERS(15003, fromServer, BagExpandRecord, "chii"),
      LETTERS(15004, toServer, UseGoodsRequest, "ih"),
      LETTERS(15004, fromServer, GoodsResultRecord, "c"),
      LETTERS(15005, toServer, GoodsKey, "ihh"),
      LETTERS(15005, fromServer, SellRecord, "ciI"),
      LETTERS(15006, fromServer, GainRecord, "h[ii]"),
      LETTERS(16000, toServer, GoodsKey, "ihh"),
      LETTERS(16000, fromServer, GoodsResultRecord, "c"),
      LETTERS(16001, toServer, GoodsKey, "ihh"),
      LETTERS(16001, fromServer, GoodsResultRecord, "c"),
      LETTERS(16014, toServer, GodPassRequest, "ihhihh"),
      LETTERS(16014, fromServer, GodPassRecord, "c" ITEM ITEM),
      LETTERS_OF(16014, fromServer, GodPassRecord, (GodPassRecord{0, {}, {}}), "c"),
      LETTERS(16015, toServer, GodEatRequest, "ihhh[ihh]"),
      LETTERS(16015, fromServer, GodEatRecord, "c" ITEM),
      LETTERS_OF(16015, fromServer, GodEatRecord, (GodEatRecord{0, {}}), "c"),
      LETTERS(16016, toServer, GodEatRequest, "ihhh[ihh]"),
      LETTERS(16016, fromServer, GodEatRecord, "c" ITEM),
      LETTERS(16020, toServer, GoodsIdRequest, "i"),
      LETTERS(16020, fromServer, StrengthRecord, "ciI" ITEM),
      LETTERS(16021, toServer, GoodsKey, "ihh"),
      LETTERS(16021, fromServer, StrengthNeedRecord, "iic"),
      LETTERS(16030, toServer, WashRequest, "ih[cc]c"),
      LETTERS(16030, fromServer, WashRecord, "ch[ch[cciccc]]I"),
      LETTERS(16031, toServer, WashConfirmRequest, "ic"),
      LETTERS(16031, fromServer, GoodsChangeRecord, "c" ITEM),
      // --- smelting and forging ---
      LETTERS(16002, toServer, SmeltRequest, "h[ihh]"),
      LETTERS(16002, fromServer, SmeltAnswer, "cih[ihhcc]"),
      LETTERS(16010, toServer, ForgeAsk, ""),
      LETTERS(16010, fromServer, ForgeOfferRecord, "ciii" ITEM),
      LETTERS(16011, toServer, ForgeAsk, ""),
      LETTERS(16011, fromServer, ForgeAnswer, "cicc"),
      LETTERS(16012, toServer, ForgeAsk, ""),
      LETTERS(16012, fromServer, ForgeRefreshAnswer, "c"),
      LETTERS(16013, toServer, GodForgeRequest, "ic"),
      LETTERS(16013, fromServer, GodForgeAnswer, "ciii"),
      // --- rankings ---
      LETTERS(23001, toServer, RankAsk, ""),
      LETTERS(23001, fromServer, RankAllListRecord, "h[cihhcsi]"),
      LETTERS(23002, toServer, RankJobRequest, "c"),
      LETTERS(23002, fromServer, RankFightNumListRecord, "ch[cihhsichcs]"),
      LETTERS(23003, toServer, RankAsk, ""),
      LETTERS(23003, fromServer, RankGameListRecord, "h[cihhsichcs]"),
      LETTERS(23004, toServer, RankAsk, ""),
      LETTERS(23004, fromServer, RankGuildListRecord, "h[cshcsi]"),
      LETTERS(23005, toServer, RankAsk, ""),
      LETTERS(23005, fromServer, RankExpListRecord, "h[cihhschcs]"),
      // --- titles ---
      LETTERS(30174, toServer, TitleAsk, ""),
      LETTERS(30174, fromServer, CrossTitleListRecord, "h[cihhcss]"),
      LETTERS(33000, toServer, TitleAsk, ""),
      LETTERS(33000, fromServer, TitleListRecord, "h[csscch[ci]]"),
      LETTERS(33001, toServer, TitleWearRequest, "c"),
      LETTERS(33001, fromServer, TitleWearAnswer, "c"),
      LETTERS(33002, fromServer, TitleChangeRecord, "cc"),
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
      LETTERS_OF(18004, fromServer, GuildOwnAnswer, (GuildOwnAnswer{1, {}}), "cicscciisiicccci"),
      LETTERS_OF(18004, fromServer, GuildOwnAnswer, (GuildOwnAnswer{2, {}}), "c"),
      LETTERS(18005, toServer, GuildAsk, ""),
      LETTERS(18005, fromServer, GuildSignAnswer, "ciI"),
      LETTERS(18006, toServer, GuildDonateRequest, "ii"),
      LETTERS(18006, fromServer, GuildDonateAnswer, "ciiiII"),
      LETTERS(18007, toServer, GuildAsk, ""),
      LETTERS_OF(18007, fromServer, GuildShopAnswer, (GuildShopAnswer{1, 0, {}, 0, 0}), "cih[ii]ii"),
      LETTERS_OF(18007, fromServer, GuildShopAnswer, (GuildShopAnswer{0, 0, {}, 0, 0}), "ci"),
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

// All rows share one test, and the checks inside do not stop it, so a single run reports every row
// that disagrees. The whole table is built before the first row is looked at: every sample has
// already been turned into letters by then, and trouble while deriving them would show up before
// any row's trace is in place. The returned vector is a temporary, but the range loop keeps it
// alive until the last row is done, so the reference to each row stays valid.
TEST(MessageLettersTest, EveryMessageRecordHasTheLettersOfTheWire) {
  for (const MessageLetters& message : allMessages()) {
    // The trace lasts to the end of the loop body, so it is attached to both checks below and is
    // gone before the next row. Without it a failure would show two short strings and no hint of
    // the message. A row reads like "14004 from server DrawAnswer". Rows that differ only in their
    // sample share this text, as the two for 14004 do; the expected letters printed with the
    // failure, "cch[ccci]i" or "c", tell them apart. The id is turned into a string first so that
    // the additions join text and do not move a pointer.
    SCOPED_TRACE(std::to_string(message.id) +
                 (message.way == Way::toServer ? " to server " : " from server ") + message.record);
    // The left side is a std::string, so this compares the characters; with two plain pointers it
    // would compare addresses. The match is exact, including case and brackets. GuildSignAnswer
    // must give "ciI": declaring its last field as signed would give "cii" and fail, even though
    // both forms take the same number of bytes on the wire. An empty string is a real expectation
    // as well, meaning a message with no body, as for the request 14000. When the two differ,
    // check the message tables before changing a row to agree with the declaration.
    EXPECT_EQ(message.derived, message.wire);
    // Matching letters do not prove that the row uses the right record, since many records share
    // the same short form. GuildResult and MailResult both stand for "c", so a row for 19002
    // written with GuildResult would pass the comparison above; this check then asks whether
    // GuildResult names 19002. It runs whether or not the letters matched, so one row can report
    // both problems. It looks only from the row to the record: an id that a record names but no
    // row mentions is not noticed here.
    EXPECT_TRUE(message.named) << "the record does not name message " << message.id;
  }
}

}  // namespace
}  // namespace client
