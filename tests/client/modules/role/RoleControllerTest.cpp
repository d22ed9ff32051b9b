/*
 * Delivers role messages to a test client and checks what the role controller then stores, sends,
 * shows and fires as events. A first role record starts the login requests, and later records and
 * pushes are compared with or written into that stored record. Several answers take effect only in
 * a later step: map changes and the level-up effect wait for a call at the end of a fight, and
 * fight settings wait for the server's consent. Time moves only through advance(), so delayed
 * requests and floating texts need it before they can be checked.
 */
#include <gtest/gtest.h>

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/ports/DevelopmentChannel.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/role/ChangeName.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

class RoleControllerTest : public RoleFixture {};

TEST_F(RoleControllerTest, FirstRecordOfALoginAsksTheWornAndBagListsAndOneSecondLaterTheRest) {
  std::size_t before = sentCount();
  deliverRole(roleRecord());
  // The two 15001 requests are told apart by their location field, checked below: 1 first, then 2.
  EXPECT_EQ(sentIdsFrom(before), (std::vector<int>{15001, 15001, 13010}));
  auto lists = client_.sent(15001);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].fields("c")[0].asInt(), 1);
  EXPECT_EQ(lists[1].fields("c")[0].asInt(), 2);
  std::size_t immediate = sentCount();
  // 0.98 and then 0.04 more make 1.02 seconds, so the two steps lie on either side of the
  // one-second delay.
  client_.advance(0.98);
  EXPECT_EQ(sentCount(), immediate);
  client_.advance(0.04);
  EXPECT_EQ(sentIdsFrom(immediate),
            (std::vector<int>{18004, 22001, 28000, 17000, 41000, 55210, 14000, 37000}));

  // A second record of the same login asks nothing again.
  std::size_t second = sentCount();
  deliverRole(roleRecord());
  // Two seconds is well past the delay, so a second batch of delayed requests would show up here.
  client_.advance(2);
  EXPECT_EQ(sentIdsFrom(second), std::vector<int>{});
}

TEST_F(RoleControllerTest, ALaterRecordAnnouncesEachChangedAttributeInOneMessage) {
  deliverRole(roleRecord());
  // Time passes and the texts are cleared so that what is counted below comes from the second
  // record alone.
  client_.advance(1);
  client_.clearFloatingTexts();
  RoleRecord next = roleRecord();
  next.att += 15;
  next.def -= 3;
  deliverRole(next);
  client_.advance(0.3);
  const auto& texts = client_.floatingTexts();
  ASSERT_EQ(texts.size(), 2u);
  std::vector<std::string> sorted = texts;
  // Sorting takes the order of appearance out of the check; only the set of texts matters.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"攻击+15", "防御-3"}));
  // A rise is shown in colour 2 and a fall in colour 6. The labels are looked up by text, since
  // the list may hold others.
  for (const auto& label : messageOf(ctx()).label_list()) {
    if (label->text() == "攻击+15") {
      EXPECT_EQ(label->textColor(), ColorUtils::engineColor(2));
    }
    if (label->text() == "防御-3") {
      EXPECT_EQ(label->textColor(), ColorUtils::engineColor(6));
    }
  }
}

