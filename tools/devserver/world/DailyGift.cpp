// The daily gifts and gift codes of the demo world: three newcomer gifts
// (two claimable), claimed once each, give what the gift table lists for
// them; the code "VIP888" is good once per role and gives a VIP gift pack,
// "USED2024" was used already, an empty code is not a code and any other is
// unknown. What does not fit a full bag is not given, and the claim fails.

#include <mutex>

#include "client/modules/dailyGift/DailyGiftRecords.h"
#include "tools/devserver/world/ActivitiesWorld.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

constexpr int kClaimFailed = 0, kClaimed = 1, kAlreadyClaimed = 2;
constexpr int kUnknownCode = 0, kRedeemed = 1, kNotACode = 2, kCodeUsed = 7;
constexpr const char* kGoodCode = "VIP888";
constexpr const char* kUsedCode = "USED2024";
// What the good code gives: one VIP1 daily gift pack, opened from the bag.
constexpr int kCodeGift = 320001;

int redeem(World& world, peers::GameServer& server, int connection, std::set<std::string>& used,
           const std::string& code) {
  if (code.empty()) return kNotACode;
  if (code == kUsedCode) return kCodeUsed;
  if (code != kGoodCode) return kUnknownCode;
  if (used.count(code) != 0) return kCodeUsed;
  if (giveEntered(world, server, connection, {{kCodeGift, 1}}) != kBagDone) return kUnknownCode;
  used.insert(code);
  return kRedeemed;
}

}  // namespace

std::vector<client::DailyGiftVo>& DailyGiftWorld::of(int role) {
  auto [found, made] = byRole.try_emplace(role);
  if (made) found->second = {{1, 300001, 0}, {2, 300002, 1}, {3, 300003, 1}};
  return found->second;
}

void teachDailyGifts(World& world, peers::MessageTable& table) {
  table.teach<client::DailyGiftRequest, 24000>(
      "daily gifts", [&world](peers::GameServer& server, int connection, const client::DailyGiftRequest&) {
        int role = roleKeyOf(world, connection);
        DailyGiftWorld& gifts = world.part<DailyGiftWorld>();
        std::lock_guard lock(gifts.mutex);
        server.send(connection, client::DailyGiftListRecord{gifts.of(role)});
      });
  table.teach<client::DailyGiftClaimRequest>(
      "daily gift claim",
      [&world](peers::GameServer& server, int connection, const client::DailyGiftClaimRequest& asked) {
        int role = roleKeyOf(world, connection);
        DailyGiftWorld& gifts = world.part<DailyGiftWorld>();
        std::lock_guard lock(gifts.mutex);
        client::DailyGiftResult answer{kAlreadyClaimed};
        for (client::DailyGiftVo& gift : gifts.of(role)) {
          if (gift.gift_type != asked.gift_type || gift.isCanGet != 1) continue;
          const bool given = giveGiftEntered(world, server, connection, gift.gift_typeId) == kBagDone;
          answer.result = given ? kClaimed : kClaimFailed;
          if (given) gift.isCanGet = 0;
          break;
        }
        server.send<24001>(connection, answer);
      });
  table.teach<client::GiftCodeRequest>("gift code", [&world](peers::GameServer& server, int connection,
                                                             const client::GiftCodeRequest& asked) {
    int role = roleKeyOf(world, connection);
    DailyGiftWorld& gifts = world.part<DailyGiftWorld>();
    std::lock_guard lock(gifts.mutex);
    auto result =
        static_cast<std::int8_t>(redeem(world, server, connection, gifts.codesUsedByRole[role], asked.code));
    server.send<27000>(connection, client::DailyGiftResult{result});
  });
}

DEVSERVER_TEACHES(teachDailyGifts);

}  // namespace devserver
