#pragma once
// The red-packet controller.

#include <map>
#include <string>

#include "client/base/Controller.h"
#include "client/modules/redPacket/RedPacketRecords.h"

namespace client {

class RedPacketController : public Controller<RedPacketController> {
 public:
  explicit RedPacketController(ClientContext& ctx);
  const char* className() const override { return "RedPacketController"; }

  // A packet offered (64150): kept unless one of its type is held; fires NEW_REDPACKET (int type).
  void response64150();
  // The red-packet popup for the held packet of `type` (the red-packet feature's).
  void showPacket(int type);
  std::map<int, RedPacketRecord> held;

  struct Model {
    // Current red packets by key; empty at start.
    std::map<std::string, int> redPackets;
  };
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client
