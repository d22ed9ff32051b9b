#pragma once
// The VIP privileges pager: one page per VIP level, 0 to the highest, opened
// on the role's own level, with the VIP header and, while a VIP trial card
// runs, the line of its end. Paging changes only the page. Sends nothing.

#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

namespace client {

class RichLabel;
class VipHeader;

class VIPView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "recharge/vip.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kClose{"Panel_1/Button_close"},
      kRecharge{"Panel_1/Button_recharge"}, kLeft{"Panel_1/Button_left"}, kRight{"Panel_1/Button_right"},
      kBar{"Panel_1/LoadingBar_vip"}, kVipText{"Panel_1/Node_vipText"}, kVipIcon{"Panel_1/Image_vip"},
      kVipNext{"Panel_1/Image_vipNext"}, kPageIcon{"Panel_1/Image_page"}, kLines{"Panel_1/Node_lines"},
      kTrial{"Panel_1/Text_trial"};
  static constexpr ChildRef kViewChildren[] = {kPanel,   kClose,   kRecharge, kLeft,     kRight, kBar,
                                               kVipText, kVipIcon, kVipNext,  kPageIcon, kLines, kTrial};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"VIPView", kLayouts};

  static constexpr int kLineFontSize = 22;
  static constexpr float kLineWidth = 450;
  static constexpr int kAmountColor = 5;
  static constexpr int kValueColor = 2;
  static constexpr int kTrialColor = 10;
  static constexpr int kNoPage = 99;

  explicit VIPView(ClientContext& ctx);
  ~VIPView() override;

  // Shows the pager on the role's own level.
  void onEnter() override;
  // The trial-card line, the header and the page of the role's level.
  void setVipLevel();
  // Fills the page of `level`; nothing for the page shown or a level outside 0 to the highest.
  void setContent(int level);

  int level() const { return level_; }
  // The markup of every line label, the left-over ones included.
  std::vector<std::string> lines() const;
  const VipHeader& header() const { return *header_; }
  engine::Label& trialLine() const { return *trial_; }

 private:
  std::vector<std::string> pageLines(int level) const;
  RichLabel& lineAt(std::size_t index);

  int level_ = kNoPage;
  std::unique_ptr<VipHeader> header_;
  std::shared_ptr<engine::Node> linesHolder_;
  std::shared_ptr<engine::ImageView> pageIcon_;
  std::shared_ptr<engine::Label> trial_;
  std::vector<std::shared_ptr<RichLabel>> label_list;
};

}  // namespace client
