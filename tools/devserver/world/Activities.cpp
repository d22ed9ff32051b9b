// The timed activities of the demo world: the list the activity window shows,
// the double rewards, and the claim lists (recharge on several days,
// cumulative recharge and spending, VIP gifts, daily recharge, limited goals,
// the carnival, the first charge and the one gift) with their claims.

#include "tools/devserver/world/ActivitiesTeaching.h"

namespace devserver {
namespace {

using client::ActivityActionRequest;
using client::ActivityIdRequest;
using client::ActivityInfoRequest;
using client::ActivityNumberRequest;
using client::ActivityPanelRequest;
using client::ActivityResult;
using Activities = ActivitiesWorld::Activities;

// Keeps the activity rows of each role and answers requests from them. ActivitiesWorld::of fills a
// role's rows on first use; the handlers in teachLists send them as they stand, and those in
// teachClaims change the same rows, so a claim shows when the list is next asked for. Claims on
// rows go through claimRow, which reads gift_sign as 0 for a goal not met and 1 for claimed, and
// takes another value, such as 2, as claimable. The double rewards and the activity list depend on
// no role and are sent as fixed records.
constexpr std::int8_t kNotYet = 5, kTaken = 6;

template <int Id, class Answer>
void answerActivity(peers::MessageTable& table, const char* name, Answer answer) {
  // The handler holds its own copy of the answer, so every connection gets the same record
  // whatever its role has done.
  table.teach<ActivityInfoRequest, Id>(
      name, [answer](peers::GameServer& server, int connection, const ActivityInfoRequest&) {
        server.send<Id>(connection, answer);
      });
}

// Claims the row whose key is `key`: 1, or 5 while its goal is not met, or 6 once it is claimed.
template <class Row, class Key>
std::int8_t claimRow(std::vector<Row>& rows, Key key) {
  // `key` is a test on a row, not a value, since the lists name their key field differently
  // (gift_number, act_id, id). The first row that passes decides the result; later rows with the
  // same key are not reached.
  for (Row& row : rows) {
    if (!key(row)) continue;
    if (row.gift_sign == 0) return kNotYet;
    if (row.gift_sign == 1) return kTaken;
    // Marking the row here makes a repeated claim end in kTaken above.
    row.gift_sign = 1;
    return 1;
  }
  // No row has this key, which is told apart from the refusals 5 and 6.
  return 0;
}

// Builds the fifteen rows from the role's VIP level and the set of levels already claimed. At VIP
// 3 with level 1 claimed, level 1 gets sign 1, levels 2 and 3 get 2, and levels 4 to 15 get 0.
client::VipGiftsRecord vipGifts(const Activities& mine, int vip) {
  client::VipGiftsRecord answer;
  for (int level = 1; level <= 15; ++level) {
    std::int8_t sign = level > vip ? 0 : (mine.vipClaimed.count(level) ? 1 : 2);
    // The gift ids stop at 300014, so levels 14 and 15 share that one.
    answer.rows.push_back({300000 + std::min(level, 14), sign});
  }
  return answer;
}

void teachLists(World& world, peers::MessageTable& table) {
  // Handlers run long after this function has returned, so those that need the world capture this
  // pointer by value; the world has to outlive them.
  World* w = &world;
  teachActivity<ActivityPanelRequest, 30010>(
      world, table, "recharge days", [](peers::GameServer& s, int c, Activities& mine, const auto&) {
        s.send(c, client::RechargeDaysRecord{mine.rechargeDays, 3 * 86400 + 5, 2});
      });
  teachActivity<ActivityPanelRequest, 30040>(
      world, table, "cumulative recharge", [](peers::GameServer& s, int c, Activities& mine, const auto&) {
        // CumulativeRecord serves both 30040 and 30060, so the number has to be given here; the
        // record's type alone could not tell the two answers apart.
        s.send<30040>(c, client::CumulativeRecord{mine.cumulative, 2 * 86400, 600});
      });
  teachActivity<ActivityPanelRequest, 30060>(
      world, table, "cumulative spending", [](peers::GameServer& s, int c, Activities& mine, const auto&) {
        s.send<30060>(c, client::CumulativeRecord{mine.spending, 5 * 3600, 1200});
      });
  teachActivity<ActivityPanelRequest, 30100>(world, table, "vip gifts",
                                             [w](peers::GameServer& s, int c, Activities& mine, const auto&) {
                                               // The VIP level is read on each request, so a change
                                               // of level shows the next time the gifts are asked
                                               // for.
                                               s.send(c, vipGifts(mine, vipLevelOf(*w, c)));
                                             });
  teachActivity<ActivityInfoRequest, 30150>(world, table, "daily recharge",
                                            [](peers::GameServer& s, int c, Activities& mine, const auto&) {
                                              s.send(c, client::DailyRechargeRecord{43200, 60, mine.daily});
                                            });
  teachActivity<ActivityPanelRequest, 39000>(world, table, "limited goals",
                                             [](peers::GameServer& s, int c, Activities& mine, const auto&) {
                                               s.send(c, client::GoalsRecord{mine.goals});
                                             });
  teachActivity<ActivityPanelRequest, 30172>(world, table, "carnival",
                                             [](peers::GameServer& s, int c, Activities& mine, const auto&) {
                                               s.send(c, client::CarnivalRecord{mine.carnival});
                                             });
  teachActivity<ActivityPanelRequest, 30050>(
      world, table, "first charge", [](peers::GameServer& s, int c, Activities& mine, const auto&) {
        s.send(c, client::FirstChargeRecord{0, 300004, mine.firstCharge});
      });
  teachActivity<ActivityPanelRequest, 30130>(world, table, "one gift",
                                             [](peers::GameServer& s, int c, Activities& mine, const auto&) {
                                               s.send(c, client::OneGiftRecord{86400, mine.oneGift, 300003});
                                             });
}

void teachClaims(World& world, peers::MessageTable& table) {
  World* w = &world;
  // The message number travels as the type of `id` (an integral_constant), because send needs it
  // at compile time and a plain int parameter could not be used as a template argument.
  auto answer = [](peers::GameServer& s, int c, std::int8_t result, auto id) {
    s.send<decltype(id)::value>(c, ActivityResult{result});
  };
  teachActivity<ActivityNumberRequest, 30011>(
      world, table, "claim recharge days",
      [answer](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        // claimRow takes the rows by reference, so the sign it sets is the one the 30010 handler
        // sends next.
        answer(s, c,
               claimRow(mine.rechargeDays, [&](const auto& r) { return r.gift_number == asked.number; }),
               std::integral_constant<int, 30011>{});
      });
  teachActivity<ActivityIdRequest, 30041>(
      world, table, "claim cumulative recharge",
      [answer](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        answer(s, c, claimRow(mine.cumulative, [&](const auto& r) { return r.act_id == asked.id; }),
               std::integral_constant<int, 30041>{});
      });
  teachActivity<ActivityIdRequest, 30061>(
      world, table, "claim cumulative spending",
      [answer](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        answer(s, c, claimRow(mine.spending, [&](const auto& r) { return r.act_id == asked.id; }),
               std::integral_constant<int, 30061>{});
      });
  teachActivity<ActivityActionRequest, 30101>(
      world, table, "claim vip gift",
      [answer, w](peers::GameServer& s, int c, Activities& mine, const auto&) {
        // Stays 6 if the loop finds no unclaimed level, which includes a role at VIP 0, for whom
        // the loop does not run at all.
        std::int8_t result = kTaken;
        int vip = vipLevelOf(*w, c);
        // The request names no level, so each claim takes the lowest one still open. insert
        // reports false for a level already in the set; at VIP 3 with level 1 claimed, the first
        // claim takes 2, the next takes 3, and the one after gets 6.
        for (int level = 1; level <= vip; ++level) {
          if (mine.vipClaimed.insert(level).second) {
            result = 1;
            break;
          }
        }
        answer(s, c, result, std::integral_constant<int, 30101>{});
      });
  teachActivity<client::DailyRechargeClaimRequest, 30151>(
      world, table, "claim daily recharge",
      [answer](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        answer(s, c, claimRow(mine.daily, [&](const auto& r) { return r.act_id == asked.act_id; }),
               std::integral_constant<int, 30151>{});
      });
  teachActivity<ActivityNumberRequest, 39001>(
      world, table, "claim limited goal",
      [answer](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        // claimRow speaks the common codes, and the lines below turn 5 into 2 and 6 into 4. A
        // claim that succeeds (1) or an unknown goal (0) passes through unchanged.
        std::int8_t result = claimRow(mine.goals, [&](const auto& r) { return r.id == asked.number; });
        // The goal's own codes: 2 not yet, 4 claimed already.
        if (result == kNotYet) result = 2;
        if (result == kTaken) result = 4;
        // claimRow sets only the sign, so the goal's counter is raised here, and only for a claim
        // that went through; a refused one must leave it alone.
        if (result == 1) {
          for (auto& goal : mine.goals)
            if (goal.id == asked.number) ++goal.get_num;
        }
        answer(s, c, result, std::integral_constant<int, 39001>{});
      });
  teachActivity<ActivityNumberRequest, 30173>(
      world, table, "claim carnival",
      [answer](peers::GameServer& s, int c, Activities& mine, const auto& asked) {
        answer(s, c, claimRow(mine.carnival, [&](const auto& r) { return r.gift_number == asked.number; }),
               std::integral_constant<int, 30173>{});
      });
  teachActivity<ActivityActionRequest, 30051>(
      world, table, "claim first charge",
      [answer](peers::GameServer& s, int c, Activities& mine, const auto&) {
        // The first charge is a single flag with no row, so claimRow does not fit: 2 becomes 1 on
        // the claim, and any value other than 2 is answered with 6.
        std::int8_t result = mine.firstCharge == 2 ? 1 : kTaken;
        if (result == 1) mine.firstCharge = 1;
        answer(s, c, result, std::integral_constant<int, 30051>{});
      });
  teachActivity<ActivityActionRequest, 30131>(
      world, table, "claim one gift", [answer](peers::GameServer& s, int c, Activities& mine, const auto&) {
        // Works like the first charge: only 2 can be claimed, and setting 1 makes the next claim
        // end in 6.
        std::int8_t result = mine.oneGift == 2 ? 1 : kTaken;
        if (result == 1) mine.oneGift = 1;
        answer(s, c, result, std::integral_constant<int, 30131>{});
      });
}

}  // namespace

// Returns the role's record, creating and filling it on the first call. The reference points into
// byRole, so what a handler changes through it is kept for later requests.
ActivitiesWorld::Activities& ActivitiesWorld::of(int role) {
  auto [found, made] = byRole.try_emplace(role);
  Activities& mine = found->second;
  // Only a new record is filled. Without this return each request would undo the role's claims and
  // append ten more fruits to the tree.
  if (!made) return mine;
  mine.rechargeDays = {{1, 300001, 1, 1}, {2, 300002, 2, 2}, {3, 300003, 5, 0}};
  mine.cumulative = {{1, 100, 300001, 1, 2}, {2, 500, 300002, 1, 2}, {3, 2000, 300003, 1, 0}};
  mine.spending = {{1, 200, 300002, 1, 2}, {2, 1000, 300003, 1, 2}, {3, 5000, 330038, 1, 0}};
  mine.daily = {{1, 60, 300001, 2}, {2, 300, 300002, 0}};
  mine.goals = {{1, "角色等级达到50级", 1, 1, 2, 3, 10, 300001}, {2, "竞技场胜利5次", 2, 5, 0, 0, 10, 300002},
                {3, "强化装备10次", 10, 10, 1, 7, 10, 300003},   {4, "击败世界首领", 0, 1, 0, 0, 5, 300004},
                {5, "累计在线2小时", 2, 2, 2, 12, 10, 300002},   {6, "镶嵌宝石3颗", 1, 3, 0, 0, 10, 300001}};
  mine.carnival = {{1, "", 330205, 2}, {2, "", 330206, 0}, {3, "", 330207, 1},
                   {4, "", 330208, 0}, {5, "", 330209, 0}, {6, "", 330210, 0}};
  mine.packs = {{1, "限购礼包", 300001, 88, 10, 1, 3},
                {2, "超值礼包", 300002, 188, 5, 2, 3},
                {3, "随机礼包", 330016, 60, 20, 999, 3}};
  mine.crossPacks = {{1, "合服礼包", 300003, 128, 6, 1, 2}};
  // Ten fruits with the values 10, 20 up to 100, which watering compares with the tree's growth.
  // The cast is needed because a braced list refuses to narrow an int to 16 bits.
  for (int i = 1; i <= 10; ++i) mine.fruits.push_back({static_cast<std::int16_t>(i * 10), 300001, 0});
  return mine;
}

void teachActivities(World& world, peers::MessageTable& table) {
  // These two answers need no role, so they go through answerActivity; the other activities get
  // the role's record from teachActivity.
  answerActivity<30030>(table, "double rewards", client::DoubleFlagsRecord{{{2, 1}, {3, 0}}});
  // Every activity with a panel is listed; the main screen's own row holds icons for only a few of them.
  answerActivity<30090>(table, "activity list",
                        client::ActivityListRecord{{{4, 90000, 1},
                                                    {9, -1, 1},
                                                    {16, 86400, 1},
                                                    {12, 86400, 1},
                                                    {2, 86400, 0},
                                                    {10, 604800, 0},
                                                    {11, 86400, 0},
                                                    {19, 86400, 1},
                                                    {1, -1, 1},
                                                    {5, 172800, 1},
                                                    {7, 18000, 1},
                                                    {13, 86400, 1},
                                                    {14, 86400, 1},
                                                    {15, 43200, 1},
                                                    {17, 86400, 0},
                                                    {20, 5400, 0},
                                                    {6, 0, 0}}});
  teachLists(world, table);
  teachClaims(world, table);
}

DEVSERVER_TEACHES(teachActivities);

}  // namespace devserver
