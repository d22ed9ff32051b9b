// The mail of the demo world: the list, deleting a mail without rewards, and
// collecting a mail's rewards into the role's money and bag (the mail then
// goes; a full bag leaves it to collect later).

#include <algorithm>
#include <mutex>
#include <optional>

#include "client/modules/mail/MailRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/MailWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// What collecting `mail` gives: its diamonds, coins, prestige, honour and item.
std::vector<client::GainRow> rewardsOf(const client::MailVo& mail) {
  // The four money rows are listed even when their amount is zero, while the item row needs a
  // positive type_id. The demo reward mail gives 100 for 1001, zero for the other three, and two
  // of item 10002.
  std::vector<client::GainRow> rewards = {
      {1001, mail.golds}, {1000, mail.coins}, {1002, mail.popular_num}, {1003, mail.honour_num}};
  if (mail.type_id > 0) rewards.push_back({mail.type_id, mail.goods_num});
  return rewards;
}

}  // namespace

// The caller holds the mutex, since this may insert. A list emptied by deleting and collecting is
// still found in the map, so the first mails do not come back.
std::vector<client::MailVo>& MailWorld::of(int roleId) {
  auto found = mails.find(roleId);
  if (found != mails.end()) return found->second;
  std::vector<client::MailVo>& list = mails[roleId];
  client::MailVo reward;
  // One counter serves every role, so a mail id is unique across the whole part and not just
  // within one list.
  reward.mail_id = nextMailId++;
  reward.golds = 100;
  reward.type_id = 10002;
  reward.goods_num = 2;
  reward.des = "恭喜您在竞技场中获得第8名，这是您的排名奖励。";
  list.push_back(reward);
  client::MailVo notice;
  notice.mail_id = nextMailId++;
  notice.des = "服务器将于今晚24:00进行维护，维护期间无法登录，敬请谅解。";
  list.push_back(notice);
  client::MailVo revenge;
  revenge.mail_id = nextMailId++;
  revenge.des = "玩家青锋剑客在挂机地图中掠夺了你的金币。[revenge]9002," + std::to_string(kDemoServerId) +
                "," + std::to_string(kDemoPlatformId) + "[revenge]";
  list.push_back(revenge);
  return list;
}

// `collecting` must agree with what the mail holds: deleting refuses a mail with rewards and
// collecting refuses one without. A refusal leaves the list and `removed` as they were.
bool MailWorld::remove(int roleId, int mailId, bool collecting, client::MailVo* removed) {
  std::vector<client::MailVo>& list = of(roleId);
  auto found = std::find_if(list.begin(), list.end(),
                            [mailId](const client::MailVo& m) { return m.mail_id == mailId; });
  if (found == list.end()) return false;
  const bool rewards = found->golds > 0 || found->coins > 0 || found->type_id > 0 || found->popular_num > 0 ||
                       found->honour_num > 0;
  if (rewards != collecting) return false;
  // Copied before the erase, which invalidates the iterator.
  if (removed) *removed = *found;
  list.erase(found);
  return true;
}

// Declared here because the next line already names the function and MailWorld.h does not declare
// it.
void teachMail(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachMail);
void teachMail(World& world, peers::MessageTable& table) {
  MailWorld& mail = world.part<MailWorld>();
  table.teach<client::MailListAsk>(
      "mail list", [&world, &mail](peers::GameServer& server, int connection, const client::MailListAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        // Needed even for reading, as of() makes the list on the first question.
        std::lock_guard lock(mail.mutex);
        server.send(connection, client::MailListAnswer{mail.of(role->id)});
      });
  // Deleting and collecting share one request type, so the message number tells them apart.
  table.teach<client::MailIdRequest, 19002>(
      "delete mail",
      [&world, &mail](peers::GameServer& server, int connection, const client::MailIdRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::lock_guard lock(mail.mutex);
        const bool removed = mail.remove(role->id, asked.mail_id, false);
        server.send<19002>(connection, client::MailResult{static_cast<std::int8_t>(removed ? 1 : 0)});
      });
  table.teach<client::MailIdRequest, 19003>(
      "collect mail",
      [&world, &mail](peers::GameServer& server, int connection, const client::MailIdRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        // A copy, so that the rewards can be read after the lock is released.
        std::optional<client::MailVo> held;
        {
          std::lock_guard lock(mail.mutex);
          for (const client::MailVo& each : mail.of(role->id))
            if (each.mail_id == asked.mail_id) held = each;
        }
        bool removed = false;
        // The mail goes after the rewards have arrived: any code but kBagDone skips the removal
        // and answers 0, as does a mail id the role does not have.
        if (held && giveEntered(world, server, connection, rewardsOf(*held)) == kBagDone) {
          std::lock_guard lock(mail.mutex);
          removed = mail.remove(role->id, asked.mail_id, true);
        }
        server.send<19003>(connection, client::MailResult{static_cast<std::int8_t>(removed ? 1 : 0)});
      });
}

}  // namespace devserver
