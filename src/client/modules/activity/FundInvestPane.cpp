/*
 * Shows two investment funds under tabs and lets the player buy a fund and claim its level
 * rewards. Choosing a tab stores its number in current_, which updateView, checkCondition and
 * update then work from. The rows are a pool that grows on demand: each refresh hides them all,
 * refills as many as the reward list needs and scrolls to a claimable one. A tap on a row's button
 * asks the controller for that row's award.
 */
#include "client/modules/activity/FundInvestPane.h"

#include <algorithm>

#include "client/common/CustomTabbar.h"
#include "client/language/TextFormat.h"
#include "client/modules/activity/ActivityWords.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/activity/PanelTools.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleVo.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr int kClaimedWord = 5, kNotReachedWord = 6, kUnlockWord = 7, kNormalTab = 9, kHighTab = 10,
              kNoDiamondsWord = 11, kVipWord = 12;
constexpr engine::Vec2 kFirstCell{70, 70};
constexpr float kCellStep = 140;

}  // namespace

FundInvestedItem::FundInvestedItem(ClientContext& ctx, Parts parts)
    : ctx_(ctx),
      parts_(std::move(parts)),
      cells_(ctx, *parts_.bg, gridPlacement(kFirstCell, {kCellStep, 0}, 0), 0.8f) {
  // Bound once per row, yet it reads row_ at the moment of the tap, so a reused row claims the
  // reward it shows now. The handler holds this, so the item must keep its address; the pane keeps
  // each one behind a unique_ptr.
  uiToolsOf(ctx).initButtonEvent(*parts_.get, [this](engine::Widget&, engine::TouchEventType) {
    ActivityController::getInstance(ctx_).getAward(row_.fundType, row_.level);
  });
}

void FundInvestedItem::updateView(const FundRewardVo& row) {
  row_ = row;
  ActivityController& activities = ActivityController::getInstance(ctx_);
  parts_.caption->setString(fillText(activityWord(kUnlockWord), activities.getLevelDec(row.level)));
  const RoleVo* role = playerRole(ctx_);
  // Without a role the level counts as 0.
  int level = role ? role->level : 0;
  // Needs all three: not yet claimed, level reached, fund bought. A level 30 row opens at role
  // level 30, not at 29. A row whose level is reached in an unbought fund still shows the
  // not-reached word.
  claimable_ = !row.status && row.level <= level && activities.isGetted(row.fundType);
  parts_.get->setVisible(claimable_);
  parts_.mark->setVisible(!claimable_);
  if (!claimable_)
    parts_.mark->setString(std::string(activityWord(row.status ? kClaimedWord : kNotReachedWord)));
  std::vector<BaseGoods> goods;
  goods.reserve(row.goodsVoList.size());
  GoodsUtils& catalogue = GoodsUtils::getInstance(ctx_);
  // Goods missing from the catalogue get an empty row instead of being skipped, which keeps goods
  // and cells on the same indexes for the loop below.
  for (const FundGoods& entry : row.goodsVoList)
    goods.push_back(
        BaseGoods{catalogue.getGoodsInfoByTypeId(entry.baseID).value_or(config::Goods{}), entry.num});
  // Must run before the loop below, as show writes the bare name into goodLv and the loop replaces
  // it with name and count.
  cells_.show(goods, false);
  for (std::size_t i = 0; i < goods.size(); ++i)
    cells_.cell(i).goodLv->setString(goods[i].row.goods_name + "X" + std::to_string(*goods[i].num));
}

FundInvestPane::FundTerms FundInvestPane::termsOf(int fundType) {
  // Any type other than High gets the ordinary terms.
  if (fundType == FundTypeList::High) return {58888, 150000, 5};
  return {8888, 25000, 1};
}

