// The state the client asks for at every login and on the main screen's first
// entry, as the demo world answers it: VIP, gems, towers, skills, magic
// treasure, pets, inscriptions, activeness, daily gifts, activities,
// world boss, peak arena, sky palace, elements, arena and top-up offers.

#include <memory>

#include "client/modules/activenessAward/ActivenessRecords.h"
#include "client/modules/activity/ActivityRecords.h"
#include "client/modules/dailyGift/DailyGiftRecords.h"
#include "client/modules/element/ElementRecords.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"
#include "client/modules/peakArena/PeakArenaRecords.h"
#include "client/modules/recharge/RechargeRecords.h"
#include "client/modules/role/RoleRecords.h"
#include "client/modules/tianGong/TianGongRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

template <class T>
void answerWith(peers::MessageTable& table, int id, const char* name, T record) {
  table.teach(id, name, "", [id, record](peers::GameServer& server, const peers::ReceivedMessage& m) {
    server.send(m.connection, platform::recordMessage(id, record));
  });
}

// A message whose answer only says "nothing here" (an empty list, a zero).
void answerEmpty(peers::MessageTable& table, int id, const char* name, std::string_view format,
                 std::initializer_list<platform::FieldValue> values) {
  platform::MessageWriter reply = peers::makeMessage(id, format, values);
  table.teach(id, name, "", [reply](peers::GameServer& server, const peers::ReceivedMessage& m) {
    server.send(m.connection, reply);
  });
}

}  // namespace

DEVSERVER_TEACHES(teachRoleStatus);
void teachRoleStatus(World& /*world*/, peers::MessageTable& table) {
  answerWith(table, 28000, "vip state", client::VipRecord{3, 860, 2});
  answerWith(table, 37000, "magic treasure", client::MagicJewelRecord{2, {{1, 120, 12}}, 30, 200, 50, 10});
  answerWith(table, 34001, "activeness",
             client::ActivenessRecord{40, {{1, "完成挂机", 10, 10, 20, 1}}, {{20, 1, 2}, {60, 2, 0}}});
  answerWith(table, 24000, "daily gifts", client::DailyGiftListRecord{{{1, 24001, 1}, {2, 24002, 0}}});
  answerWith(table, 30030, "double rewards", client::DoubleFlagsRecord{{{2, 1}, {3, 0}}});
  answerWith(table, 30070, "big wheel",
             client::BigWheelRecord{1, 100, 900, {{1, 1001, 50}, {2, 1000, 10000}}});
  answerWith(table, 30120, "red-packet rebate", client::RebateRecord{86400, 100, 0, 200, 30});
  answerWith(table, 30150, "daily recharge", client::DailyRechargeRecord{43200, 0, {{1, 60, 24001, 0}}});
  answerWith(table, 30160, "rebate wheel", client::RebateWheelRecord{15, 0, 100});
  answerWith(table, 30000, "limited purchase",
             client::GiftPackListRecord{{{1, "限购礼包", 24001, 88, 10, 1, 3}}});
  // Few enough open activities that the main screen's icon row (77 points an icon) fits the screen.
  answerWith(table, 30090, "activity list", client::ActivityListRecord{{{1, -1, 1}, {20, 5400, 0}}});
  // The peak arena is between seasons (0 seconds: closed), which keeps its icon out of the full row.
  answerWith(table, 38008, "peak arena state", client::PeakArenaStateRecord{0});
  answerWith(table, 38100, "sky palace state", client::TianGongStatusRecord{1});
  client::ElementStateRecord elements;
  for (int type = 1; type <= 4; ++type) {
    client::ElementRow row;
    row.type = static_cast<std::int8_t>(type);
    row.step = static_cast<std::int8_t>(type + 1);
    elements.elements.push_back(row);
  }
  answerWith(table, 40001, "elements", elements);
  // Lists and states of features whose screens read them later: empty for the demo role.
  answerEmpty(table, 17000, "gems", "h", {0});
  answerEmpty(table, 41000, "extra gems", "h", {0});
  answerEmpty(table, 21001, "arena state", "h", {0});
  answerEmpty(table, 29000, "top-up offers", "h", {0});
}

}  // namespace devserver
