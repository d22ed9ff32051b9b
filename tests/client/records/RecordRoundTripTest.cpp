// Every message record the features declare reads back from its own writer,
// field for field, with nothing left over. A new record joins the table below;
// a record header's record missing from it fails the last test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "client/modules/activenessAward/ActivenessRecords.h"
#include "client/modules/activity/ActivityRecords.h"
#include "client/modules/bag/BagRecords.h"
#include "client/modules/dailyGift/DailyGiftRecords.h"
#include "client/modules/element/ElementRecords.h"
#include "client/modules/fight/FieldPkRecords.h"
#include "client/modules/guild/GuildRecords.h"
#include "client/modules/login/LoginRecords.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"
#include "client/modules/mail/MailRecords.h"
#include "client/modules/peakArena/PeakArenaRecords.h"
#include "client/modules/purgatory/PurgatoryRecords.h"
#include "client/modules/purgatory/TowerRecords.h"
#include "client/modules/rank/RankRecords.h"
#include "client/modules/recharge/RechargeRecords.h"
#include "client/modules/redPacket/RedPacketRecords.h"
#include "client/modules/role/RoleRecords.h"
#include "client/modules/skill/SkillRecords.h"
#include "client/modules/tianGong/TianGongRecords.h"
#include "client/modules/title/TitleRecords.h"
#include "client/modules/worldBoss/WorldBossRecords.h"
#include "platform/net/Record.h"

namespace client {
namespace {

// Gives every field a value of its own (both signs, near the type's limits,
// texts of several bytes) and every list two rows.
class SampleFiller {
 public:
  template <platform::WireInteger T>
  void operator()(const char*, T& value) {
    ++seed_;
    const bool low = seed_ % 2 == 0 && std::numeric_limits<T>::is_signed;
    value = low ? static_cast<T>(std::numeric_limits<T>::min() + seed_)
                : static_cast<T>(std::numeric_limits<T>::max() - seed_);
  }
  void operator()(const char*, std::string& value) { value = "字段" + std::to_string(++seed_); }
  template <platform::Record Row>
  void operator()(const char*, std::vector<Row>& rows) {
    rows.resize(2);
    for (Row& row : rows) row.visit(*this);
  }
  template <platform::Record Nested>
  void operator()(const char*, Nested& nested) {
    nested.visit(*this);
  }