FundInvestPane::FundInvestPane(ClientContext& ctx) : ActivityPanel(ctx, kChildren) {
  build(kLayout);
  scroll_ = child<engine::ScrollView>(kScroll);
  onTap(kClose, [this] { onExit(); });
  onTap(kBuy, [this] { checkCondition(); });
  TabbarOptions options;
  options.normalSkin = "commonUI/res/btn2.png";
  options.selectedSkin = "commonUI/res/btn3.png";
  options.titles = {std::string(activityWord(kNormalTab)), std::string(activityWord(kHighTab))};
  options.width = 200;
  options.height = 62;
  options.gap = 10;
  // The tab number is used unchanged as the fund type.
  options.onSelect = [this](int tab) { updateTab(tab); };
  tabbar_ = CustomTabbar::create(widgetContext(), uiToolsOf(ctx), std::move(options));
  child<engine::Node>(kTabs)->addChild(tabbar_);
  onEnter();
}

FundInvestPane::~FundInvestPane() = default;

void FundInvestPane::update() { updateTab(current_); }

void FundInvestPane::updateTab(int fundType) {
  // Set first, because updateView takes its reward list from current_.
  current_ = fundType;
  FundTerms terms = termsOf(fundType);
  child<engine::Label>(kPrice)->setString(std::to_string(terms.price));
  child<engine::Label>(kTotal)->setString(std::to_string(terms.total));
  bool bought = controller().isGetted(fundType);
  child<engine::Node>(kMarkLbl)->setVisible(bought);
  child<engine::Widget>(kBuy)->setVisible(!bought);
  updateView();
}

void FundInvestPane::checkCondition() {
  FundTerms terms = termsOf(current_);
  const RoleVo* role = playerRole(ctx());
  // Diamonds are tested before the VIP level, so a role short of both hears only about diamonds.
  // For the High fund, 60000 diamonds at VIP 4 pass this test and fail the next, which wants 5.
  if (role == nullptr || role->golds < terms.price)
    return showFloating(ctx(), std::string(activityWord(kNoDiamondsWord)));
  if (role->vip_level < terms.vipLev)
    return showFloating(ctx(), fillText(activityWord(kVipWord), terms.vipLev));
  controller().buyInvestFund(current_);
}

FundInvestedItem& FundInvestPane::rowAt(std::size_t i) {
  while (rows_.size() <= i) {
    FundInvestedItem::Parts parts;
    parts.node = loadPart(FundInvestedItem::kLayout);
    parts.bg = child<engine::Node>(*parts.node, FundInvestedItem::kBg);
    parts.caption = child<engine::Label>(*parts.node, FundInvestedItem::kCaption);
    parts.mark = child<engine::Label>(*parts.node, FundInvestedItem::kMark);
    parts.get = child<engine::Button>(*parts.node, FundInvestedItem::kGet);
    scroll_->addContentChild(parts.node);
    rows_.push_back(std::make_unique<FundInvestedItem>(ctx(), std::move(parts)));
  }
  return *rows_[i];
}

void FundInvestPane::updateView() {
  std::vector<FundRewardVo> list = controller().getRewardVoList(current_);
  // Never lower than the view: two rows need 374 and get 558, five rows get 935.
  float height = std::max(kViewHeight, kRowHeight * static_cast<float>(list.size()));
  scroll_->setInnerContainerSize({kInnerWidth, height});
  for (const auto& row : rows_) row->node().setVisible(false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    FundInvestedItem& row = rowAt(i);
    // Later entries stand higher, so the last one in the list is the top row.
    row.node().setPosition(0, kRowHeight * static_cast<float>(i + 1));
    row.updateView(list[i]);
    row.node().setVisible(true);
  }
  // The view glides to the first claimable row from the top (the lowest level).
  for (std::size_t i = list.size(); i > 0; --i) {
    // Only rows of the present list are tested; hidden ones may still hold a claimable flag from a
    // longer list.
    if (!rows_[i - 1]->isCanGetted()) continue;
    float offset = std::min(kViewHeight - kRowHeight * static_cast<float>(i), 0.0f);
    float range = kViewHeight - height;
    // With five rows range is 558 - 935 = -377. The top row (i = 5) has offset -377 and gives 0
    // percent; i = 4 has offset -190 and gives about 50. When the rows fit, range is 0 and the
    // test avoids a division by zero.
    float percent = range < 0 ? 100.0f * (1.0f - offset / range) : 0.0f;
    scroll_->scrollToPercentVertical(percent, 0.2);
    break;
  }
}

}  // namespace client
