/*
 * Fills six slots with equipment to smelt and sends their keys to the server once the press guard
 * and the warnings are passed. The automatic selection and the picker both end in
 * setEquipByInfoList, which keeps three things in step: the cells, the item list that the picker
 * is opened with, and the key and quality entries that smelt reads. selectBack records that the
 * slots came from the picker; otherwise smelt selects again before it sends. Opening the screen
 * runs the automatic selection, so earlier choices are not carried over.
 */
#include "client/modules/equipFire/EquipFireView.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/core/ClientInfo.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/equipFire/EquipFireSelectView.h"
#include "client/modules/equipFire/EquipFireUtils.h"
#include "client/modules/equipFire/EquipNormalBuildView.h"
#include "client/modules/help/HelpView.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

std::string fireText(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("equipFire_lang", key).value_or(""));
}

}  // namespace

EquipFireView::EquipFireView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  fireValue_ = child<engine::Label>(kFireValue);
  BagController* bag = BagController::Instance(ctx);
  setFireValueLine(bag ? bag->model.fireValue : 0);
  auto panel = child<engine::Widget>(kPanel);
  // Two columns and three rows, filled left to right: i = 3 is column 1 of row 1, so x = 200 + 240
  // = 440 and y = 640 - 150 = 490.
  for (std::size_t i = 0; i < kSlots; ++i) {
    cells_[i] = std::make_unique<GoodsItem>(ctx);
    cells_[i]->getRoot().setPosition(200 + static_cast<float>(i % 2) * 240,
                                     640 - static_cast<float>(i / 2) * 150);
    cells_[i]->setGoodsInfo(nullptr);
    cells_[i]->setGoodsImg(-1);
    cells_[i]->setClickFun([this](engine::Widget&, engine::TouchEventType) { openPicker(); });
    panel->addChild(cells_[i]->root, 1);
  }
  UITools& tools = uiToolsOf(ctx);
  // `index` counts from 1 like the layout's button names, hence the minus one into kButtons.
  auto button = [&](int index, std::function<void()> action) {
    tools.initButtonEvent(
        *child<engine::Button>(kButtons[index - 1]),
        [action = std::move(action)](engine::Widget&, engine::TouchEventType) { action(); });
  };
  button(1, [this] { onExit(); });
  button(2, [this] { openNormalBuild(); });
  button(3, [this] { EquipFireController::getInstance(this->ctx()).openSpecialView(); });
  button(4, [this] { autoSelect(); });
  button(5, [this] { smelt(); });
  button(6, [this] { sharedWidgets(this->ctx()).helpView().initInfo(kHelpPage); });
  ScreenBase::onExit();
}

// Defined here because the header only forward-declares the picker and the build page, and their
// unique_ptr members need the complete types to delete them.
EquipFireView::~EquipFireView() = default;

engine::Button& EquipFireView::button(int index) const {
  return *child<engine::Button>(kButtons[static_cast<std::size_t>(index - 1)]);
}

void EquipFireView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  autoSelect();
}

void EquipFireView::autoSelect() {
  isFire = true;
  isNewSign = false;
  std::vector<GoodsPtr> candidates = EquipFireUtils::getBagEquip(ctx());
  // Quality ascending, so the cut to kSlots below keeps the lowest qualities; cutting before
  // sorting would keep the first six in bag order.
  EquipFireUtils::sortFireEquip(ctx(), candidates);
  if (candidates.size() > kSlots) candidates.resize(kSlots);
  // Asked after the cut, so that only items which really enter the slots can raise the
  // new-equipment warning in smelt.
  isNewSign = GoodsUtils::getInstance(ctx()).getNewEquipPosArr(candidates);
  setEquipByInfoList(candidates);
}

void EquipFireView::refresh() {
  setFireValueLine(EquipFireController::getInstance(ctx()).model.leftFireVaule.value_or(0));
}

// Data for the build page is dropped until openNormalBuild has made that page; the smelting value
// is then redrawn together with it.
void EquipFireView::refreshChildPanel(int index, const BuildInfoVo& data) {
  if (index != 1 || !normalBuildView_) return;
  refresh();
  normalBuildView_->refresh(data);
}

