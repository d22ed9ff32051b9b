/*
 * Feeds up to six god items from the bag into a target item. Foods chosen automatically or in the
 * picker go through setEquipByInfoList, which fills the cells and requests a preview; the preview
 * comes back as a bag event and changes the display only. A confirmed eat sends the real request,
 * and its event makes the resulting item the new target. `info` holds the real target throughout,
 * so requests use its key and the coin line its experience, whatever preview is on show. Call
 * setInfo before onEnter, because the automatic choice needs the target.
 */
#include "client/modules/equipFire/EquipGodEatView.h"

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/equipFire/EquipFireSelectView.h"
#include "client/modules/equipFire/EquipFireUtils.h"
#include "client/modules/equipFire/GodEquipTexts.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace client {
namespace {

std::string bagText(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("bag_lang", key).value_or(""));
}

}  // namespace

EquipGodEatView::EquipGodEatView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  auto panel = child<engine::Widget>(kPanel);
  bar_ = child<engine::LoadingBar>(kBar);
  target_ = std::make_unique<GoodsItem>(ctx);
  target_->getRoot().setPosition(320, 597);
  panel->addChild(target_->root, 1);
  // Two columns with three rows of cells: i = 5 lands at x = 125 + 390 = 515 and y = 752 - 2 * 154
  // = 444.
  for (std::size_t i = 0; i < foods_.size(); ++i) {
    foods_[i] = std::make_unique<GoodsItem>(ctx);
    foods_[i]->getRoot().setPosition(125 + static_cast<float>(i % 2) * 390,
                                     752 - static_cast<float>(i / 2) * 154);
    foods_[i]->setGoodsInfo(nullptr);
    foods_[i]->setClickFun([this](engine::Widget&, engine::TouchEventType) { openPicker(); });
    panel->addChild(foods_[i]->root, 1);
  }
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kButtons[1]),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kButtons[2]),
                        [this](engine::Widget&, engine::TouchEventType) { chooseAutomatically(); });
  tools.initButtonEvent(*child<engine::Button>(kButtons[3]),
                        [this](engine::Widget&, engine::TouchEventType) { eat(); });
  // Server results arrive as events, not as return values: the first shows a preview, the second
  // reports a finished eat.
  EventSystem& events = BagController::getInstance(ctx).bagEventDispatcher;
  bindings_ +=
      events.bind(BagEventType::EQUIP_GOD_EAT_VIEW, [this](const GoodsPtr& god) { setInfo(god, true); });
  bindings_ += events.bind(BagEventType::EQUIP_GOD_EAT, [this](const GoodsPtr& god) { onEaten(god); });
  ScreenBase::onExit();
}

// Defined where EquipFireSelectView is complete, as the unique_ptr to it requires.
EquipGodEatView::~EquipGodEatView() = default;

engine::Label& EquipGodEatView::text(const ChildRef& ref) const { return *child<engine::Label>(ref); }

void EquipGodEatView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  chooseAutomatically();
}

// A null item changes nothing. A preview leaves `info` alone but does update needExp, which
// follows whatever is displayed.
void EquipGodEatView::setInfo(const GoodsPtr& item, bool preview) {
  if (!item) return;
  if (!preview) info = item;
  target_->setGoodsInfo(item);
  text(kGodLevel).setString(fillText(bagText(ctx(), "godEatContent1"), item->god_lv));
  const config::Goods* row = configOf(ctx()).Goods().row(item->type_id);
  if (row == nullptr) return;
  text(kGod1).setString(GodEquipTexts::godLine(*item, 1).value_or(""));
  // Written even for a single attribute, as an empty text, so that the line of an item shown
  // earlier does not remain.
  text(kGod2).setString(item->god_type > 1 ? GodEquipTexts::godLine(*item, 2).value_or("") : "");
  // The need depends on both the catalogue level and the god level; without one, the experience
  // line, the bar and needExp keep their last values.
  std::optional<int> need = configOf(ctx()).GodEquipProp().nextNeed(row->lv, item->god_lv);
  if (!need) return;
  needExp = *need;
  text(kExp).setString(fillText(bagText(ctx(), "godEatContent2"), item->god_exp, needExp));
  bar_->setPercent(static_cast<float>(config::GodEquipPropTable::fillPercent(item->god_exp, needExp)));
}

void EquipGodEatView::setEquipByInfoList(const std::vector<GoodsPtr>& foods, bool afterEat) {
  isFire = afterEat;
  equip_info_list.clear();
  std::vector<GoodsKey> keys;
  for (std::size_t i = 0; i < foods_.size(); ++i) {
    if (i < foods.size() && foods[i]) {
      foods_[i]->setGoodsInfo(foods[i]);
      equip_fire_list[i] = foods[i]->key();
      equip_info_list.push_back(foods[i]);
      keys.push_back(foods[i]->key());
    } else {
      foods_[i]->setGoodsInfo(nullptr);
      equip_fire_list[i].reset();
    }
  }
  // An empty choice or a missing target asks for no preview and leaves the coin line as it was.
  if (keys.empty() || !info) return;
  BagController::getInstance(ctx()).request16016(info->key(), keys);
  // The price covers the target's own experience plus what each food carries: 30 with foods of 50
  // and 20 gives 100 * 20000 = 2,000,000 coins. The sum is long long because an int product would
  // overflow above 107,374 experience.
  long long total = info->god_exp;
  for (const GoodsPtr& food : equip_info_list) total += GodEquipTexts::carriedExp(ctx(), *food);
  text(kCoins).setString(GodEquipTexts::coinLine(ctx(), total * kCoinsPerExp));
}

void EquipGodEatView::chooseAutomatically() {
  // The target is excluded, so it can't be offered as its own food.
  std::vector<GoodsPtr> candidates = EquipFireUtils::getBagEquip(ctx(), true, info.get());
  EquipFireUtils::sortFireEquip(ctx(), candidates, true);
  if (candidates.size() > kFoods) candidates.resize(kFoods);
  setEquipByInfoList(candidates, false);
}

void EquipGodEatView::openPicker() {
  if (!selectView) {
    selectView = std::make_unique<EquipFireSelectView>(
        ctx(), [this](const std::vector<GoodsPtr>& ticked) { setEquipByInfoList(ticked, false); },
        equip_info_list, true);
  }
  // Hands over the present foods and target each time, because the picker outlives a single
  // choice; isFire is true only between an eat and the next choice of foods.
  selectView->refresh(equip_info_list, isFire, info);
  selectView->onEnter();
}

void EquipGodEatView::eat() {
  AlertOptions options;
  options.content = bagText(ctx(), "godEatContent3");
  // The keys are gathered on confirmation, not when the question opens, so the foods in the cells
  // at that moment are the ones sent.
  options.confirm = [this] {
    std::vector<GoodsKey> keys;
    for (const auto& key : equip_fire_list)
      if (key) keys.push_back(*key);
    if (keys.empty() || !info) return;
    BagController::getInstance(ctx()).request16015(info->key(), keys);
  };
  alertOf(ctx()).showAlert(std::move(options));
}

void EquipGodEatView::onEaten(const GoodsPtr& item) {
  // The cells are emptied first; with an empty list this sends no preview request for the old
  // target, which `info` still holds here.
  setEquipByInfoList({}, true);
  setInfo(item, false);
}

}  // namespace client
