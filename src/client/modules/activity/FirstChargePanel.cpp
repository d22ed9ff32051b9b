/*
 * Drives one panel in two modes chosen by type_. For the first charge, onShown sends a request and
 * the ACTIVITY_5 event hands the record to refresh; for the month card, onShown calls refresh
 * directly with no record. Both paths then fill the gift cells, the time line and the pictures,
 * and info_ keeps the last record for claim to test.
 */
#include "client/modules/activity/FirstChargePanel.h"

#include "client/language/TextFormat.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityUtils.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/activity/PanelTools.h"
#include "client/utils/DownTime.h"
#include "client/utils/RichLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr float kWordsWidth = 570;
constexpr engine::Vec2 kWordsAt{310, 690};
constexpr engine::Vec2 kFirstCell{150, 560};
constexpr engine::Vec2 kCellStep{160, 150};

}  // namespace

FirstChargePanel::FirstChargePanel(ClientContext& ctx, int type)
    : ActivityPanel(ctx, kChildren), type_(type) {
  build(kLayout);
  auto panel = child<engine::Node>(kPanel);
  title_ = child<engine::Label>(kTitle);
  time_ = child<engine::Label>(kTime);
  img_ = child<engine::ImageView>(kImg);
  claim_ = child<engine::Button>(kButton3);
  words_ = RichLabel::create(
      widgetContext(),
      RichLabelOptions{activityText(ctx, "act_show_content1", type), 20, {255, 255, 255}, {kWordsWidth, 0}});
  words_->setPosition(kWordsAt);
  panel->addChild(words_, 5);
  // Three cells a row, rows going down: the fourth cell (index 3) stands at x 150, y 560 - 150 =
  // 410.
  cells_ = std::make_unique<GiftCells>(ctx, *panel, gridPlacement(kFirstCell, kCellStep, 3));
  onTap(kButton1, [this] { onExit(); });
  onTap(kButton2, [this] { openTopUp(this->ctx()); });
  onTap(kButton4, [this] { openTopUp(this->ctx()); });
  onTap(kButton3, [this] { claim(); });
  // Only the first charge is fed by an event. The 0 fills the time text until the first refresh
  // replaces it.
  if (type_ == kFirstCharge) {
    time_->setString(fillText(activityText(ctx, "act_show_text1"), 0));
    bindings_ += controller().actDispatcher.bind(
        ActivityEventType::ACTIVITY_5, [this](const FirstChargeRecord& record) { refresh(record); });
  }
  showImg();
  // Comes last, when the children, the cells and the event binding are all in place.
  onEnter();
}

FirstChargePanel::~FirstChargePanel() = default;

void FirstChargePanel::showImg() {
  bool first = type_ == kFirstCharge;
  child<engine::Widget>(kButton2)->setVisible(first);
  claim_->setVisible(first);
  child<engine::Widget>(kButton4)->setVisible(!first);
  child<engine::Widget>(kBg)->setVisible(!first);
  img_->loadTexture(first ? "activity/res/big_img1.jpg" : "activity/res/big_img2.jpg");
  title_->setString(activityText(ctx(), first ? "act_show_title1" : "act_show_title2"));
}

void FirstChargePanel::onShown() {
  if (type_ == kFirstCharge) return controller().request30050();
  refresh(std::nullopt);
}

void FirstChargePanel::refresh(const std::optional<FirstChargeRecord>& record) {
  info_ = record;
  // A first charge without a record yields gift id 0; the month card's gift is fixed and needs no
  // record.
  int gift = type_ == kFirstCharge ? (info_ ? info_->gift_typeId : 0) : kMonthCardGift;
  cells_->show(ActivityUtils::getGoodsInfo(ctx(), gift));
  showView();
  showImg();
}

void FirstChargePanel::showView() {
  if (type_ == kFirstCharge) {
    time_->setString(fillText(activityText(ctx(), "act_show_text1"), formatDownTime2(-1)));
    claim_->setTitleText(claimStateText(ctx(), info_ ? info_->gift_sign : 0));
    return;
  }
  const ActivityTable& table = controller().model.act_list;
  auto card = table.find(ActivityController::kMonthCard);
  // A card absent from the list and one with act_time 0 or less both get the plain text without a
  // time.
  if (card != table.end() && card->second.act_time > 0) {
    time_->setString(fillText(activityText(ctx(), "act_show_text3"), formatDownTime2(card->second.act_time)));
  } else {
    time_->setString(activityText(ctx(), "act_show_text2"));
  }
}

// Does nothing until a record has come. A gift_sign of 2 sends the claim and leaves at once,
// without waiting for the answer; another value only shows a tip, picked by gift_sign + 1, so sign
// 0 takes entry 1.
void FirstChargePanel::claim() {
  if (!info_) return;
  if (info_->gift_sign == 2) {
    controller().request30051();
    return onExit();
  }
  showFloating(ctx(), activityText(ctx(), "act_show_tips", info_->gift_sign + 1));
}

// A later refresh loads the picture again through showImg.
void FirstChargePanel::onClosed() { img_->loadTexture(""); }

}  // namespace client
