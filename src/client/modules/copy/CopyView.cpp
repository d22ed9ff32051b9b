/*
 * Draws the map list as a column of reusable cards, with a closing card for what comes next while
 * maps are still locked. The controller passes each list answer to createItem, which works out the
 * slots, takes cards from cardAt, has fillCard dress them and hides the ones left over. Taps go
 * back to the controller with the map id the card holds at that moment. onEnter only shows the
 * window and the role picture, so the cards change when an answer arrives.
 */
#include "client/modules/copy/CopyView.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/config/Config.h"
#include "client/language/RebirthLevelText.h"
#include "client/language/TextTables.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/turnLife/TurnLifeController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr float kSlotHeight = 165;
constexpr float kListHeight = 830;
constexpr double kTapSeconds = 0.2;

std::string c(int palette, const std::string& text) { return ColorUtils::formatRichText(palette, text); }

}  // namespace

CopyView::CopyView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  RichLabelOptions options;
  options.fontSize = 20;
  options.dimensions = {540, 0};
  header_ = uiToolsOf(ctx).createRichLabel(options);
  child<engine::Node>(kHeader)->addChild(header_);
  auto& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Widget>(kBuy), [&ctx](engine::Widget&, engine::TouchEventType) {
    CopyController::getInstance(ctx).request12101();
  });
  tools.initButtonEvent(*child<engine::Widget>(kClose), [&ctx](engine::Widget&, engine::TouchEventType) {
    CopyController::getInstance(ctx).onExit();
  });
}

void CopyView::onEnter() {
  const RoleVo* role = roleInPlay(ctx());
  // Without a role in play the picture of job 1 is used.
  child<engine::ImageView>(kRoleImg)->loadTexture("commonUI/res/role" + std::to_string(role ? role->job : 1) +
                                                  ".png");
  root()->setVisible(true);
}

void CopyView::showTimes(int times) { child<engine::Label>(kTimes)->setString(std::to_string(times)); }

CopyItem& CopyView::cardAt(std::size_t index) {
  // Cards are made on demand and kept, so a later list reuses their nodes and handlers and only
  // refills them.
  while (cards_.size() <= index) {
    CopyItem card;
    card.node = loadPart(kItemLayout);
    child<engine::ScrollView>(kList)->addContentChild(card.node);
    cards_.push_back(card);
    const std::size_t at = cards_.size() - 1;
    auto& tools = uiToolsOf(ctx());
    tools.initButtonEvent(*child<engine::Widget>(*card.node, kChallenge),
                          [this, at](engine::Widget&, engine::TouchEventType) {
                            // The handler keeps the card's index and reads mapId when tapped, so
                            // it follows whichever map the card was last filled with.
                            CopyController::getInstance(ctx()).challenge(cards_[at].mapId);
                          });
    tools.initButtonEvent(*child<engine::Widget>(*card.node, kSweep),
                          [this, at](engine::Widget&, engine::TouchEventType) {
                            CopyController::getInstance(ctx()).sweep(cards_[at].mapId);
                          });
    // Tapping the card itself works only if the loaded part is a widget; its two buttons are wired
    // either way.
    if (auto panel = std::dynamic_pointer_cast<engine::Widget>(card.node)) {
      auto pressedAt = std::make_shared<double>(0);
      panel->addTouchEventListener([this, at, pressedAt](engine::Widget&, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Began) *pressedAt = clockSecondsOf(ctx());
        // A press held for more than 0.2 s does not count as a tap on the card.
        if (type == engine::TouchEventType::Ended && clockSecondsOf(ctx()) - *pressedAt <= kTapSeconds) {
          tapCard(cards_[at]);
        }
      });
    }
  }
  return cards_[index];
}

void CopyView::fillCard(CopyItem& card, int mapId, bool sweep, bool shine, bool current) {
  card.mapId = mapId;
  card.can_sweep = sweep;
  card.shines = shine;
  card.current = current;
  card.node->setVisible(true);
  const auto scene = configOf(ctx()).Scene().find(mapId);
  const RebirthWords words = rebirthWords(textsOf(ctx()));
  child<engine::ImageView>(*card.node, kMapImg)->loadTexture(configOf(ctx()).Scene().imagePath(mapId));
  child<engine::Label>(*card.node, kMapName)->setString(scene ? scene->name : std::to_string(mapId));
  if (scene) {
    child<engine::Label>(*card.node, kLevel)
        ->setString(itemLevelText(scene->lv_down, words) + "~" + itemLevelText(scene->lv_up, words));
  }
  child<engine::Node>(*card.node, kSweep)->setVisible(sweep);
  // Sweep and challenge exclude each other, so a card offers exactly one of the two buttons.
  child<engine::Node>(*card.node, kChallenge)->setVisible(!sweep);
  child<engine::Node>(*card.node, kHangText)->setVisible(current);
  auto glow = child<engine::Node>(*card.node, kShine);
  glow->setVisible(shine);
  // A reused card may still be turning from an earlier fill, and without the stop a second
  // rotation would run on top of it.
  glow->stopAllActions();
  if (shine) glow->runAction(engine::repeatForever(engine::rotateBy(3, 180)));
}

