/*
 * Shows one item's wash lines next to up to five results and lets the player take one of them.
 * wash() records the locks and sends the request, onWashed() fills the columns and notes in washUp
 * which ones score higher, and take() sends the chosen number once type is set. Results are
 * numbered 1 to 5 for callers and requests but stored at 0 to 4 in parallel arrays.
 */
#include "client/modules/bag/EquipWashView2.h"

#include <algorithm>

#include "client/modules/bag/BagController.h"
#include "client/modules/bag/WashDifference.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

// With the item's own lines at (80, 970) these form a grid of two columns and three rows, result 1
// being at the top right.
constexpr std::array<engine::Vec2, EquipWashView2::kResults> kColumns = {
    engine::Vec2{400, 970}, engine::Vec2{80, 650}, engine::Vec2{400, 650}, engine::Vec2{80, 320},
    engine::Vec2{400, 320}};

}  // namespace

EquipWashView2::EquipWashView2(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  auto panel = child<engine::Widget>(kPanel);
  selfEquip = std::make_unique<WashInfo>(ctx);
  selfEquip->setCheckBoxShow();
  selfEquip->getRoot()->setPosition(80, 970);
  panel->addChild(selfEquip->getRoot(), 1);
  for (std::size_t k = 0; k < kResults; ++k) {
    results_[k] = std::make_unique<WashInfo>(ctx);
    results_[k]->getRoot()->setPosition(kColumns[k]);
    results_[k]->getRoot()->setVisible(false);
    panel->addChild(results_[k]->getRoot(), 1);
    texts_[k] = child<engine::Label>(kTexts[k]);
    up_[k] = child<engine::Sprite>(kUp[k]);
    down_[k] = child<engine::Sprite>(kDown[k]);
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = child<engine::Button>(kButtons[i]);
    int n = static_cast<int>(i) + 1;
    uiToolsOf(ctx).initButtonEvent(*buttons_[i],
                                   [this, n](engine::Widget&, engine::TouchEventType) { press(n); });
  }
  EventSystem& events = BagController::getInstance(ctx).bagEventDispatcher;
  bindings_ += events.bind(BagEventType::EQUIP_WASH,
                           [this](const WashResults& results) { onWashed(washGroupsOf(results)); });
  bindings_ += events.bind(BagEventType::EQUIP_WASH_CONFIRM, [this](const GoodsPtr& item) { onTaken(item); });
  // Runs after the loops because it dereferences the labels and result columns they fill.
  resetAll();
  onEnter();
}

void EquipWashView2::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

void EquipWashView2::onExit() {
  ScreenBase::onExit();
  askWornAndBagLists(ctx());
}

void EquipWashView2::resetAll() {
  for (std::size_t k = 0; k < kResults; ++k) {
    resetWashDifference(ctx(), *texts_[k], up_[k].get(), down_[k].get());
    results_[k]->refresh();
    washUp[k] = false;
  }
}

bool EquipWashView2::anyUp() const {
  return std::any_of(washUp.begin(), washUp.end(), [](bool up) { return up; });
}

void EquipWashView2::setInfo(const GoodsPtr& item, bool fresh, int itemLocation) {
  location = itemLocation;
  // The results survive a call that is not fresh if the last wash had locks or none was sent yet.
  if (fresh || (lockArr && lockArr->empty())) {
    resetAll();
    type = false;
  }
  selfEquipInfo = item;
  selfEquip->refresh();
  if (item) selfEquip->setWashInfo(washLinesOf(*item));
}

void EquipWashView2::press(int n) {
  if (n >= 1 && n <= kResults) {
    take(n);
  } else if (n == 6) {
    askBeforeWash(ctx(), anyUp(), "washContent3", [this] { close(); });
  } else if (n == 7) {
    askBeforeWash(ctx(), anyUp(), "washContent1", [this] { wash(); });
  }
}

void EquipWashView2::wash() {
  if (!selfEquipInfo) return;
  lockArr = selfEquip->getCheckBoxPropType();
  BagController::getInstance(ctx()).request16030(washRequest(*selfEquipInfo, *lockArr, 2));
}

void EquipWashView2::take(int result) {
  if (!type || !selfEquipInfo) return;
  int id = selfEquipInfo->id;
  // The flag covers all five results, not just the pressed one. The id and number are copied, so a
  // later setInfo() does not change what is sent.
  askBeforeWash(ctx(), !anyUp(), "washContent2",
                [this, id, result] { BagController::getInstance(ctx()).request16031(id, result); });
}

void EquipWashView2::close() { onExit(); }

void EquipWashView2::onWashed(const std::map<int, WashEntries>& groups) {
  // A lone group answers a single wash and is left to the screen below this one.
  if (groups.size() <= 1 || !selfEquipInfo) return;
  int itemScore = washScore(washLinesOf(*selfEquipInfo));
  // Clears all five marks first, so a number absent from this answer does not keep an earlier
  // score difference.
  for (std::size_t k = 0; k < kResults; ++k) {
    resetWashDifference(ctx(), *texts_[k], up_[k].get(), down_[k].get());
    washUp[k] = false;
  }
  for (const auto& [number, lines] : groups) {
    // Keeps the array index within 0 to 4: group 5 goes to slot 4 and a group 6 would be skipped.
    if (number < 1 || number > kResults) continue;
    auto k = static_cast<std::size_t>(number - 1);
    results_[k]->setWashInfo(lines);
    results_[k]->getRoot()->setVisible(true);
    washUp[k] =
        showWashDifference(ctx(), washScore(lines), itemScore, *texts_[k], up_[k].get(), down_[k].get()).up;
  }
  type = true;
}

void EquipWashView2::onTaken(const GoodsPtr& item) {
  if (!item) return;
  setInfo(item, false, location);
  // Needed after a wash with locks, where setInfo() leaves the results in place.
  resetAll();
  type = false;
}

}  // namespace client
