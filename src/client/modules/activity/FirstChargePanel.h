#pragma once
// The first-charge reward (type 1, activity 1) and the month-card promotion
// (type 2, activity 6) on one panel: the offer's text, its large picture, the
// gift's goods, and for the first charge a claim button titled by the claim
// state; for the month card its time left in the activity list.

#include <memory>
#include <optional>

#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/ClaimRecords.h"
#include "client/modules/activity/GiftCells.h"

namespace engine {
class Button;
class ImageView;
class Label;
}  // namespace engine

namespace client {

class RichLabel;

class FirstChargePanel : public ActivityPanel {
 public:
  static constexpr const char* kLayout = "activity/activityShowPanel.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kTitle{"Text_1"}, kTime{"Text_2"}, kImg{"img"}, kBg{"bg"},
      kButton1{"Button_1"}, kButton2{"Button_2"}, kButton3{"Button_3"}, kButton4{"Button_4"};
  static constexpr ChildRef kViewChildren[] = {kPanel,   kTitle,   kTime,    kImg,    kBg,
                                               kButton1, kButton2, kButton3, kButton4};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"FirstChargePanel", kLayouts};

  static constexpr int kFirstCharge = 1, kMonthCard = 2;
  static constexpr int kMonthCardGift = 330038;

  FirstChargePanel(ClientContext& ctx, int type);
  ~FirstChargePanel() override;

  void refresh(const std::optional<FirstChargeRecord>& record);
  int type() const { return type_; }
  engine::Label& timeLine() const { return *time_; }
  engine::Button& claimButton() const { return *claim_; }
  const GiftCells& cells() const { return *cells_; }

 protected:
  void onShown() override;
  void onClosed() override;

 private:
  void showImg();
  void showView();
  void claim();

  int type_;
  std::optional<FirstChargeRecord> info_;
  std::shared_ptr<engine::Label> title_, time_;
  std::shared_ptr<engine::ImageView> img_;
  std::shared_ptr<engine::Button> claim_;
  std::shared_ptr<RichLabel> words_;
  std::unique_ptr<GiftCells> cells_;
};

}  // namespace client
