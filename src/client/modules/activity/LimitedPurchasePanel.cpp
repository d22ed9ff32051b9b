/*
 * Sells gift packs, one per tab, for two activities told apart by id_. onShown requests the list,
 * and initInfo takes it in, rebuilds the tabs and shows the selected pack. The selection lives in
 * index_, counted from 1, and info_ holds a copy of the pack on show, which buy reads. An empty
 * list clears info_, removes the main-screen icon and leaves the panel.
 */
#include "client/modules/activity/LimitedPurchasePanel.h"

#include <algorithm>

#include "client/common/CustomTabbar.h"
#include "client/language/TextFormat.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityUtils.h"
#include "client/modules/activity/PanelTools.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr int kLimitedIcon = 4, kCrossLimitIcon = 15;
constexpr float kColumnTop = 0;
constexpr float kLeftLabelX = 92;
constexpr engine::Vec2 kMarkerOffset{-70, 20};
constexpr engine::Vec2 kFirstCell{60, 0};
constexpr engine::Vec2 kCellStep{130, 140};

// Picks which of two notes showPack puts under the pack.
bool randomContents(int giftId) { return giftId == 330016 || giftId == 330093; }

}  // namespace

LimitedPurchasePanel::LimitedPurchasePanel(ClientContext& ctx, int id)
    : ActivityPanel(ctx, kChildren), id_(id) {
  build(kLayout);
  tabsNode_ = child<engine::Node>(kTabs);
  cells_ =
      std::make_unique<GiftCells>(ctx, *child<engine::Node>(kGoods), gridPlacement(kFirstCell, kCellStep, 3));
  onTap(kButton1, [this] { onExit(); });
  onTap(kButton2, [this] { onExit(); });
  onTap(kButton3, [this] { buy(); });
  // Stands until showPack writes a pack's name into the title.
  if (id_ == kCrossLimit) text(kTitle).setString("合服限购礼包");
  // Only kLimited listens for its list here; for kCrossLimit the list comes in through a call to
  // the public initInfo.
  if (id_ == kLimited)
    bindings_ += controller().actDispatcher.bind(ActivityEventType::ACTIVITY_2,
                                                 [this] { initInfo(controller().model.gift_list2); });
  onEnter();
}

LimitedPurchasePanel::~LimitedPurchasePanel() = default;

engine::Label& LimitedPurchasePanel::text(const ChildRef& ref) const { return *child<engine::Label>(ref); }

void LimitedPurchasePanel::onShown() {
  if (id_ == kCrossLimit) return controller().request30170();
  controller().request30000();
}

void LimitedPurchasePanel::initInfo(const std::vector<GiftPackRow>& list) {
  // Kept as a copy, so the clamping in showPack does not touch the caller's list.
  gift_list_ = list;
  if (gift_list_.empty()) {
    info_.reset();
    // The main view may not exist, in which case there is no icon to remove.
    if (MainUIView* main = MainUIController::getInstance(ctx()).view())
      main->removeActIcon(id_ == kCrossLimit ? kCrossLimitIcon : kLimitedIcon);
    return onExit();
  }
  // A shorter list than the tab kept shows its first pack.
  if (index_ < 1 || index_ > static_cast<int>(gift_list_.size())) index_ = 1;
  buildTabs();
  showPack(index_);
}

