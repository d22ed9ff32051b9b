#pragma once
// The role controller: owns the own role record. It asks for the record when
// play starts and after a reconnect, rebuilds it from every answer, applies
// the pushes for experience and level, currencies, map changes and diamonds
// after a payment, and sends the requests that load the rest of the player's
// state with the first record of every login. It also carries the fight
// settings, the renames of the role and of the guild, and the request for
// another player's record that the player lists use.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/AwaitedAnswer.h"
#include "client/base/Controller.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/role/RoleVo.h"

namespace client {

class ChangeName;
// The messages bound below (RoleRecords.h).
struct CurrencyPushRecord;
struct ExpPushRecord;
struct MapChangeRecord;
struct OtherRoleRecord;
struct PaymentPushRecord;
struct ResultRecord;
struct RoleRecord;
struct TextRecord;

class RoleController : public Controller<RoleController> {
 public:
  static constexpr double kFirstRequestsDelay = 1.0;
  static constexpr int kLevelUpDepth = 5;

  explicit RoleController(ClientContext& ctx);
  ~RoleController() override;
  const char* className() const override { return "RoleController"; }

  // Both ask for the own role record.
  void onGameStart() override;
  void onReconnected() override;
  // Clears the per-login mark and the held record's player key.
  void onLogout() override;

  void request13001();
  // Asks for another player's record, unless an id is missing or the three ids are the own role's.
  void request13004(std::optional<std::int64_t> id, std::optional<std::int64_t> serverId,
                    std::optional<std::int64_t> platId);
  void request13010();
  // Keeps the flags as settings_array and sends them joined with ",".
  void request13011(const std::vector<std::string>& flags);
  void request13014(const std::string& name);
  void request18021(const std::string& name);
  // The rename popup for kind 1 (role) or 2 (guild).
  void openChangeName(int kind);

  // Called by the fight screen after each fight's result, in this order.
  void playLevelUp();
  void isMapChange();

  void response13001(const RoleRecord& record);
  void response13002(const ExpPushRecord& push);
  void response13003(const CurrencyPushRecord& push);
  void response13004(const OtherRoleRecord& record);
  void response13010(const TextRecord& answer);
  void response13011(const ResultRecord& answer);
  void response13012(const MapChangeRecord& push);
  void response13013(const PaymentPushRecord& push);
  void response13014(const ResultRecord& answer);
  void response18021(const ResultRecord& answer);

  // --- What other features change of the role in play (nothing before its record) ---
  // The coins and diamonds another feature's answer gives (the bag, the runes, the shop).
  void setCoins(std::int64_t coins);
  void setGolds(std::int64_t golds);
  // The guild the role belongs to ("" when it left one).
  void setGuildName(const std::string& name);
  // The VIP level and experience the top-up answers give.
  void setVip(int level, std::int64_t exp);
  // The hang-up map the role now stands on.
  void setScene(int sceneId);

  // The id of the role in play: its record arrived and no logout followed.
  std::optional<int> mainRoleId() const {
    if (!model.mainRole || model.mainRole->uid == "0") return std::nullopt;
    return model.mainRole->id;
  }

  struct Model {
    std::optional<RoleVo> mainRole;
    std::optional<std::vector<std::string>> fightSettings;
  };
  Model model;
  bool oneTimeSign = false;
  int c_map = 0;
  bool level_up = false;
  std::vector<std::string> settings_array;
  engine::Node* timerNode = nullptr;
  ChangeName* changeView() const { return changeView_.get(); }

 private:
  void sendFirstRequests();
  void announceChanges(const RoleVo& held, const RoleVo& next);
  void afterRename(int result, const std::string& text);
  void reportLevelUp(const RoleVo& role);

  std::unique_ptr<ChangeName> changeView_;
  // 13004 opens the other player's popup only as the answer to a request of this login.
  AwaitedAnswer otherRoleAsked_;
  EventBindings bindings_;
};

}  // namespace client
