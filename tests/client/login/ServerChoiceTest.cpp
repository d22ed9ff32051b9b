/*
 * Exercises the server-choice rules as plain functions, with no screen or client: grouping a list,
 * filling and reordering the three remembered slots, and parsing addresses and typed accounts.
 * Slots hold server ids as text, with "0" for an empty one, and pass from reading through filling
 * and login back to the settings store.
 */
#include <gtest/gtest.h>

#include "client/modules/login/ServerChoice.h"
#include "platform/settings/MemorySettingsStore.h"

namespace client {
namespace {

using namespace ServerChoice;

ServerRecord server(const std::string& id, int state) {
  return ServerRecord{id, "S" + id, state, "127.0.0.1:8001", "10:00"};
}

TEST(ServerChoiceTest, FortyFiveServersGroupTestFirstThenNewestRange) {
  std::vector<ServerRecord> servers{server("10001", 1)};
  for (int id = 3244; id >= 3200; --id) {
    // With the test server already in, 44 ids fit, 3244 down to 3201; 3200 finds the list full.
    // That is why the oldest group ends with 3201.
    if (servers.size() < 45) servers.push_back(server(std::to_string(id), 1));
  }
  std::vector<Group> list = groups(servers);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].title, "测试服");
  EXPECT_EQ(list[1].title, "41-60服");
  EXPECT_EQ(list[2].title, "21-40服");
  EXPECT_EQ(list[3].title, "1-20服");
  EXPECT_EQ(list[3].servers.back()->server_id, "3201");
}

TEST(ServerChoiceTest, IdsBeyondAnyIntegerStillFindAGroup) {
  // Ids are text from the network, so a number too large for any integer, or none at all, must
  // still land in exactly one group. The sum of 3 shows that no server is lost or listed twice.
  const std::vector<ServerRecord> servers{server("-1e300", 1), server("1e300", 1), server("nan", 1)};
  std::vector<Group> list = groups(servers);
  ASSERT_FALSE(list.empty());
  std::size_t grouped = 0;
  for (const Group& group : list) grouped += group.servers.size();
  EXPECT_EQ(grouped, 3u);
  EXPECT_EQ(list[0].title, "测试服");
  EXPECT_EQ(list[0].servers.front()->server_id, "1e300");
}

TEST(ServerChoiceTest, NewInstallFillsSlotsFromCandidatesInOrder) {
  std::vector<ServerRecord> servers{server("9", 6), server("8", 1), server("7", 3), server("6", 2)};
  // State 3 comes first, then 2, then 6, which gives 7, 6, 9. Server 8 in state 1 is no candidate,
  // so a list of it alone leaves all slots at "0".
  Slots filled = fillFromCandidates({"0", "0", "0"}, servers);
  EXPECT_EQ(filled, (Slots{"7", "6", "9"}));
  EXPECT_EQ(fillFromCandidates({"0", "0", "0"}, {server("8", 1)}), (Slots{"0", "0", "0"}));
  // A slot that already holds the first candidate is skipped over.
  EXPECT_EQ(fillFromCandidates({"7", "0", "0"}, servers), (Slots{"7", "6", "9"}));
  // After a login on a later candidate the tabs never name one server twice.
  EXPECT_EQ(fillFromCandidates({"6", "0", "0"}, servers), (Slots{"6", "7", "9"}));
  // A filled slot keeps its place: 9 stays second, and the free slots around it take 7 and then 6.
  EXPECT_EQ(fillFromCandidates({"0", "9", "0"}, servers), (Slots{"7", "9", "6"}));
}

TEST(ServerChoiceTest, LoginReordersAndStoresTheSlots) {
  // The server logged in to moves to the front and the others keep their order; one not yet
  // remembered pushes out the last, here "c".
  EXPECT_EQ(afterLogin({"a", "b", "c"}, "c"), (Slots{"c", "a", "b"}));
  EXPECT_EQ(afterLogin({"a", "b", "c"}, "d"), (Slots{"d", "a", "b"}));
  platform::MemorySettingsStore settings;
  EXPECT_EQ(readSlots(settings), (Slots{"0", "0", "0"}));
  writeSlots(settings, {"c", "a", "b"});
  EXPECT_EQ(settings.getText("last_login_server1"), "c");
  EXPECT_EQ(settings.getText("last_login_server3"), "b");
}

TEST(ServerChoiceTest, AddressesNeedAHostAndAPortInRange) {
  ASSERT_TRUE(parseServerUrl("10.0.0.2:8001"));
  EXPECT_EQ(parseServerUrl("10.0.0.2:8001")->port, 8001);
  // 0 and 65536 lie just outside the port range 1 to 65535, and "80x" shows that the whole port
  // text must be a number.
  for (const char* bad : {"", "host", ":8001", "host:", "host:0", "host:65536", "host:80x", "ho st:80"}) {
    EXPECT_FALSE(parseServerUrl(bad)) << bad;
  }
}

TEST(ServerChoiceTest, DevelopmentAccountTakesAChannelThatFitsTheMessages) {
  DevAccount typed = parseDevAccount("tester?2001");
  EXPECT_EQ(typed.account, "tester");
  EXPECT_EQ(typed.channel, 2001);
  EXPECT_FALSE(parseDevAccount("tester").channel);
  // A channel that is too large, negative or not a number is left unset and not cut down to fit.
  EXPECT_FALSE(parseDevAccount("tester?70000").channel);
  EXPECT_FALSE(parseDevAccount("tester?-1").channel);
  EXPECT_FALSE(parseDevAccount("tester?abc").channel);
  EXPECT_EQ(parseDevAccount("?").account, "");
}

TEST(ServerChoiceTest, StatesAndVersion) {
  EXPECT_TRUE(refusesMaintenance(4) && refusesMaintenance(8) && !refusesMaintenance(1));
  EXPECT_TRUE(refusesOpening(6) && refusesOpening(9) && !refusesOpening(5));
  EXPECT_EQ(stateColor(2), 12);
  EXPECT_EQ(stateColor(8), 8);
  EXPECT_EQ(stateColor(5), 6);
  // The first digit, the second digit and the last three are set apart by dots, so 12345 reads
  // 1.2.345 and 10000 keeps its zeros as 1.0.000.
  EXPECT_EQ(versionText(10000), "Ver.1.0.000");
  EXPECT_EQ(versionText(12345), "Ver.1.2.345");
}

}  // namespace
}  // namespace client
