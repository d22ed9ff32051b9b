#pragma once
// The red-packet controller.

#include <map>
#include <string>

#include "client/base/Controller.h"

namespace client {

class RedPacketController : public Controller<RedPacketController> {
 public:
  explicit RedPacketController(ClientContext& ctx);
  const char* className() const override { return "RedPacketController"; }

  struct Model {
    // Current red packets by key; empty at start.
    std::map<std::string, int> redPackets;
  };
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
