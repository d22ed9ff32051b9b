#pragma once
// The controller of smelting and forging of artifacts. Binds its messages when made; what their answers do
// is added by the feature itself.

#include "client/base/Controller.h"
#include "client/modules/equipFire/EquipFireRecords.h"

namespace client {

class EquipFireController : public Controller<EquipFireController> {
 public:
  explicit EquipFireController(ClientContext& ctx);
  const char* className() const override { return "EquipFireController"; }

  void response16002(const SmeltAnswer&) {}
  void response16010(const ForgeOfferRecord&) {}
  void response16011(const ForgeAnswer&) {}
  void response16012(const ForgeRefreshAnswer&) {}
  void response16013(const GodForgeAnswer&) {}

  struct Model {};
  Model model;
  // Invisible nodes on the air layer carrying the timers.
  engine::Node* timerNode1 = nullptr;
  engine::Node* timerNode2 = nullptr;
};

}  // namespace client