void LimitedPurchasePanel::buildTabs() {
  // The tab bar is made anew for each list, since its titles and length come from the packs, while
  // the labels and markers beside it are reused.
  if (tabbar_) tabbar_->removeFromParent();
  TabbarOptions options;
  options.normalSkin = "activity/res/act_btn1.png";
  options.selectedSkin = "activity/res/act_btn2.png";
  options.width = kTabWidth;
  options.height = kTabHeight;
  options.gap = kTabGap;
  options.vertical = true;
  options.titles.reserve(gift_list_.size());
  for (const GiftPackRow& pack : gift_list_) options.titles.push_back(pack.gift_name);
  options.onSelect = [this](int k) { showPack(k); };
  tabbar_ = CustomTabbar::create(widgetContext(), uiToolsOf(ctx()), std::move(options));
  float step = kTabHeight + kTabGap;
  float count = static_cast<float>(gift_list_.size());
  // A step is 68 + 30 = 98, so three packs put the bar at y -196, level with the last label; the
  // labels stand at 0, -98 and -196.
  tabbar_->setPosition(0, kColumnTop - (count - 1) * step);
  tabsNode_->addChild(tabbar_);
  for (const auto& label : leftLabels_) label->setVisible(false);
  for (const auto& marker : markers_) marker->setVisible(false);
  std::string format = activityText(ctx(), "act2_text5");
  for (std::size_t i = 0; i < gift_list_.size(); ++i) {
    float y = kColumnTop - static_cast<float>(i) * step;
    // Font, colour and anchor are set once at creation; text and position are set again for each
    // list.
    if (leftLabels_.size() <= i) {
      auto label = engine::Label::create(widgetContext().metrics);
      label->setFontSize(18);
      label->setTextColor(ColorUtils::engineColor(2));
      label->setAnchorPoint({0, 0.5f});
      tabsNode_->addChild(label, 2);
      leftLabels_.push_back(label);
    }
    leftLabels_[i]->setString(fillText(format, gift_list_[i].gift_leftNum));
    leftLabels_[i]->setPosition(kLeftLabelX, y);
    leftLabels_[i]->setVisible(true);
    // A pack without a purchase limit gets no marker.
    if (gift_list_[i].gift_buyNum == kNoLimit) continue;
    if (markers_.size() <= i) markers_.resize(i + 1);
    if (!markers_[i]) {
      auto marker = engine::ImageView::create(widgetContext().resources);
      marker->loadTexture("activity/res/img.png");
      tabsNode_->addChild(marker, 3);
      markers_[i] = marker;
    }
    markers_[i]->setPosition(kMarkerOffset.x, y + kMarkerOffset.y);
    markers_[i]->setVisible(true);
  }
  // Brings the new bar to the kept tab when that is not the first.
  if (index_ != 1) tabbar_->changeIndex(index_);
}

std::size_t LimitedPurchasePanel::markersShown() const {
  return static_cast<std::size_t>(std::count_if(
      markers_.begin(), markers_.end(), [](const auto& marker) { return marker && marker->isVisible(); }));
}

void LimitedPurchasePanel::showPack(int k) {
  // An index out of range leaves the pack on show as it is.
  if (k < 1 || k > static_cast<int>(gift_list_.size())) return;
  index_ = k;
  GiftPackRow& pack = gift_list_[static_cast<std::size_t>(k - 1)];
  // pack is a reference, so a count of -1 becomes 0 in the stored list too, and the copy into
  // info_ must follow to carry the same value.
  pack.gift_leftNum = std::max(0, pack.gift_leftNum);
  info_ = pack;
  cells_->show(ActivityUtils::getGoodsInfo(ctx(), pack.gift_typeId));
  text(kTitle).setString(pack.gift_name);
  // A gift_buyNum of kNoLimit takes the second wording, with a word in place of the number.
  text(kLimit).setString(pack.gift_buyNum == kNoLimit
                             ? fillText(activityText(ctx(), "act2_text4", 2), "多")
                             : fillText(activityText(ctx(), "act2_text4", 1), pack.gift_buyNum));
  text(kLeft).setString(fillText(activityText(ctx(), "act2_text5"), pack.gift_leftNum));
  // The list price is not sent but worked out as three times the sale price: a pack at 100 shows
  // 300. The LL makes the product a long long, so a large price does not overflow an int.
  text(kPrice).setString(fillText(activityText(ctx(), "act2_text6"), 3LL * pack.gift_price));
  text(kSalePrice).setString(fillText(activityText(ctx(), "act2_text7"), pack.gift_price));
  text(kNote).setString(activityText(ctx(), "act2_text8", randomContents(pack.gift_typeId) ? 1 : 2));
  text(kDays).setString(fillText(activityText(ctx(), "act2_text2"), pack.gift_leftDay));
}

void LimitedPurchasePanel::buy() {
  // Empty before the first pack and after an empty list. The purchase names the pack by its
  // gift_number, not by its tab position, so the order of the tabs has no bearing on it.
  if (!info_) return;
  if (id_ == kCrossLimit) return controller().request30171(info_->gift_number);
  controller().request30001(info_->gift_number);
}

}  // namespace client
