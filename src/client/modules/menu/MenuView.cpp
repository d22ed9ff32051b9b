/*
 * Drives the six bottom tabs, the marks on them and the two red-packet buttons. The constructor
 * loads the layout, fills tabs_ and only then sets the first marks and binds the events, since
 * marks are drawn on the tab buttons. Later bag, level, skill and packet events change the marks
 * and buttons, while a tap goes through openView, which clears the tab's marks, closes the open
 * screens and hands over to the tab's controller. newIndexArr_ records the marked tabs and has to
 * agree with the sprites held in marks_ and fullMark_.
 */
#include "client/modules/menu/MenuView.h"

#include <vector>

#include "client/ContextPlatform.h"
#include "client/GetServerList.h"
#include "client/base/ModulesManager.h"
#include "client/core/ClientInfo.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagEvents.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/loginNotice/LoginNoticeController.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/menu/MenuEvents.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/redPacket/RedPacketController.h"
#include "client/modules/redPacket/RedPacketEvents.h"
#include "client/modules/role/RoleEvents.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/skill/SkillController.h"
#include "client/modules/skill/SkillEvents.h"
#include "client/utils/NoticeLookup.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetContext.h"
#include "platform/crypto/Digest.h"
#include "platform/settings/SettingsStore.h"

namespace client {
namespace {

constexpr int kFigureTab = 3;
constexpr int kBagTab = 4;
constexpr int kPetTab = 6;
constexpr int kRoleBetterFlag = 99;
constexpr int kPetBetterFlag = 98;
constexpr int kPetLevel = 15;
constexpr int kSkillBadgeLevel = 80;

}  // namespace

MenuView::MenuView(ClientContext& ctx)
    : ScreenBase(ctx, kChildren), firstIn_(settingsStoreOf(ctx), [&ctx] {
        // The uid comes from a function, with "0" used while no role is in play. The function
        // holds a reference to ctx, which must outlive it.
        const RoleVo* role = roleInPlay(ctx);
        return role ? role->uid : std::string("0");
      }) {
  engine::NodePtr root = loadLayout(kLayout);
  addToMenuGroup(root);
  const ChildRef* refs[] = {&kTab1, &kTab2, &kTab3, &kTab4, &kTab5, &kTab6};
  for (int i = 1; i <= kTabs; ++i) {
    tabs_[i] = child<engine::Button>(*refs[i - 1]);
    uiToolsOf(ctx).initButtonEvent(*tabs_[i],
                                   [this, i](engine::Widget&, engine::TouchEventType) { openView(i); });
  }
  commRedPacket_ = child<engine::Button>(kCommRedPacket);
  factionRedPacket_ = child<engine::Button>(kFactionRedPacket);
  for (auto [button, type] : {std::pair{commRedPacket_.get(), 1}, std::pair{factionRedPacket_.get(), 2}}) {
    // The init-capture of type is needed because a C++17 lambda cannot capture a structured
    // binding by name, and this->ctx() because the constructor's parameter hides the method.
    uiToolsOf(ctx).initButtonEvent(*button,
                                   [this, type = type](engine::Widget& tapped, engine::TouchEventType) {
                                     tapped.setVisible(false);
                                     RedPacketController::getInstance(this->ctx()).showPacket(type);
                                   });
  }
  isNewEquip(GlobalConfigType::LOCATION_BAG);
  firstInGame();
  bindEvents();
}

// Each handler is bound before the request that follows it, so an event raised by the answer finds
// it in place. The handlers capture this and must not outlive the view.
void MenuView::bindEvents() {
  EventSystem& events = globalEventsOf(ctx());
  bindings_ += events.bind(GlobalEventType::UPDATE_SKILL_DO, [this](bool freeLeft) {
    if (roleLevel() < kSkillBadgeLevel) return;
    if (freeLeft) {
      NewSigns::getInstance(ctx()).addNewSign(*tabs_[5], kSkillBadge, 1);
    } else {
      NewSigns::getInstance(ctx()).removeNewSign(kSkillBadge);
    }
  });
  SkillController::getInstance(ctx()).getInscriptionData();
  bindings_ += events.bind(GlobalEventType::FIGURE_NEW_EQUIP, [this](int location) { isNewEquip(location); });
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_PET);
  bindings_ += events.bind(GlobalEventType::ROLE_UP_LEVEL, [this] { firstInGame(); });
  bindings_ += events.bind(GlobalEventType::NEW_REDPACKET, [this](const RedPacketRecord& packet) {
    const int type = packet.type;
    if (type == 1) commRedPacket_->setVisible(true);
    if (type == 2) factionRedPacket_->setVisible(true);
  });
}

