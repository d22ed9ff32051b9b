/*
 * Fills a popup with the bag equipment that can replace one worn item or go into one empty slot.
 * initItems drives each refresh: it stores the pet, places the worn row, which shrinks the scroll
 * area, then gathers candidates, drops those too high in level, sorts the rest and writes them
 * into reused rows. The pet has to be stored first, because both the worn row and the job filter
 * read it. When nothing is worn, setNew must run before initItems, which then uses that flag as
 * given.
 */
#include "client/modules/bag/EquipChangeView.h"

#include "client/config/Config.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/UITools.h"

namespace client {
namespace {

constexpr float kWornGap = 6;

}  // namespace

EquipChangeView::EquipChangeView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  list_ = child<engine::ScrollView>(kList);
  empty_ = child<engine::Label>(kEmpty);
  empty_->setString(std::string(textsOf(ctx).text("bag_lang", "changeEquip1").value_or("")));
  empty_->setVisible(false);
  selfEquip = std::make_unique<EquipChangeItem>(ctx, this, nullptr);
  selfEquip->getRoot()->setPosition(25, 988);
  child<engine::Widget>(kPanel)->addChild(selfEquip->getRoot(), 2);
  selfEquip->onExit();
  for (const ChildRef& button : {kButton1, kButton2})
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(button),
                                   [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  onEnter();
}

void EquipChangeView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

// The list gives up the height of the worn row: with a panel 150 high it becomes 798 - 150 - 6 =
// 642, and with nothing worn it gets the full 798 back.
void EquipChangeView::showWorn(const GoodsPtr& worn) {
  selfEquipInfo = worn;
  if (!worn) {
    selfEquip->onExit();
    list_->setContentSize({kListWidth, kListHeight});
    return;
  }
  selfEquip->setPetEquipInfo(petInfo);
  selfEquip->setItemInfo(worn);
  selfEquip->setBtnVisible(false);
  selfEquip->setHaveVisible(true);
  selfEquip->onEnter();
  list_->setContentSize({kListWidth, kListHeight - selfEquip->getPanel().contentSize().height - kWornGap});
}

// A worn item decides the slot and `slot` is then ignored. If the worn item has no goods row, the
// kind becomes -1/-1 rather than falling back to the default type 1, subtype 0.
std::vector<GoodsPtr> EquipChangeView::candidates(const GoodsPtr& worn,
                                                  std::optional<EquipSlotKind> slot) const {
  const config::GoodsTable& goods = configOf(ctx()).Goods();
  EquipSlotKind kind = slot.value_or(EquipSlotKind{});
  if (worn) {
    const config::Goods* row = goods.row(worn->type_id);
    kind = row ? EquipSlotKind{row->type, row->subtype} : EquipSlotKind{-1, -1};
  }
  const RoleVo* role = roleInPlay(ctx());
  // A pet's job replaces the role's. With neither, the job is 0, which leaves just the items whose
  // career is 0, the ones open to any job.
  int job = petInfo ? petInfo->pet_job : (role ? role->job : 0);
  std::vector<GoodsPtr> found;
  BagController* bag = BagController::Instance(ctx());
  if (bag == nullptr) return found;
  for (const GoodsPtr& item : bag->currentList(GlobalConfigType::LOCATION_BAG)) {
    const config::Goods* row = item ? goods.row(item->type_id) : nullptr;
    if (row == nullptr || row->type != config::kEquip) continue;
    if (row->type != kind.type || row->subtype != kind.subtype) continue;
    if (row->career != 0 && row->career != job) continue;
    found.push_back(item);
  }
  return found;
}

// Hides the rows from count on, then destroys those beyond the larger of count and MAX_NUM. With
// 10 rows and count 3, rows 3 to 9 are hidden and the pool shrinks to 7; with count 9, one row is
// destroyed.
void EquipChangeView::hideRowsFrom(std::size_t count) {
  for (std::size_t i = count; i < item_list.size(); ++i) item_list[i]->onExit();
  while (item_list.size() > std::max(count, MAX_NUM)) {
    item_list.back()->getRoot()->removeFromParent();
    item_list.pop_back();
  }
}

void EquipChangeView::initItems(const GoodsPtr& worn, std::optional<EquipSlotKind> slot,
                                std::optional<EquipPet> pet) {
  petInfo = pet;
  empty_->setVisible(false);
  showWorn(worn);
  std::vector<GoodsPtr> list = candidates(worn, slot);
  if (list.empty()) {
    empty_->setVisible(true);
    for (auto& row : item_list) row->onExit();
    return;
  }
  const RoleVo* role = roleInPlay(ctx());
  // At role level 30, items up to level 50 stay and level 51 is dropped. A pet's list is capped by
  // the role's level too.
  int levelCap = (role ? role->level : 0) + kLevelMargin;
  std::erase_if(
      list, [&](const GoodsPtr& item) { return configOf(ctx()).Goods().level(item->type_id) > levelCap; });
  GoodsUtils::getInstance(ctx()).sortEquip(list, GoodsUtils::SORT_FIGHT_NUM);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The pool grows by at most one row per step, so i never passes its end; existing rows are
    // rewritten in place.
    if (i == item_list.size()) {
      item_list.push_back(std::make_unique<EquipChangeItem>(ctx(), this, list_.get()));
      list_->addContentChild(item_list.back()->getRoot());
    }
    EquipChangeItem& row = *item_list[i];
    row.setPetEquipInfo(petInfo);
    row.setItemInfo(list[i]);
    row.onEnter();
    // A reused row may still carry the mark from an earlier fill; below, the first row alone can
    // get it back.
    row.setNew(false);
  }
  // The best score is at the front after the sort, so comparing that one item is enough to detect
  // an upgrade. An equal score does not count as one.
  if (worn) newSign = !list.empty() && list.front()->fight_num > worn->fight_num;
  if (!list.empty()) item_list.front()->setNew(newSign);
  hideRowsFrom(list.size());
  stackRows(item_list, *list_, kListHeight);
  list_->jumpToTop();
}

}  // namespace client