void CopyView::createItem(const CopyListRecord& model, std::optional<int> rate) {
  header_->setLabelString(c(1, "已经开启") + c(2, std::to_string(model.open_num) + "个") +
                          c(1, "挂机地图，") + c(3, std::to_string(model.lock_num) + "个") +
                          c(1, "未开启，") + c(1, "BOSS扫荡") + c(5, "VIP1") + c(5, "开放"));
  showTimes(model.fight_num);
  const int lastMap = model.map_info.empty() ? 0 : model.map_info.back().id;
  // True when the newest opened map is one of kRebirthFirstMaps. At least two maps are needed,
  // which also keeps the slot count below from dropping under zero.
  rebirthNext_ = model.map_info.size() > 1 &&
                 std::find(std::begin(kRebirthFirstMaps), std::end(kRebirthFirstMaps), lastMap) !=
                     std::end(kRebirthFirstMaps);
  // One slot per opened map, plus one for the closing card while maps are locked. With
  // rebirthNext_ the newest map loses its slot: 5 opened maps with more locked give 6 slots
  // normally, but 5 when rebirthNext_ holds, and the closing card then stands in place of the
  // fifth map.
  std::size_t slots = model.map_info.size();
  if (model.lock_num > 0) ++slots;
  if (rebirthNext_) --slots;
  // Never shorter than kListHeight: 6 slots need 990, while 4 need only 660 and get 830.
  const float height = std::max(kListHeight, kSlotHeight * static_cast<float>(slots));
  auto list = child<engine::ScrollView>(kList);
  list->setInnerContainerSize({600, height + 15});
  const RoleVo* role = roleInPlay(ctx());
  const bool vip = role != nullptr && role->vip_level >= 1;
  // Built once and reused. clear leaves this card alone, so its button is wired a single time.
  if (!next_) {
    next_ = loadPart(kNextLayout);
    list->addContentChild(next_);
    uiToolsOf(ctx()).initButtonEvent(*child<engine::Widget>(*next_, kTurn),
                                     [this](engine::Widget&, engine::TouchEventType) {
                                       // rebirthNext_ is read at the tap, so the button acts on
                                       // the latest list.
                                       if (rebirthNext_) TurnLifeController::getInstance(ctx()).onEnter();
                                     });
  }
  // Hidden first, because the loop shows it again only if maps are still locked.
  next_->setVisible(false);
  std::size_t used = 0;
  for (std::size_t i = 0; i < slots; ++i) {
    // Slot 0 lies at the top: with a height of 990 it gets y 825, and slot 5 gets y 0.
    const float y = height - kSlotHeight * static_cast<float>(i + 1);
    if (i + 1 == slots && model.lock_num > 0) {
      next_->setVisible(true);
      next_->setPosition(10, y + 20);
      child<engine::Label>(*next_, kNextText)
          ->setString(std::string(
              textsOf(ctx()).text("copy_lang", rebirthNext_ ? "content15" : "content14").value_or("")));
      child<engine::Node>(*next_, kTurn)->setVisible(rebirthNext_);
      continue;
    }
    if (i >= model.map_info.size()) break;
    const int mapId = model.map_info[i].id;
    // A VIP may sweep any opened map but the newest, which can only be challenged.
    const bool sweep = vip && mapId != lastMap;
    // With locked maps and no rebirth pending, the slot before the closing card is the newest
    // opened map: 5 maps make 6 slots, and i = 4 meets i + 2 == 6. A missing rate counts as 0 and
    // never shines.
    const bool shine = i + 2 == slots && !sweep && rate.value_or(0) >= 95;
    CopyItem& card = cardAt(used++);
    card.times = model.fight_num;
    fillCard(card, mapId, sweep, shine, mapId == model.current_map);
    card.node->setPosition(5, y);
  }
  // Cards beyond this list's need stay in the pool but must not show their old maps.
  for (std::size_t i = used; i < cards_.size(); ++i) cards_[i].node->setVisible(false);
  // The newest maps are at the lower end, so the list opens there.
  list->jumpToBottom();
}

void CopyView::tapCard(const CopyItem& card) {
  auto& copy = CopyController::getInstance(ctx());
  // Tapping the map the hang-up is already in challenges its boss, and the list closes without
  // waiting for the answer. Tapping another map asks to move there, and the list stays open until
  // response12002 accepts.
  if (card.current) {
    copy.challenge(card.mapId);
    copy.onExit();
    return;
  }
  copy.request12002(card.mapId, 0);
}

void CopyView::clear() {
  // The nodes must leave the scroll list before the cards are forgotten; otherwise the list would
  // go on showing them.
  for (CopyItem& card : cards_) card.node->removeFromParent();
  cards_.clear();
}

std::vector<const CopyItem*> CopyView::shownCards() const {
  std::vector<const CopyItem*> shown;
  for (const CopyItem& card : cards_) {
    // The pointers lead into cards_ itself, so they hold only until cards are added or cleared.
    if (card.node->isVisible()) shown.push_back(&card);
  }
  return shown;
}

bool CopyView::nextCardShown() const { return next_ && next_->isVisible(); }

std::string CopyView::nextCardText() const {
  // Gives an empty string until the first list has built the closing card; after that it gives the
  // text even while the card is hidden.
  return next_ ? child<engine::Label>(*next_, kNextText)->text() : std::string();
}

std::string CopyView::headerText() const { return header_->labelString(); }

}  // namespace client