void EquipFireView::setFireValueLine(int value) {
  fireValue_->setString(fillText(fireText(ctx(), "content1"), value));
}

// Items beyond the sixth are ignored. A null item leaves its slot empty and is not added to
// equip_info_list, so positions in that list can differ from slot numbers.
void EquipFireView::setEquipByInfoList(const std::vector<GoodsPtr>& list) {
  refresh();
  selectBack = false;
  equip_info_list.clear();
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (i < list.size() && list[i]) {
      cells_[i]->setGoodsInfo(list[i]);
      equip_info_list.push_back(list[i]);
      equip_fire_list[i] = FireEntry{list[i]->key(), list[i]->color};
    } else {
      cells_[i]->setGoodsInfo(nullptr);
      cells_[i]->setGoodsImg(-1);
      equip_fire_list[i].reset();
    }
  }
}

// The picker is made once and kept; the refresh before each opening gives it the current slots,
// since the list passed at construction would go stale.
void EquipFireView::openPicker() {
  if (!selectView) {
    selectView = std::make_unique<EquipFireSelectView>(
        ctx(),
        [this](const std::vector<GoodsPtr>& ticked) {
          setEquipByInfoList(ticked);
          // Must follow setEquipByInfoList, which resets the flag; set earlier, it would be lost
          // and smelt would replace the player's choice.
          selectBack = true;
        },
        equip_info_list, false);
  }
  selectView->refresh(equip_info_list, isFire, nullptr);
  selectView->onEnter();
}

void EquipFireView::openNormalBuild() {
  if (!normalBuildView_) normalBuildView_ = std::make_unique<EquipNormalBuildView>(ctx());
  normalBuildView_->onEnter();
}

std::vector<EquipFireView::FireEntry> EquipFireView::entries() const {
  std::vector<FireEntry> chosen;
  for (const auto& entry : equip_fire_list)
    if (entry) chosen.push_back(*entry);
  return chosen;
}

void EquipFireView::smelt() {
  std::vector<FireEntry> chosen = entries();
  if (chosen.empty()) return;
  double now = infoOf(ctx()).now_time;
  // A press more than kPressGuard after the last one lifts the guard. Refused presses restart the
  // wait as well: after a smelt at 10.0, presses at 10.5 and 11.2 are both refused, as the second
  // comes only 0.7 after the first.
  if (!time || now - *time > kPressGuard) isFire = true;
  time = now;
  if (!isFire) {
    messageOf(ctx()).showMsg(fireText(ctx(), "isFireContent"));
    return;
  }
  // Slots not filled by the picker are chosen again from the present bag, so `chosen` has to be
  // read anew and may now be empty.
  if (!selectBack) {
    autoSelect();
    chosen = entries();
    if (chosen.empty()) return;
  }
  // Set after autoSelect, which turns isFire back on.
  isFire = false;
  // One entry of kWarnQuality is enough: qualities 1, 2 and 4 ask the orange question. That
  // question also wins when new equipment is among the items, so at most one alert appears.
  bool orange =
      std::any_of(chosen.begin(), chosen.end(), [](const FireEntry& e) { return e.color >= kWarnQuality; });
  if (!orange && !isNewSign) return send(chosen);
  AlertOptions options;
  options.content = fireText(ctx(), orange ? "isFireContent2" : "newContent");
  // Captures a copy, so the confirmation sends exactly the entries the question was about, even if
  // the slots change meanwhile.
  options.confirm = [this, chosen] { send(chosen); };
  // Lifts the guard at once, as nothing was sent and the next press need not wait.
  options.cancel = [this] { isFire = true; };
  alertOf(ctx()).showAlert(std::move(options));
}

void EquipFireView::send(const std::vector<FireEntry>& chosen) {
  std::vector<GoodsKey> keys;
  keys.reserve(chosen.size());
  for (const FireEntry& entry : chosen) keys.push_back(entry.key);
  EquipFireController::getInstance(ctx()).request16002(keys);
}

}  // namespace client
