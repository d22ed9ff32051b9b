#pragma once
// The controller of the titles. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"

namespace client {

class TitleController : public Controller<TitleController> {
 public:
  explicit TitleController(ClientContext& ctx);
  const char* className() const override { return "TitleController"; }

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
