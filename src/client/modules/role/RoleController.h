#pragma once
// The role controller: owns the own role record. Its first record of every
// login reports the loading step and sends the requests that load the rest of
// the player's state.

#include <optional>

#include "client/base/Controller.h"
#include "client/modules/role/RoleRecords.h"
#include "client/modules/role/RoleVo.h"

namespace client {

class RoleController : public Controller<RoleController> {
 public:
  static constexpr double kFirstRequestsDelay = 1.0;

  explicit RoleController(ClientContext& ctx);
  const char* className() const override { return "RoleController"; }

  // Both ask for the own role record (13001, empty body).
  void onGameStart() override;
  void onReconnected() override;
  // Forgets that the first record of the login arrived; the kept record's key becomes "0".
  void onLogout() override;
  void request13001();
  void request13010();
  void response13001();

  struct Model {
    std::optional<RoleVo> mainRole;
  };
  Model model;
  bool oneTimeSign = false;
  engine::Node* timerNode = nullptr;

 private:
  void registerAllProtocals();
  void sendFirstRequests();
};

}  // namespace client
