// The timed activities of the demo world: the list the activity window shows
// (recharge on several days for a day and an hour, the permanent first
// charge, the cross-server titles for an hour and a half, the month card
// closed), and the states the main screen's icon row shows.

#include "client/modules/activity/ActivityRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

template <int Id, class Answer>
void answerActivity(peers::MessageTable& table, const char* name, Answer answer) {
  table.teach<client::ActivityInfoRequest, Id>(
      name, [answer](peers::GameServer& server, int connection, const client::ActivityInfoRequest&) {
        server.send(connection, answer);
      });
}

}  // namespace

void teachActivities(World& /*world*/, peers::MessageTable& table) {
  answerActivity<30030>(table, "double rewards", client::DoubleFlagsRecord{{{2, 1}, {3, 0}}});
  answerActivity<30070>(table, "big wheel",
                        client::BigWheelRecord{1, 100, 900, {{1, 1001, 50}, {2, 1000, 10000}}});
  answerActivity<30120>(table, "red-packet rebate", client::RebateRecord{86400, 100, 0, 200, 30});
  answerActivity<30150>(table, "daily recharge", client::DailyRechargeRecord{43200, 0, {{1, 60, 300001, 0}}});
  answerActivity<30160>(table, "rebate wheel", client::RebateWheelRecord{15, 0, 100});
  answerActivity<30000>(table, "limited purchase",
                        client::GiftPackListRecord{{{1, "限购礼包", 300001, 88, 10, 1, 3}}});
  // Few enough icons that the main screen's row (77 points an icon) fits the screen: of these only the
  // first charge and the cross-server titles have icons.
  answerActivity<30090>(table, "activity list",
                        client::ActivityListRecord{{{4, 90000, 1}, {1, -1, 1}, {20, 5400, 0}, {6, 0, 0}}});
}

DEVSERVER_TEACHES(teachActivities);

}  // namespace devserver
