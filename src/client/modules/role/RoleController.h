#pragma once
// The role controller: owns the own role record. Its first record of every
// login reports the loading step and sends the requests that load the rest of
// the player's state.

#include <optional>

#include "client/base/Controller.h"
#include "client/modules/role/RoleVo.h"

namespace client {

class RoleController : public Controller<RoleController> {
 public:
  static constexpr double kFirstRequestsDelay = 1.0;

  explicit RoleController(ClientContext& ctx);
  const char* className() const override { return "RoleController"; }

  // Asks for the own role record (13001, empty body).
  void onEnter() override;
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
  RoleVo readRole();
  void sendFirstRequests();
};

}  // namespace client
