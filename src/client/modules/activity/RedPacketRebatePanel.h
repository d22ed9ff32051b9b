#pragma once
// The red-packet recharge rebate (activity 14): the diamonds topped up, the
// highest rebate share, how many diamonds are still missing or that a packet
// can be opened, and the time left. The packet shakes every 5 s; a tap opens
// it, and the packet takes no further tap until the opening is answered.

#include <memory>
#include <optional>

#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/ActivityRecords.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

namespace client {

class RichLabel;

class RedPacketRebatePanel : public ActivityPanel {
 public:
  static constexpr const char* kLayout = "activity/activityPanel14.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kBg{"bg"}, kPacket{"Button_4"}, kAllTaken{"allTaken"},
      kGolds{"goldsLbl"}, kShare{"shareLbl"}, kOpenable{"openLbl"}, kNeedHolder{"needHolder"},
      kTime{"timeLbl"}, kButton1{"Button_1"}, kButton2{"Button_2"}, kButton3{"Button_3"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kBg,      kPacket,   kAllTaken,
                                               kGolds, kShare,   kOpenable, kNeedHolder,
                                               kTime,  kButton1, kButton2,  kButton3};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"RedPacketRebatePanel", kLayouts};

  static constexpr int kCountdownTag = 3120, kShakeTag = 3121, kRefreshTag = 3122;
  static constexpr int kHelpPage = 17;
  static constexpr double kShakeSeconds = 5, kRefreshDelay = 2;

  explicit RedPacketRebatePanel(ClientContext& ctx);
  ~RedPacketRebatePanel() override;

  void setInfo(const RebateRecord& record);
  void tapPacket();
  // The server refused the opening: the packet takes taps again.
  void refused();
  bool getBack() const { return getBack_; }
  RichLabel& needLabel() const { return *need_; }
  engine::Label& label(const ChildRef& ref) const;

 protected:
  void onShown() override;
  void onClosed() override;

 private:
  void startShaking();
  void opened();

  std::optional<RebateRecord> info_;
  bool getBack_ = true;
  std::shared_ptr<engine::ImageView> bg_;
  std::shared_ptr<engine::Node> packet_;
  engine::Vec2 packetRest_{};
  std::shared_ptr<RichLabel> need_;
};

}  // namespace client