TEST_F(RoleControllerTest, LevelChangesFireRoleUpLevelAndALevelUpPushReportsToTheChannel) {
  int ups = 0;
  int figures = 0;
  // Declared after the counters that the handlers capture by reference, so it is destroyed before
  // them.
  client::EventBindings bindings;
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::ROLE_UP_LEVEL, [&] { ++ups; });
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::FIGURE_UPDATE, [&] { ++figures; });
  deliverRole(roleRecord(57));
  // The first record has no earlier level to compare with, so it counts as no level-up. Only the
  // step from 57 to 58 does.
  EXPECT_EQ(ups, 0);
  // Set by hand on the stored record. The next record does not carry this value, and taking it
  // over must not wipe it.
  role().model.mainRole->vip_exp = 860;
  deliverRole(roleRecord(58));
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(role().model.mainRole->vip_exp, 860);

  ExpPushRecord plain;
  plain.current_exp = 33;
  // Reset so that the counts below belong to the plain push only. It refreshes the figure but
  // reports no new level.
  ups = figures = 0;
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13002, plain)));
  EXPECT_EQ(role().model.mainRole->current_exp, 33u);
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(figures, 1);
  EXPECT_FALSE(role().level_up);

  ExpPushRecord up;
  up.current_exp = 2;
  up.level_up = 1;
  up.level = 59;
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13002, up)));
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(role().model.mainRole->level, 59);
  EXPECT_TRUE(role().level_up);
  // The cast is unchecked and holds only while the test client runs with a DevelopmentChannel.
  auto& channel = static_cast<DevelopmentChannel&>(channelOf(ctx()));
  ASSERT_FALSE(channel.reports().empty());
  EXPECT_EQ(channel.reports().back().kind, 3);
  EXPECT_EQ(channel.reports().back().level, 59);
  // The record built by roleRecord() sets no guild, and the report then carries this word in its
  // place.
  EXPECT_EQ(channel.reports().back().guild_name, "unknown");

  // The next fight's end plays the effect and asks the full record once.
  std::size_t before = client_.sent(13001).size();
  role().playLevelUp();
  // Called twice on purpose: the two calls together may add one request, so the first has to use
  // up the pending level-up.
  role().playLevelUp();
  EXPECT_EQ(client_.sent(13001).size(), before + 1);
}

// The store's statistics record of a level-up goes out in App Store builds only, with the new level.
TEST_F(RoleControllerTest, ALevelUpPushSendsTheStoreRecordOnlyInAppStoreBuilds) {
  // Overrides only the store upload and keeps the levels it is given. The ordinary reports still
  // go through the base class, so both can be counted on one channel.
  struct StoreChannel : DevelopmentChannel {
    using DevelopmentChannel::DevelopmentChannel;
    void uploadLevelUpInfo(const UserInfoReport& report) override { levels.push_back(report.level); }
    std::vector<int> levels;
  };
  for (const char* sdk : {"appstore", ""}) {
    auto owned = std::make_unique<StoreChannel>(ctx());
    // The reference is taken before the move, because owned is empty afterwards. It is used only
    // within this pass, as the next pass sets another channel.
    StoreChannel& channel = *owned;
    ctx().setChannelService(std::move(owned));
    buildOf(ctx()).VARNOLT_SDK_TYPE = sdk;
    // Both passes share one client, so the second finds level 58 left by the first. This record
    // puts it back to 57 before the push raises it again.
    deliverRole(roleRecord(57));
    ExpPushRecord up;
    up.level_up = 1;
    up.level = 58;
    ASSERT_TRUE(client_.deliver(platform::recordMessage(13002, up)));
    EXPECT_EQ(channel.levels, std::string(sdk).empty() ? std::vector<int>{} : std::vector<int>{58}) << sdk;
    // The ordinary report goes out once per pass in both kinds of build.
    EXPECT_EQ(channel.reports().size(), 1u) << sdk;
  }
}

TEST_F(RoleControllerTest, PushesWithoutARecordAreIgnored) {
  ASSERT_FALSE(role().model.mainRole);
  // deliver() still returns true: the message is taken in, and only its effect is dropped, since
  // there is no role to write to.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13003, CurrencyPushRecord{1, 2, 3, 4})));
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13002, ExpPushRecord{})));
  EXPECT_FALSE(role().model.mainRole);
}

