// Every message record the features declare reads back from its own writer,
// field for field, with nothing left over. A new record joins the table below.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "client/modules/activenessAward/ActivenessRecords.h"
#include "client/modules/activity/ActivityRecords.h"
#include "client/modules/bag/BagRecords.h"
#include "client/modules/dailyGift/DailyGiftRecords.h"
#include "client/modules/element/ElementRecords.h"
#include "client/modules/guild/GuildRecords.h"
#include "client/modules/login/LoginRecords.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"
#include "client/modules/mail/MailRecords.h"
#include "client/modules/peakArena/PeakArenaRecords.h"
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
    InscriptionDrawRecord, VipRecord, TianGongStatusRecord, RedPacketRecord, MagicJewelRecord,
    PeakArenaStateRecord, ElementStateRecord, AccountLoginRequest, LoginHead, ChannelLoginPair,
    ChannelLoginTriple, LoginTokenAnswer, LoginJsonAnswer, LoginAccountAnswer, RoleListRow, RoleListAnswer,
    CreateRoleRequest, CreateRoleAnswer, EnterGameRequest, EnterGameAnswer, KickRecord, WorldBossVo,
    WorldBossAttVo, WorldBossRankRecord, WorldBossResultRecord, WorldBossAutoJoinRequest,
    WorldBossPushRecord>;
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

}  // namespace
}  // namespace client
