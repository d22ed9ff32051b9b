#pragma once
// The red packets: the server offers a packet (common or guild), the bottom
// menu shows its button, the popup opens it and lists who took how much, and
// the player hears when someone takes a share of their own packet. At most one
// packet of each type waits; a second offer of a held type is dropped.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/base/Controller.h"
#include "client/modules/redPacket/RedPacketRecords.h"

namespace client {

class RedPacketView;

class RedPacketController : public Controller<RedPacketController> {
 public:
  static constexpr const char* kAllTaken = "您来太慢了，红包都被抢完了！";
  static constexpr const char* kDayUsedUp = "您今天的红包已领完，明天请早！";
  static constexpr const char* kTakenFormat = "玩家%s领取了您的红包，获得%d个钻石";

  explicit RedPacketController(ClientContext& ctx);
  ~RedPacketController() override;
  const char* className() const override { return "RedPacketController"; }

  // A packet offered: kept unless one of its type is held; fires NEW_REDPACKET with the held packet of its
  // type.
  void response64150(const RedPacketRecord& offer);
  // Opens the held packet of `type`; nothing when none is held.
  void request64151(int type);
  // The opening's answer: the packet is gone whatever the result.
  void response64151(const RedPacketOpenAnswer& answer);
  // Lists the takers of the packet opened last; nothing before the first opening.
  void request64152();
  void response64152(const RedPacketTakersAnswer& answer);
  // Someone took a share of the player's own packet.
  void response64153(const RedPacketTakenRecord& taken);

  // The popup for the held packet of `type` (closed again at once when none is held).
  void showPacket(int type);
  // The held packet of `type`, or nullptr.
  const RedPacketRecord* heldPacket(int type) const;
  RedPacketView* view() const { return view_.get(); }

  std::map<int, RedPacketRecord> nowRedPacket;
  int nowRedPacketType = 0;
  std::optional<RedPacketRecord> beforeRedPacket;

  struct Model {
    // Current red packets by key; empty at start.
    std::map<std::string, int> redPackets;
  };
  Model model;

 private:
  void closeWith(const char* text);
  std::unique_ptr<RedPacketView> view_;
};

}  // namespace client
