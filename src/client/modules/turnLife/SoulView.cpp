/*
 * Shows the soul ring and its cooldown. The constructor asks for the state; `setSoul` then
 * rewrites the nodes, moves the marker to the next node, fills the before and after texts and
 * restarts the countdown. `remainTime_` links the two halves: the countdown lowers it, and
 * `activity` reads it to choose between advancing a node and offering to clear the cooldown for a
 * price.
 */
#include "client/modules/turnLife/SoulView.h"

#include <array>

#include "client/common/Alert.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/turnLife/TurnLifeController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/DownTime.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr float kRoleScale = 0.6f;
constexpr int kWhite = 1, kGreen = 2, kRed = 6;
constexpr int kClearSize = 24;
constexpr int kLevelFactor = 20;
const ChildRef* const kSprs[] = {&SoulView::kSpr1, &SoulView::kSpr2, &SoulView::kSpr3,
                                 &SoulView::kSpr4, &SoulView::kSpr5, &SoulView::kSpr6,
                                 &SoulView::kSpr7, &SoulView::kSpr8, &SoulView::kSpr9};

// The first non-zero value of `row` with its name; nothing for an all-zero row.
std::optional<std::pair<std::string, int>> propertyOf(const PropertyRow& row) {
  // The index names the property too, so the order of `getPropertyMap` has to match that of the
  // row's values.
  for (std::size_t k = 0; k < row.size(); ++k)
    if (row[k] != 0) return std::make_pair(TurnLifeController::getPropertyMap()[k], row[k]);
  return std::nullopt;
}
}  // namespace

SoulView::SoulView(ClientContext& ctx) : TurnLifePage(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  const RoleVo* roles = roleInPlay(ctx);
  const int job = roles ? roles->job : 1;
  auto occupation = child<engine::Sprite>(kOccupation);
  occupation->setTexture("role/role" + std::to_string(job) + ".png");
  occupation->setScale(kRoleScale);
  // Each slot gets its own copy of the node layout, so the effect and level labels are looked up
  // inside a node and not in the page.
  for (std::size_t k = 0; k < nodes_.size(); ++k) {
    nodes_[k] = loadPart(kNodeLayout);
    child<engine::Node>(*kSprs[k])->addChild(nodes_[k]);
  }
  const ChildRef* labels[] = {&kProperty1, &kProperty2, &kProperty3, &kProperty4, &kProperty5,
                              &kProperty6, &kProperty7, &kProperty8, &kProperty9};
  std::array<std::shared_ptr<engine::Label>, 9> found;
  for (std::size_t k = 0; k < found.size(); ++k) found[k] = child<engine::Label>(*labels[k]);
  panel_ = std::make_unique<AddPropertyPanel>(child<engine::Node>(kAddProperty), found);
  uiToolsOf(ctx).initButtonEvent(
      *child<engine::Button>(kAddButton), [this](engine::Widget&, engine::TouchEventType) {
        panel_->press([this] { TurnLifeController::getInstance(this->ctx()).request55104(); });
      });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kActivity),
                                 [this](engine::Widget&, engine::TouchEventType) { activity(); });
  TurnLifeController::getInstance(ctx).request55101();
}

// Nodes are numbered from 1; the number is not checked, so callers must stay within 1 to `kNodes`.
engine::Node& SoulView::ringNode(int k) const { return *nodes_[static_cast<std::size_t>(k - 1)]; }