void MenuView::onEnter(std::optional<int> tab) {
  BaseView::onEnter();
  checkNotice();
  openView(tab.value_or(1));
  // Both packet buttons start hidden on every entry and stay so until the next NEW_REDPACKET of
  // their type.
  commRedPacket_->setVisible(false);
  factionRedPacket_->setVisible(false);
}

void MenuView::checkNotice() {
  GetServerList* fetcher = serverListOf(ctx());
  if (fetcher == nullptr) return;
  // A server time of zero or less counts as unknown and is passed as an empty optional; the client
  // clock goes along in either case.
  std::optional<double> serverTime;
  if (infoOf(ctx()).server_time > 0) serverTime = infoOf(ctx()).server_time;
  checkNoticeText(getNotice(fetcher->NoticeArray, "content", serverTime, clockSecondsOf(ctx())));
}

void MenuView::checkNoticeText(const std::optional<std::string>& text) {
  // Without a notice text there is nothing to show, and the stored digest stays.
  if (!text) return;
  // Only the latest digest is kept, so the texts A, B, A in turn open the window three times,
  // while A, A opens it once. The digest is stored before the window opens, so entering the menu
  // again with the same text stops at the comparison.
  std::string digest = platform::md5Hex(*text);
  platform::SettingsStore& settings = settingsStoreOf(ctx());
  if (settings.getText(kNoticeKey) == digest) return;
  settings.setText(kNoticeKey, digest);
  settings.flush();
  LoginNoticeController::getInstance(ctx()).onEnter();
}

// A number outside 1 to 6 returns before any screen is closed. Marks are cleared before the tab is
// entered, so they stay cleared when its controller refuses. For the character tab the event with
// false takes back the one isNewEquip fired with true.
void MenuView::openView(int tab) {
  if (tab < 1 || tab > kTabs) return;
  if (tab == 2) FightController::getInstance(ctx()).setStopFight(true);
  if (newIndexArr_.count(tab) != 0) {
    removeMark(tab);
    if (tab == kBagTab) removeFullMark();
    newIndexArr_.erase(tab);
    if (tab == kFigureTab) globalEventsOf(ctx()).fire(GlobalEventType::FIRE_NEW_SIGN, false);
  }
  ModulesManager& modules = modulesOf(ctx());
  const auto& open = modules.getAllView();
  // Copied before closeAllView so that the screens can be entered and listed again, in the same
  // order, after a refusal.
  std::vector<BaseView*> wereOpen(open.begin(), open.end());
  modules.closeAllView();
  if (!enterTab(tab)) return;
  for (BaseView* view : wereOpen) {
    view->onEnter();
    modules.addOpenList(view);
  }
}

// Tabs 1 to 4 count as entered without asking; only the skill and pet controllers can refuse.
bool MenuView::enterTab(int tab) {
  switch (tab) {
    case 1:
      MainUIController::getInstance(ctx()).onEnter();
      return false;
    case 2:
      FightController::getInstance(ctx()).onEnter();
      return false;
    case 3:
      FigureController::getInstance(ctx()).onEnter();
      return false;
    case 4:
      BagController::getInstance(ctx()).onEnter();
      return false;
    case 5:
      return SkillController::getInstance(ctx()).enterFromMenu();
    case 6:
      return PetController::getInstance(ctx()).enterFromMenu();
    default:
      return true;
  }
}

// Without a role the level is 0, which fails every level test in this view.
int MenuView::roleLevel() const {
  const RoleVo* role = roleInPlay(ctx());
  return role ? role->level : 0;
}

