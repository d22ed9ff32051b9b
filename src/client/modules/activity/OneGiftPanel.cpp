/*
 * Requests the gift record when the panel is shown and turns the answer into pictures, goods cells
 * and a claim control. The constructor looks up the widgets and binds the answer event to setInfo
 * before it enters the panel. setInfo fills the view and onClosed takes its pictures away again,
 * so a reopened panel relies on a new answer.
 */
#include "client/modules/activity/OneGiftPanel.h"

#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityUtils.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/activity/PanelTools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr engine::Vec2 kFirstCell{80, 300};
constexpr float kCellStep = 96;

}  // namespace

OneGiftPanel::OneGiftPanel(ClientContext& ctx) : ActivityPanel(ctx, kChildren) {
  build(kLayout);
  girl_ = child<engine::ImageView>(kGirl);
  box_ = child<engine::ImageView>(kBox);
  titleImg_ = child<engine::ImageView>(kTitleImg);
  text_ = child<engine::Label>(kText);
  btn3_ = child<engine::Button>(kButton3);
  cells_ = std::make_unique<GiftCells>(ctx, *child<engine::Node>(kPanel),
                                       gridPlacement(kFirstCell, {kCellStep, 0}, 0), 0.8f);
  onTap(kButton1, [this] { onExit(); });
  // The constructor parameter hides the method ctx() here and the lambda captures only this, so
  // the accessor has to be called as this->ctx().
  onTap(kButton2, [this] { openTopUp(this->ctx()); });
  onTap(kButton3, [this] { controller().request30131(); });
  bindings_ += controller().actDispatcher.bind(ActivityEventType::ACTIVITY_12,
                                               [this](const OneGiftRecord& record) { setInfo(record); });
  onEnter();
}

OneGiftPanel::~OneGiftPanel() = default;

void OneGiftPanel::onShown() { controller().request30130(); }

void OneGiftPanel::showImg(bool shown) {
  girl_->loadTexture(shown ? "alert/res/girl.png" : "");
  box_->loadTexture(shown ? "activity/res/act_13/box2.png" : "");
  titleImg_->loadTexture(shown ? "activity/res/bg3.jpg" : "");
}

void OneGiftPanel::setInfo(const std::optional<OneGiftRecord>& record) {
  info_ = record;
  showImg(true);
  // An empty record still loads the pictures, while the claim control and the cells keep what they
  // last showed.
  if (!info_) return;
  if (info_->act_time == 0) {
    onExit();
    return showFloating(ctx(), activityText(ctx(), "act12_text1"));
  }
  showClaim(info_->act_sign);
  cells_->show(ActivityUtils::getGoodsInfo(ctx(), info_->gift_typeId));
}

void OneGiftPanel::showClaim(int sign) {
  // Text and button exclude each other, so both branches set both visibilities and a later record
  // can switch either way.
  if (sign == 1) {
    btn3_->setVisible(false);
    text_->setVisible(true);
    text_->setString(claimStateText(ctx(), 1));
    return;
  }
  // A sign other than 1 or 2, such as 0, leaves the button visible but dull and disabled, with the
  // text of state 0 as its title.
  bool claimable = sign == 2;
  text_->setVisible(false);
  btn3_->setVisible(true);
  btn3_->setBright(claimable);
  btn3_->setEnabled(claimable);
  btn3_->setTitleText(claimable ? activityText(ctx(), "act12_text2") : claimStateText(ctx(), 0));
  const char* skin = claimable ? "commonUI/res/btn3.png" : "commonUI/res/btn2.png";
  btn3_->loadTextures(skin, skin, skin);
}

void OneGiftPanel::onClosed() { showImg(false); }

}  // namespace client