void SoulView::setSoul(const SoulStateRecord& state) {
  shown_ = state;
  // The node after the last one reached, wrapping round the ring: id 0 gives node 1, and an id
  // equal to `kNodes` gives node 1 again.
  const int next = state.id % kNodes + 1;
  for (int k = 1; k <= kNodes; ++k) {
    engine::Node& node = ringNode(k);
    auto effect = child<engine::Label>(node, kNodeEffect);
    auto level = child<engine::Label>(node, kNodeLv);
    // The marker is found by name, so the one placed by an earlier state goes before the new one
    // is added below.
    node.removeChildByName("marker");
    // A state may bring fewer rows than there are nodes; the rest are blanked so that no older
    // text stays.
    if (k > static_cast<int>(state.soulInfo.size())) {
      effect->setString("");
      level->setString("");
      continue;
    }
    const SoulNodeRow& row = state.soulInfo[static_cast<std::size_t>(k - 1)];
    std::optional<std::pair<std::string, int>> property = propertyOf(row.property);
    effect->setString(property ? property->first : "");
    // A node not yet reached in this round still has its old level. With state id 12, row 12 shows
    // `level` and row 13 shows `oldLevel`.
    level->setString("Lv. " + std::to_string(row.id > state.id ? row.oldLevel : row.level));
  }
  auto marker = uiToolsOf(ctx()).createAnimate("soul_lighted", "soul_lighted", 1, 6, {}, 0.15, true);
  marker->setName("marker");
  ringNode(next).addChild(marker);
  marked_ = next;
  // Without a row for the next node these labels keep their former text.
  if (next <= static_cast<int>(state.soulInfo.size())) {
    const SoulNodeRow& row = state.soulInfo[static_cast<std::size_t>(next - 1)];
    std::optional<std::pair<std::string, int>> after = propertyOf(row.property);
    std::optional<std::pair<std::string, int>> before = propertyOf(row.oldProperty);
    // The name comes from the new property and serves both texts, since the old row may be all
    // zero; a missing value shows as +0.
    const std::string name = after ? after->first : "";
    child<engine::Label>(kNextLv)->setString("→ Lv." + std::to_string(row.level));
    child<engine::Label>(kNextLvBefore)->setString("Lv." + std::to_string(row.oldLevel));
    child<engine::Label>(kNextEffect)
        ->setString("→ " + name + " +" + std::to_string(after ? after->second : 0));
    child<engine::Label>(kNextEffectBefore)
        ->setString(name + " +" + std::to_string(before ? before->second : 0));
    // The level the next node asks for is twenty times its own: node level 3 shows 60.
    child<engine::Label>(kNextLevel)->setString(std::to_string(row.level * kLevelFactor));
    const int held = BagUtils::getBagGoodsNumByTypeId(ctx(), TurnLifeController::kSoulItem);
    auto soul = child<engine::Label>(kNextSoul);
    soul->setString(std::to_string(row.soulConsume) + "/" + std::to_string(held));
    // Red only when the count held is short; exactly enough stays white.
    soul->setTextColor(ColorUtils::engineColor(held < row.soulConsume ? kRed : kWhite));
  }
  // An earlier timer has to end first, or two would count `remainTime_` down at double speed.
  stopCountdown();
  // A negative time counts as no cooldown.
  remainTime_ = std::max(0, state.remainTime);
  auto cd = child<engine::Label>(kCdTime);
  if (remainTime_ == 0) {
    cd->setString("");
    return;
  }
  // The first tick runs at once: the time left shows, then falls by a second each second.
  auto tick = [this] {
    auto label = child<engine::Label>(kCdTime);
    // With 2 seconds left, the label shows 2 at once and 1 a second later; the tick after that
    // ends the timer and clears the text.
    if (remainTime_ <= 0) {
      stopCountdown();
      label->setString("");
      return;
    }
    label->setString("冷却CD " + formatDownTime(remainTime_));
    --remainTime_;
  };
  tick();
  // Stored after the first tick, which cannot reach `stopCountdown` because the time left is above
  // zero here.
  countdown_ = cd->schedule([tick](double) { tick(); }, 1);
}

// May be called with no timer running; the reset keeps an ended timer from being unscheduled
// twice.
void SoulView::stopCountdown() {
  if (countdown_) child<engine::Label>(kCdTime)->unschedule(*countdown_);
  countdown_.reset();
}

void SoulView::activity() {
  if (!shown_) return;
  TurnLifeController& turnLife = TurnLifeController::getInstance(ctx());
  // With no cooldown left the press asks for the id after the present one, and no question is
  // shown.
  if (remainTime_ <= 0) return turnLife.request55102(shown_->id + 1);
  AlertOptions ask;
  ask.type = 2;
  ask.title = "清除CD";
  ask.content = std::vector<std::string>{
      "\n     " + ColorUtils::formatRichText(kWhite, "是否消耗", kClearSize) +
      ColorUtils::formatRichText(kGreen, std::to_string(shown_->moneyConsume) + "钻石", kClearSize) +
      ColorUtils::formatRichText(kWhite, "清除一次冷却CD?", kClearSize)};
  // The confirm captures the context and not the page, so it does not depend on this view still
  // existing when the player answers.
  ClientContext& c = ctx();
  ask.confirm = [&c] { TurnLifeController::getInstance(c).request55103(); };
  alertOf(ctx()).showAlert(std::move(ask));
}

std::string SoulView::cdText() const { return child<engine::Label>(kCdTime)->text(); }
std::string SoulView::nodeLevel(int node) const {
  return child<engine::Label>(ringNode(node), kNodeLv)->text();
}

}  // namespace client
