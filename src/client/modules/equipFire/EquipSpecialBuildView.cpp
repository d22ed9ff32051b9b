/*
 * Runs a two-tab page over a pool of reusable rows. The constructor loads the layout and wires the
 * tabs and buttons; onEnter() shows the page and calls refresh(), which rewrites the value lines
 * and rebuilds the rows, while a tab change rebuilds the rows alone. Each rebuild reads the role's
 * level again, so the entries follow the role's current level step.
 */
#include "client/modules/equipFire/EquipSpecialBuildView.h"

#include <algorithm>

#include "client/common/CustomTabbar.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

// A missing text gives an empty template, so callers need no check of their own.
std::string fireText(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("equipFire_lang", key).value_or(""));
}

}  // namespace

EquipSpecialBuildView::EquipSpecialBuildView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 2);
  list_ = child<engine::ScrollView>(kList);
  prestige_ = child<engine::Label>(kPrestige);
  fireValue_ = child<engine::Label>(kFireValue);
  child<engine::Label>(kCaption)->setString(fireText(ctx, "specialContent2"));
  // This first value comes from the equip-fire model and stands until refresh() replaces it with
  // the bag's fireValue.
  fireValue_->setString(fillText(fireText(ctx, "content1"),
                                 EquipFireController::getInstance(ctx).model.leftFireVaule.value_or(0)));
  UITools& tools = uiToolsOf(ctx);
  TabbarOptions tabs;
  tabs.normalSkin = "commonUI/res/btn2.png";
  tabs.selectedSkin = "commonUI/res/btn3.png";
  tabs.titles = {"单属性神器", "双属性神器"};
  tabs.width = 160;
  tabs.height = 64;
  tabs.gap = 100;
  tabs.onSelect = [this](int index) { selectTab(index); };
  tabbar_ = CustomTabbar::create(widgetContext(), tools, std::move(tabs));
  tabbar_->setName("tabs");
  tabbar_->setPosition(110, 800);
  child<engine::Widget>(kPanel)->addChild(tabbar_, 2);
  auto close = [this](engine::Widget&, engine::TouchEventType) { onExit(); };
  tools.initButtonEvent(*child<engine::Button>(kButtons[0]), close);
  tools.initButtonEvent(*child<engine::Button>(kButtons[2]), close);
  tools.initButtonEvent(*child<engine::Button>(kButtons[1]), [this](engine::Widget&, engine::TouchEventType) {
    sharedWidgets(this->ctx()).helpView().initInfo(kHelpPage);
  });
  // Runs last, once every widget is wired, and leaves the new page exited until onEnter().
  ScreenBase::onExit();
}

EquipSpecialBuildView::~EquipSpecialBuildView() = default;

void EquipSpecialBuildView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  refresh();
}

// Without a role the prestige reads 0, and without a bag controller the smelting value does, so
// the page can be drawn before either exists.
void EquipSpecialBuildView::refresh() {
  const RoleVo* role = roleInPlay(ctx());
  int popular = role ? role->popular : 0;
  prestige_->setString(fillText(fireText(ctx(), "specialContent1"), popular));
  BagController* bag = BagController::Instance(ctx());
  fireValue_->setString(fillText(fireText(ctx(), "content1"), bag ? bag->model.fireValue : 0));
  rebuildRows();
}

void EquipSpecialBuildView::selectTab(int index) {
  // selectIndex_ starts at 1, so selecting tab 1 before the first onEnter() builds nothing; the
  // first rows come from refresh().
  if (index == selectIndex_) return;
  selectIndex_ = index;
  rebuildRows();
}

// Fits the row pool to the selected list. Rows are added when the list outgrows the pool and are
// never removed, so the pool keeps the largest size reached.
void EquipSpecialBuildView::rebuildRows() {
  const RoleVo* role = roleInPlay(ctx());
  int level = role ? role->level : 0;
  equip_item_list =
      EquipFireUtils::getConfigGodEquipListByLv(ctx(), EquipFireUtils::sortBuildGodEquipLv(level));
  // This refers into equip_item_list, which must not be assigned again while the rows are being
  // filled.
  const std::vector<GodEquipVo>& entries =
      selectIndex_ == 1 ? equip_item_list.single : equip_item_list.doubled;
  // Five entries need 5 * 150 = 750; three need only 450 and get the minimum of 608.
  float height = std::max(kListMinHeight, kRowPitch * static_cast<float>(entries.size()));
  list_->setInnerContainerSize({kListWidth, height});
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == item_list.size()) {
      item_list.push_back(std::make_unique<EquipSpecialBuildItem>(ctx(), *list_));
      // The list takes a share of the root node, while item_list owns the row object behind it.
      list_->addContentChild(item_list.back()->getRoot().shared_from_this());
    }
    EquipSpecialBuildItem& row = *item_list[i];
    // Rows are placed downwards from the top edge: at height 750 the first three sit at 750, 600
    // and 450.
    row.getRoot().setPosition(0, height - kRowPitch * static_cast<float>(i));
    row.getRoot().setVisible(true);
    row.setInfo(entries[i]);
  }
  // Surplus rows are hidden, not destroyed; shownRows() relies on this visibility to tell which
  // rows carry an entry.
  for (std::size_t i = entries.size(); i < item_list.size(); ++i) item_list[i]->getRoot().setVisible(false);
  // Done after resizing, since the former scroll offset belonged to the former height.
  list_->jumpToTop();
}

std::vector<EquipSpecialBuildItem*> EquipSpecialBuildView::shownRows() const {
  std::vector<EquipSpecialBuildItem*> shown;
  for (const auto& row : item_list)
    if (row->getRoot().isVisible()) shown.push_back(row.get());
  return shown;
}

}  // namespace client
