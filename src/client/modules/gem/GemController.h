#pragma once
// The controller of the gems. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class GemController : public Controller<GemController> {
 public:
  explicit GemController(ClientContext& ctx);
  const char* className() const override { return "GemController"; }

  // Ask the gems and the extra gems (no fields).
  void request17000();
  void request41000();

  // True once the gem state was computed and some gem of an open part can be raised.
  bool can_upgrade_main = false;

  struct Model {};
  Model model;
};

}  // namespace client
