#pragma once
// The one-gift activity (12): a single gift's goods in one row and one claim
// button whose look follows the claim state; it also leads to the top-up
// window. An answer saying the activity has ended closes the panel.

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

class OneGiftPanel : public ActivityPanel {
 public:
  static constexpr const char* kLayout = "activity/activityPanel12.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kGirl{104}, kBox{152}, kTitleImg{139}, kText{45},
      kButton1{"Button_1"}, kButton2{"Button_2"}, kButton3{"Button_3"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kGirl,    kBox,     kTitleImg,
                                               kText,  kButton1, kButton2, kButton3};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"OneGiftPanel", kLayouts};

  explicit OneGiftPanel(ClientContext& ctx);
  ~OneGiftPanel() override;

  void setInfo(const std::optional<OneGiftRecord>& record);
  engine::Button& claimButton() const { return *btn3_; }
  engine::Label& stateText() const { return *text_; }
  const GiftCells& cells() const { return *cells_; }

 protected:
  void onShown() override;
  void onClosed() override;

 private:
  void showImg(bool shown);
  void showClaim(int sign);

  std::optional<OneGiftRecord> info_;
  std::shared_ptr<engine::ImageView> girl_, box_, titleImg_;
  std::shared_ptr<engine::Label> text_;
  std::shared_ptr<engine::Button> btn3_;
  std::unique_ptr<GiftCells> cells_;
};

}  // namespace client
