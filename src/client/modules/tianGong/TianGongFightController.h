#pragma once
// The controller of the sky-palace camp battle. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"
#include "client/modules/tianGong/TianGongRecords.h"

namespace client {

class TianGongFightController : public Controller<TianGongFightController> {
 public:
  explicit TianGongFightController(ClientContext& ctx);
  const char* className() const override { return "TianGongFightController"; }

  // Asks the sky-palace battle state (38100); the answer fires TIANGONG_FIGHT_OPEN (bool open).
  void getTianGongStatus();
  void response38100(const TianGongStatusRecord& answer);

  struct Model {};
  Model model;
};

}  // namespace client