 private:
  int seed_ = 0;
};

template <class T>
class RecordRoundTripTest : public ::testing::Test {};

using DeclaredRecords = ::testing::Types<
    GodPropRow, RoleRecord, ExpPushRecord, CurrencyPushRecord, OtherRoleRequest, OtherRoleRecord, TextRecord,
    ResultRecord, MapChangeRecord, PaymentPushRecord, GoodsRecord, ItemListRequest, ItemListRecord, GoodsKey,
    GoodsResultRecord, GoodsIdRequest, WholeSaleRequest, WholeSaleRecord, BagExpandRequest, BagExpandRecord,
    UseGoodsRequest, SellRecord, GainRecord, GodPassRequest, GodPassRecord, GodEatRequest, GoodsChangeRecord,
    StrengthRecord, StrengthNeedRecord, WashRequest, WashRecord, WashConfirmRequest, TitleListRecord,
    TitleWearRequest, TitleChangeRecord, CrossTitleListRecord, RankListRecord<RankAllVo>, RankJobRequest,
    RankFightNumListRecord, RankListRecord<RankGuildVo>, RankListRecord<RankExpVo>, DoubleFlagsRecord,
    ActivityListRecord, GiftPackListRecord, BigWheelRecord, RebateRecord, DailyRechargeRecord,
    RebateWheelRecord, GuildVoRecord, MailListHead, DailyGiftListRecord, ActivenessRecord,
    InscriptionDrawRecord, VipRecord, TianGongStatusRecord, RedPacketRecord, RedPacketKeyRequest,
    RedPacketOpenAnswer, RedPacketTakerRow, RedPacketTakersAnswer, RedPacketTakenRecord, MagicJewelRecord,
    PeakArenaStateRecord, ElementStateRecord, AccountLoginRequest, LoginHead, ChannelLoginPair,
    ChannelLoginTriple, LoginTokenAnswer, LoginJsonAnswer, LoginAccountAnswer, RoleListRow, RoleListAnswer,
    CreateRoleRequest, CreateRoleAnswer, EnterGameRequest, EnterGameAnswer, KickRecord, WorldBossVo,
    WorldBossAttVo, WorldBossRankRecord, WorldBossResultRecord, WorldBossAutoJoinRequest, WorldBossPushRecord,
    PkRoleRow, PkListRecord, PkResultRecord, PkBuyCountRecord, PkTargetRequest, PurgatoryStateRecord,
    PurgatorySweepRecord, PurgatoryResultRecord, HellChallengeRequest, TowerListRecord, TowerRequest,
    TowerInfoRecord, TowerGiftRequest, TowerGiftListRecord, TowerClaimRequest, TowerChallengeRequest,
    TowerPacketRecord, TowerBossRecord, TowerBossFightHead>;
TYPED_TEST_SUITE(RecordRoundTripTest, DeclaredRecords);

TYPED_TEST(RecordRoundTripTest, ReadsBackWhatItWrote) {
  TypeParam sent{};
  SampleFiller filler;
  sent.visit(filler);
  platform::MessageWriter writer = platform::recordMessage(1, sent);
  ASSERT_TRUE(writer.ok());
  platform::MessageReader reader(1, writer.body());
  TypeParam got{};
  ASSERT_TRUE(platform::readRecord(reader, got));
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(platform::recordFields(got), platform::recordFields(sent));
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct DeclaredRecord {
  std::string name;
  std::string body;
};

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Whether `text` holds `word` as a whole name.
bool namesWord(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at > 0 && isNameChar(text[at - 1]);
    const bool after = at + word.size() < text.size() && isNameChar(text[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// The structs in `header` that declare their fields (a visit member), with their text.
std::vector<DeclaredRecord> recordsDeclaredIn(const std::string& header) {
  std::vector<DeclaredRecord> records;
  for (std::size_t start = header.find("struct "); start != std::string::npos;
       start = header.find("struct ", start + 1)) {
    std::size_t at = start + 7;
    const std::size_t nameEnd =
        std::find_if_not(header.begin() + static_cast<std::ptrdiff_t>(at), header.end(), isNameChar) -
        header.begin();
    std::size_t open = header.find_first_not_of(" \n", nameEnd);
    if (open != std::string::npos && header[open] == ':') open = header.find_first_of("{;", open);  // a base
    if (nameEnd == at || open == std::string::npos || header[open] != '{') continue;  // a declaration only
    std::string name = header.substr(at, nameEnd - at);
    at = open + 1;
    for (int depth = 1; at < header.size() && depth > 0; ++at)
      depth += header[at] == '{' ? 1 : header[at] == '}' ? -1 : 0;
    std::string body = header.substr(start, at - start);
    if (body.find(" visit(") != std::string::npos) records.push_back({std::move(name), std::move(body)});
  }
  return records;
}

TEST(RecordTableTest, EveryRecordOfARecordHeaderIsInTheTable) {
  const std::filesystem::path root = std::filesystem::path(CLIENT_SOURCE_RES_DIR).parent_path();
  const std::string source = fileText(root / "tests" / "client" / "records" / "RecordRoundTripTest.cpp");
  const std::size_t from = source.find("using DeclaredRecords");
  ASSERT_NE(from, std::string::npos);
  const std::string table = source.substr(from, source.find(';', from) - from);
  const std::filesystem::path clientSources = root / "src" / "client";
  std::vector<std::string> missing;
  int headers = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(clientSources)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with("Records.h") && !name.ends_with("Record.h")) continue;
    ++headers;
    const std::vector<DeclaredRecord> records = recordsDeclaredIn(fileText(entry.path()));
    for (const DeclaredRecord& record : records) {
      // A row or part of another record of the header is read and written with it.
      const bool part = std::any_of(records.begin(), records.end(), [&](const DeclaredRecord& other) {
        return other.name != record.name && namesWord(other.body, record.name);
      });
      if (!part && !namesWord(table, record.name)) missing.push_back(record.name + " (" + name + ")");
    }
  }
  EXPECT_GT(headers, 10);
  EXPECT_TRUE(missing.empty()) << "records missing from DeclaredRecords: "
                               << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace client
