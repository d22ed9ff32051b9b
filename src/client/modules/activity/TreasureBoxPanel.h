#pragma once
// The treasure box (activity 13): a frame of ten prize goods around the box,
// two offers of openings (the first may be free), the answer's diamond
// figure and the time left; the box shakes after each successful opening.

#include <memory>

#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/GiftCells.h"
#include "client/modules/activity/OfferRecords.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

namespace client {

class TreasureBoxPanel : public ActivityPanel {
 public:
  static constexpr const char* kLayout = "activity/activityPanel13.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kBg{"bg"}, kBox{"box"}, kGolds{"goldsLbl"}, kCost1{"cost1Lbl"},
      kCost2{"cost2Lbl"}, kNum1{"num1Lbl"}, kNum2{"num2Lbl"}, kTime{"timeLbl"}, kFrame{"frame"},
      kButton1{"Button_1"}, kButton2{"Button_2"}, kButton3{"Button_3"}, kButton4{"Button_4"},
      kButton5{"Button_5"};
  static constexpr ChildRef kViewChildren[] = {kPanel,   kBg,      kBox,     kGolds,   kCost1,
                                               kCost2,   kNum1,    kNum2,    kTime,    kFrame,
                                               kButton1, kButton2, kButton3, kButton4, kButton5};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"TreasureBoxPanel", kLayouts};

  static constexpr int kPrizes[] = {61001,  63001,  65003,  400107, 400207,
                                    400307, 400407, 391006, 64001,  61002};
  static constexpr int kCountdownTag = 3140, kShakeTag = 3141;
  static constexpr int kHelpPage = 16;

  explicit TreasureBoxPanel(ClientContext& ctx);
  ~TreasureBoxPanel() override;

  void setInfo(const BoxRecord& record);
  // Shakes the box three times, 0.2 s apart.
  void shake();
  engine::Label& label(const ChildRef& ref) const;
  const GiftCells& frame() const { return *frame_; }

 protected:
  void onShown() override;
  void onClosed() override;

 private:
  std::shared_ptr<engine::ImageView> bg_, box_;
  std::shared_ptr<engine::Label> time_;
  engine::Vec2 boxRest_{};
  int shakes_ = 0;
  std::unique_ptr<GiftCells> frame_;
};

}  // namespace client
