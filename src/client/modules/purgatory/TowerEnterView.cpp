/*
 * Offers two feature cards and opens the chosen one if the role's level allows it. Cards are built
 * on demand by cardAt, because both onEnter and the tower packet event may need them first.
 * refreshCards then sets each card's open flag, which tapCard relies on, and the tapped card leads
 * to a view held by PurgatoryController.
 */
#include "client/modules/purgatory/TowerEnterView.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/purgatory/PurgatoryEvents.h"
#include "client/modules/purgatory/PurgatoryView.h"
#include "client/modules/purgatory/TowerMain.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

struct CardKind {
  const char* name;
  const char* image;
  int level;
  const char* condition;
};
// The index ties things together: it is the card's place in the list, and kTowerCard must stay the
// index of the tower row, since tapCard and the badge go by it.
constexpr CardKind kCards[] = {
    {"炼狱副本", "purgatory/res/imgPurgatoryEnter.png", 50, "需要等级50"},
    {"扫塔驱魔", "purgatory/res/imgTowerEnter.png", 100, "需要等级100"},
};
constexpr std::size_t kTowerCard = 1;

}  // namespace

TowerEnterView::TowerEnterView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  root()->setVisible(false);
  bindings_ +=
      globalEventsOf(ctx).bind(GlobalEventType::NEW_TOWER_PACKET, [this](const std::vector<int>& towers) {
        // An empty list takes the badge away. The event may come before the screen was ever
        // entered, in which case cardAt builds the cards here.
        const bool any = !towers.empty();
        auto& signs = NewSigns::getInstance(this->ctx());
        if (any)
          signs.addNewSign(*child<engine::Node>(*cardAt(kTowerCard).node, kEnter), kTowerBadge);
        else
          signs.removeNewSign(kTowerBadge);
      });
}

TowerEnterView::~TowerEnterView() = default;

void TowerEnterView::onEnter() {
  root()->setVisible(true);
  modulesOf(ctx()).addOpenList(this);
  refreshCards();
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  // The old tower data is dropped before new data is requested, so the reset cannot wipe the
  // answer.
  purgatory.resetTowerData();
  purgatory.request55210();
}

// Builds cards up to index and returns that one. The reference is good until another card is
// added, since the vector may then move its elements.
TowerEnterView::Card& TowerEnterView::cardAt(std::size_t index) {
  while (cards_.size() <= index) {
    const std::size_t at = cards_.size();
    Card card;
    card.node = loadPart(kItemLayout);
    child<engine::ScrollView>(kScroll)->addContentChild(card.node);
    auto button = child<engine::Button>(*card.node, kEnter);
    // An index past the table would reuse the last kind instead of reading beyond it.
    const CardKind& kind = kCards[std::min(at, std::size(kCards) - 1)];
    const char* image = kind.image;
    child<engine::Label>(*card.node, kName)->setString(kind.name);
    button->loadTextures(image, image, image);
    // Lets touches on the button pass on to the scroll view, so the list can be dragged from a
    // card.
    button->setSwallowTouches(false);
    uiToolsOf(ctx()).initButtonEvent2(*button,
                                      [this, at](engine::Widget&, engine::TouchEventType) { tapCard(at); });
    cards_.push_back(card);
  }
  return cards_[index];
}

void TowerEnterView::refreshCards() {
  const RoleVo* roles = roleInPlay(ctx());
  // Without a role the level is 0 and both cards stay locked.
  const int level = roles != nullptr ? roles->level : 0;
  const float height = std::max(static_cast<float>(std::size(kCards)) * kCardGap, 840.0f);
  auto scroll = child<engine::ScrollView>(kScroll);
  scroll->setInnerContainerSize({600, height});
  for (std::size_t i = 0; i < std::size(kCards); ++i) {
    Card& card = cardAt(i);
    card.level = kCards[i].level;
    card.open = level >= kCards[i].level;
    // Cards are laid from the top down. Two cards need 360, so the height is the minimum 840 and
    // they sit at y 660 and 480.
    card.node->setPosition(0, height - kCardGap * static_cast<float>(i + 1));
    auto condition = child<engine::Label>(*card.node, kCondition);
    condition->setVisible(!card.open);
    condition->setString(card.open ? "" : kCards[i].condition);
  }
  scroll->jumpToTop();
}

void TowerEnterView::tapCard(std::size_t index) {
  if (index >= cards_.size() || !cards_[index].open) return;
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  // Closing comes before entering, so the view being opened is not among those closed.
  modulesOf(ctx()).closeAllView();
  if (index == kTowerCard) {
    if (purgatory.towerView()) purgatory.towerView()->onEnter();
  } else if (purgatory.purgatoryView()) {
    purgatory.purgatoryView()->onEnter();
  }
}

// A card not built yet counts as having no condition shown.
bool TowerEnterView::conditionShown(std::size_t index) const {
  return index < cards_.size() && child<engine::Node>(*cards_[index].node, kCondition)->isVisible();
}

std::string TowerEnterView::conditionText(std::size_t index) const {
  return index < cards_.size() ? child<engine::Label>(*cards_[index].node, kCondition)->text() : "";
}

}  // namespace client