TEST_F(RoleControllerTest, OtherPlayersAreAskedByTheirThreeIdsNotByTheKeyText) {
  deliverRole(roleRecord());  // 735, 3, 12: key text 735_312
  std::size_t before = client_.sent(13004).size();
  role().request13004(735, 3, 12);
  // Without a server id, matching player and platform ids are enough to count as the own role, so
  // this sends nothing either.
  role().request13004(735, std::nullopt, 12);
  EXPECT_EQ(client_.sent(13004).size(), before);
  // 735, 31, 2 runs together to the same key text but is another role.
  role().request13004(735, 31, 2);
  auto asked = client_.sent(13004);
  ASSERT_EQ(asked.size(), before + 1);
  // The request is read as one int and two shorts: the player id, then the server id, then the
  // platform id.
  platform::Fields fields = asked.back().fields("ihh");
  EXPECT_EQ(fields[1].asInt(), 31);
  EXPECT_EQ(fields[2].asInt(), 2);
}

TEST_F(RoleControllerTest, OnlyTheLastMapChangeBeforeTheFightEndsIsApplied) {
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13012, MapChangeRecord{1, 7})));
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13012, MapChangeRecord{1, 9})));
  // Each push overwrites the waiting map, so 9 has replaced 7 and nothing is queued.
  EXPECT_EQ(role().c_map, 9);
  // This call does more than its name tells: it uses up the waiting change and sets c_map back to
  // 0.
  role().isMapChange();
  EXPECT_EQ(role().c_map, 0);
  std::size_t arena = client_.sent(21001).size();
  // A change of kind 2 does not wait for the fight to end; it sends 21001 at once.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13012, MapChangeRecord{2, 0})));
  EXPECT_EQ(client_.sent(21001).size(), arena + 1);
}

TEST_F(RoleControllerTest, FightSettingsSwitchChatByTheSixthFlag) {
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13010, TextRecord{"1,0,1,0,1,1"})));
  // The sixth flag works in reverse: 1 switches the chat off.
  EXPECT_FALSE(ChatController::getInstance(ctx()).is_chat_open);
  role().request13011({"1", "0", "1", "0", "1", "0"});
  EXPECT_EQ(client_.sent(13011).back().fields("s")[0].asText(), "1,0,1,0,1,0");
  // A refusal leaves the stored flags alone, but the requested ones are kept. The answer 1 that
  // follows, with no new request between, still applies them, and index 5 turns from 1 to 0.
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13011, ResultRecord{0})));
  EXPECT_EQ(role().model.fightSettings->at(5), "1");
  ASSERT_TRUE(client_.deliver(platform::recordMessage(13011, ResultRecord{1})));
  EXPECT_EQ(role().model.fightSettings->at(5), "0");
}

TEST_F(RoleControllerTest, RenamePopupTellsWhichNameAndRefusesAnEmptyOne) {
  role().openChangeName(1);
  ChangeName& popup = *role().changeView();
  // Text is left in the field so that the second opening has something to clear. Both openings use
  // the same popup, so the reference stays good.
  popup.field().setText("新名字");
  role().openChangeName(2);
  EXPECT_EQ(popup.kind(), 2);
  EXPECT_EQ(popup.field().text(), "");
  EXPECT_TRUE(popup.isShown());
  ASSERT_TRUE(client_.tap("UI_UP_GROUP/changeName/Panel_1/Button_ok"));
  client_.advance(0.2);
  EXPECT_NE(std::find(client_.floatingTexts().begin(), client_.floatingTexts().end(), "请输入新的名字！"),
            client_.floatingTexts().end());
  // The empty name is stopped in the client, before a request is sent.
  EXPECT_TRUE(client_.sent(18021).empty());

  ASSERT_TRUE(client_.deliver(platform::recordMessage(13014, ResultRecord{2})));
  ASSERT_TRUE(client_.deliver(platform::recordMessage(18021, ResultRecord{52})));
  // Both refusals arrive back to back, so time is given for both texts to come up. Each is then
  // searched for on its own, whatever their order.
  client_.advance(5);
  const auto& texts = client_.floatingTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "名字已经存在"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "没有改名卡"), texts.end());
}

}  // namespace
}  // namespace client::testing
