/*
 * Lets the player leaf through the towers and enter one, then hands over to the floor screen it
 * owns. Arrows and page swipes lead to updateView(), which redraws the shared picture and texts,
 * or enters a tower directly when the controller's records leave just one open. Otherwise the
 * enter button asks for confirmation first. Both ways end in enterTower(), which sends the
 * requests and swaps the screens.
 */
#include "client/modules/purgatory/TowerMain.h"

#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/purgatory/TowerHelp.h"
#include "client/modules/purgatory/TowerInfo.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace client {

// Ids start at 1 and towerData is in id order, so tower 4 is entry 3.
const char* towerName(int id) { return id >= 1 && id <= kTowerCount ? towerData[id - 1].name : ""; }

TowerMain::TowerMain(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  root()->setVisible(false);
  // Built together with this screen, not at the first entry, so it already receives tower events
  // while hidden.
  info_ = std::make_unique<TowerInfo>(ctx);
  auto pages = child<engine::PageView>(kPages);
  for (int i = 0; i < kTowerCount; ++i) {
    // The pages are empty and only provide the swiping; what the player sees is redrawn by
    // updateView().
    auto page = engine::Panel::create();
    page->setContentSize(pages->contentSize());
    pages->addPage(page);
  }
  pages->setPageListener([this](engine::PageView&, int index) { updateView(index + 1); });
  auto& tools = uiToolsOf(ctx);
  // shown_ counts from 1 and pages from 0. On tower 3, which is page 2, left asks for page 1 and
  // right for page 3; turnTo() ignores a page beyond either end.
  tools.initButtonEvent(*child<engine::Widget>(kLeft),
                        [this](engine::Widget&, engine::TouchEventType) { turnTo(shown_ - 2); });
  tools.initButtonEvent(*child<engine::Widget>(kRight),
                        [this](engine::Widget&, engine::TouchEventType) { turnTo(shown_); });
  tools.initButtonEvent(*child<engine::Widget>(kEnter),
                        [this](engine::Widget&, engine::TouchEventType) { tapEnter(); });
  tools.initButtonEvent(*child<engine::Widget>(kHelp),
                        [&ctx](engine::Widget&, engine::TouchEventType) { TowerHelp::open(ctx); });
  // Keeps updateView() from entering a tower, and so closing and opening screens, while this
  // object is still being constructed.
  building_ = true;
  updateView(1);
  building_ = false;
}

TowerMain::~TowerMain() = default;

void TowerMain::onEnter() {
  root()->setVisible(true);
  updateView(shown_);
  modulesOf(ctx()).addOpenList(this);
}

void TowerMain::turnTo(int index) {
  if (index < 0 || index >= kTowerCount) return;
  child<engine::PageView>(kPages)->scrollToPage(index);
  updateView(index + 1);
}

void TowerMain::updateView(int towerId) {
  if (towerId < 1 || towerId > kTowerCount) return;
  shown_ = towerId;
  const TowerRow& row = towerData[towerId - 1];
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  child<engine::ImageView>(kPicture)->loadTexture("purgatory/res/imgTower" + std::to_string(towerId) +
                                                  ".png");
  child<engine::Label>(kTitle)->setString(row.name);
  child<engine::Label>(kRecommend)->setString(row.recommed);
  child<engine::Label>(kRemain)->setString(std::to_string(purgatory.remainEnterNumber));
  child<engine::Label>(kReward)->setString(row.reward);
  int enterable = 0;
  int picked = 0;
  for (const auto& [id, tower] : purgatory.towerInfoSet) {
    enterable += tower.isCanEnter;
    if (tower.isCanEnter == 1) picked = id;
  }
  // When four towers are open the sum is 4 and the choice stays. Once only tower 2 is open the sum
  // is 1 and its floors open, whatever page was asked for.
  if (enterable == 1 && picked != 0 && !building_) {
    enterTower(picked);
    return;
  }
  auto found = purgatory.towerInfoSet.find(towerId);
  const bool canEnter = found != purgatory.towerInfoSet.end() && found->second.isCanEnter == 1;
  auto enter = child<engine::Node>(kEnter);
  enter->setVisible(canEnter);
  auto needLv = child<engine::Node>(kNeedLv);
  if (towerId <= 3) {
    needLv->setVisible(false);
    return;
  }
  const RoleVo* roles = roleInPlay(ctx());
  const int level = roles != nullptr ? roles->level : 0;
  // Towers 4 to 6 need level 500: at 499 the note replaces the enter button, at 500 it is gone.
  // Without a role the level counts as 0.
  const bool low = level < kHighTowerLevel;
  needLv->setVisible(low);
  if (low) enter->setVisible(false);
}

void TowerMain::tapEnter() {
  // Copied so that the confirmation enters the tower named in the dialog, even if shown_ changes
  // meanwhile.
  const int towerId = shown_;
  AlertOptions options;
  options.type = 1;
  options.title = "提  示";
  options.content = fillText("\n每日0点重置活动后才能重新传送\n确定要传入%s吗？", towerName(towerId));
  options.confirm = [this, towerId] { enterTower(towerId); };
  alertOf(ctx()).showAlert(std::move(options));
}

void TowerMain::enterTower(int towerId) {
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  purgatory.request55211(towerId);
  purgatory.request55202(towerId);
  // The other views are closed before the floor screen opens, or it would be closed along with
  // them. updateView() then draws the record already held, and later update events refresh it.
  modulesOf(ctx()).closeAllView();
  info_->onEnter();
  info_->updateView(towerId);
  modulesOf(ctx()).addOpenList(info_.get());
}

void TowerMain::clear() {
  shown_ = 1;
  if (info_) info_->clear();
}

std::string TowerMain::text(const ChildRef& ref) const { return child<engine::Label>(ref)->text(); }

bool TowerMain::shown(const ChildRef& ref) const { return child<engine::Node>(ref)->isVisible(); }

}  // namespace client
