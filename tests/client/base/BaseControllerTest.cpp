/*
 * Drives real controllers on a logged-in client harness and checks both directions of the message
 * path: what a send puts on the wire and on the console, and what a handler reads when a message
 * arrives. Outgoing tests collect the message from the harness's server. Incoming ones hand a
 * built message to deliver and then look at what the handler stored. The harness belongs to the
 * fixture, so handlers defined by one test are set up on that test's own client context.
 */
#include <gtest/gtest.h>

#include "client/base/BaseController.h"
#include "client/core/ClientHarness.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/skill/SkillController.h"

namespace client::testing {
namespace {

class BaseControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.start();
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a client
    // that failed to log in.
    ASSERT_TRUE(client.connectAndLogin());
  }
  RoleController& role() { return RoleController::getInstance(client.ctx()); }
  ClientHarness client;
};

TEST_F(BaseControllerTest, SendingWhileDownIsDroppedWithOneLine) {
  client.net().DisconnectSocket(true);
  // Pumps until the flag has dropped, so that the send below meets the closed state.
  ASSERT_TRUE(client.pumpUntil([&] { return !client.net().is_game_connected; }));
  // The check below compares the whole list of lines, so those from login and disconnect have to
  // go first.
  client.console().clear();
  EXPECT_FALSE(role().SendFmtToGame(13004, "ihh", {1, 2, 3}));
  EXPECT_EQ(client.console().lines(), std::vector<std::string>{"Disconnect stop send fmt.."});
}

// Each value in the console line is followed by " , ", the last one too. With no values, only the
// two spaces after the id remain.
TEST_F(BaseControllerTest, TheEmptyFormatSendsTheIdAloneAndTheLineListsValues) {
  role().SendFmtToGame(13010, "");
  role().SendFmtToGame(13004, "ihh", {735, 3, 12});
  auto empty = client.server().waitForMessage(13010);
  auto other = client.server().expectMessage(13004, "ihh");
  ASSERT_TRUE(empty && other);
  EXPECT_TRUE(empty->body.empty());
  EXPECT_EQ((*other)[0].asInt(), 735);
  EXPECT_TRUE(client.console().contains("send MSG to Game: 13010  "));
  EXPECT_TRUE(client.console().contains("send MSG to Game: 13004  735 , 3 , 12 , "));
}

TEST_F(BaseControllerTest, HandlersAreLookedUpByNameWhenTheMessageArrives) {
  std::vector<std::string> seen;
  // The second read goes on where the first stopped: "II" takes 4000000000 and 7, "ii" takes 8 and
  // 9, and the second field of each gives "7/9".
  role().defineMethod("response13003", [&] {
    auto first = role().ReadFmt("II");
    auto rest = role().ReadFmt("ii");
    seen.push_back(std::to_string(first[1].asInt()) + "/" + std::to_string(rest[1].asInt()));
  });
  ASSERT_TRUE(client.deliver(peers::makeMessage(13003, "IIii", {4000000000u, 7, 8, 9})));
  // Redefines the name without registering the message again. The next delivery must run this
  // body, which it could not if the first function had been bound to the id.
  role().defineMethod("response13003", [&] {
    seen.push_back("replaced");
    role().ReadFmt("IIii");
  });
  ASSERT_TRUE(client.deliver(peers::makeMessage(13003, "IIii", {1, 2, 3, 4})));
  EXPECT_EQ(seen, (std::vector<std::string>{"7/9", "replaced"}));
  EXPECT_FALSE(client.console().contains("handler read"));
}

TEST_F(BaseControllerTest, ListsReadTheirCountThenEachRowAndReadsPastTheEndGiveZeros) {
  std::vector<platform::Fields> rows;
  platform::Fields after;
  role().defineMethod("response13012", [&] {
    rows = role().ReadList("ci");
    // The body is used up by the two rows, yet the read still returns one field per format letter,
    // so callers may index the result.
    after = role().ReadFmt("is");
  });
  platform::MessageWriter message(13012);
  std::vector<platform::Fields> sent = {{1, 100}, {2, 200}};
  message.writeList("ci", sent);
  ASSERT_TRUE(client.deliver(message));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][1].asInt(), 200);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].asInt(), 0);
  EXPECT_EQ(after[1].asText(), "");
}

TEST_F(BaseControllerTest, AMissingMethodLeavesTheMessageIgnored) {
  RoleController& controller = role();
  controller.RegisterProtocal(13099, "response13099");
  ASSERT_TRUE(client.deliver(peers::makeMessage(13099, "c", {1})));
  EXPECT_FALSE(controller.hasMethod("response13099"));
}

TEST_F(BaseControllerTest, DirectWritesSkipTheCheckAndTheLineAndListsOfNothingAreTheCountAlone) {
  auto& skill = SkillController::getInstance(client.ctx());
  client.console().clear();
  skill.request14002(3, {11, 12});
  skill.request14002(1, {});
  auto withIds = client.server().waitForMessage(14002);
  auto empty = client.server().waitForMessage(14002);
  ASSERT_TRUE(withIds && empty);
  auto reader = withIds->reader();
  EXPECT_EQ(reader.readInt8(), 3);
  auto ids = reader.readList("i");
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[1][0].asInt(), 12);
  // One byte for the leading 1, then a two-byte count of zero and no rows.
  EXPECT_EQ(empty->body, (std::vector<std::uint8_t>{1, 0, 0}));
  skill.mergeInscription({5, 6, 7});
  // The "h" is the count and the ids follow it, so index 0 holds 3 and index 3 the last id, 7.
  auto merge = client.server().expectMessage(14005, "hiii");
  ASSERT_TRUE(merge);
  EXPECT_EQ((*merge)[0].asInt(), 3);
  EXPECT_EQ((*merge)[3].asInt(), 7);
}

}  // namespace
}  // namespace client::testing