bool MenuView::screenShowing(int tab) const {
  if (tab == kFigureTab) {
    // A missing figure controller counts as not showing, so the character tab still gets its mark.
    FigureController* figure = FigureController::Instance(ctx());
    return figure != nullptr && figure->figureShowing();
  }
  return false;
}

void MenuView::isNewEquip(int location) {
  BagController& bag = BagController::getInstance(ctx());
  if (location == GlobalConfigType::LOCATION_BAG) {
    // Better equipment is tested first, so the full-bag state is looked at only when that flag is
    // off. The full mark has its own sprite outside marks_, hence the separate insert into
    // newIndexArr_.
    if (bag.hasSignFlag(kRoleBetterFlag)) {
      if (!screenShowing(kFigureTab)) {
        addMark(kFigureTab);
        globalEventsOf(ctx()).fire(GlobalEventType::FIRE_NEW_SIGN, true);
      }
    } else if (bag.bagIsFull()) {
      addFullMark();
      newIndexArr_.insert(kBagTab);
    } else {
      removeMark(kBagTab);
      removeFullMark();
    }
  }
  if (roleLevel() < kPetLevel || location != GlobalConfigType::LOCATION_BAG) return;
  if (bag.hasSignFlag(kPetBetterFlag)) {
    if (!screenShowing(kPetTab)) addMark(kPetTab);
  } else {
    removeMark(kPetTab);
  }
}

// Runs at construction and on every level-up. The level test comes first in each condition, so a
// flag is not asked for below its level. At level 60 both pet flags may hold, and addMark then
// keeps the one sprite.
void MenuView::firstInGame() {
  int level = roleLevel();
  if (firstIn_.isFirstIn("fight_first")) addMark(2);
  if (level >= 5 && firstIn_.isFirstIn("skill_first")) addMark(5);
  if (level >= kPetLevel && firstIn_.isFirstIn("pet_first")) addMark(kPetTab);
  if (level >= 50 && firstIn_.isFirstIn("pet_skill_50")) addMark(kPetTab);
}

std::shared_ptr<engine::Sprite> MenuView::makeMark(int tab, const char* image) {
  engine::Button& button = *tabs_[tab];
  auto mark = engine::Sprite::create(widgetContext().resources, image);
  // An image without a width gets the placeholder size before placing, because the animation is
  // centred from the mark's size.
  if (mark->contentSize().width <= 0)
    mark->setContentSize({NewSigns::kPlaceholderSize, NewSigns::kPlaceholderSize});
  mark->setAnchorPoint({1, 1});
  engine::Size size = button.contentSize();
  // With its anchor at its own top right, the mark lies inside the button's corner: on a 100 by 80
  // button it is placed at (100, 80).
  mark->setPosition(size.width, size.height);
  auto animation = uiToolsOf(ctx()).createAnimate("new", "new_", 1, 10, {}, 0.05, true);
  animation->setPosition(mark->contentSize().width / 2, mark->contentSize().height / 2);
  mark->addChild(animation);
  button.addChild(mark, 10);
  return mark;
}

void MenuView::addMark(int tab) {
  newIndexArr_.insert(tab);
  if (marks_.count(tab) == 0) marks_[tab] = makeMark(tab, "bag/res/new.png");
}

void MenuView::removeMark(int tab) {
  auto found = marks_.find(tab);
  if (found == marks_.end()) return;
  // The button holds the sprite as a child too, so dropping the pointer alone would leave it on
  // screen.
  found->second->removeFromParent();
  marks_.erase(found);
  if (tab != kBagTab || !fullMark_) newIndexArr_.erase(tab);
}

void MenuView::addFullMark() {
  if (!fullMark_) fullMark_ = makeMark(kBagTab, "bag/res/full.png");
}

void MenuView::removeFullMark() {
  if (!fullMark_) return;
  fullMark_->removeFromParent();
  fullMark_.reset();
  // The bag tab leaves newIndexArr_ only when its other mark is gone as well; removeMark makes the
  // matching check on fullMark_.
  if (marks_.count(kBagTab) == 0) newIndexArr_.erase(kBagTab);
}

}  // namespace client
