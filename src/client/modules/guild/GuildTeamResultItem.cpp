/*
 * Draws one pairing by first bringing the row back to a neutral state and then choosing one of
 * three pictures from the two signs: fighting, waiting or decided. setItemInfo stores the pairing
 * that report and openSquads read later, so both do nothing until one has been set. Name taps and
 * the report button are checked against the scroll view, which is held by reference and must
 * outlive the row.
 */
#include "client/modules/guild/GuildTeamResultItem.h"

#include "client/ContextPlatform.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildTeamText.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

constexpr const char* kWin = "teambattle/res/win.png";
constexpr const char* kLose = "teambattle/res/lose.png";
constexpr float kMarkScale = 0.8f;
// Durations of the name moves: kSettle for a waiting or decided row, kCloseIn for the approach
// before a fight, kSwing for each half of a clash.
constexpr double kSettle = 0.15, kCloseIn = 0.25, kSwing = 0.15;

}  // namespace

GuildTeamResultTitle::GuildTeamResultTitle(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  loadLayout(kLayout);
}

void GuildTeamResultTitle::setItemInfo(int stage) {
  child<engine::Label>(kText)->setString(stageName(ctx(), stage));
}

std::string GuildTeamResultTitle::text() const { return child<engine::Label>(kText)->text(); }

// The type and stage are only kept here; they go into the requests sent by report and openSquads.
GuildTeamResultItem::GuildTeamResultItem(ClientContext& ctx, engine::ScrollView& list, int type, int stage,
                                         std::function<void()> onReport)
    : ScreenBase(ctx, kChildren), list_(list), type_(type), stage_(stage), onReport_(std::move(onReport)) {
  loadLayout(kLayout);
  for (int side = 1; side <= 2; ++side) {
    auto area = child<engine::Widget>(side == 1 ? kArea1 : kArea2);
    // The touch must pass on to the list, or a drag that starts on a name could not scroll it.
    area->setSwallowTouches(false);
    onQuickTap(ctx, *area, list_, kGuildRowTap, [this, side] { openSquads(side); });
  }
  auto button = child<engine::Button>(kReport);
  uiToolsOf(ctx).initButtonEvent(*button, [this](engine::Widget& widget, engine::TouchEventType) {
    // The list can scroll the row partly out of view, so a press counts only while the button is
    // inside the visible part.
    if (UITools::isInScroll(list_, widget)) report();
  });
}

void GuildTeamResultItem::setItemInfo(const std::optional<GuildTeamFightVo>& pairing) {
  // Rows can be refilled while animated. The clash loop on the root and the moves on the names
  // must end first, or they would go on shifting the names of the new pairing.
  root()->stopAllActions();
  for (const ChildRef* ref : {&kName1, &kName2}) child<engine::Node>(*ref)->stopAllActions();
  root()->removeChildByTag(kEffectTag);
  pairing_ = pairing;
  // An empty pairing ends here with pairing_ cleared, which turns report and openSquads into
  // no-ops.
  if (!pairing_) return;
  auto name1 = child<engine::Label>(kName1);
  auto name2 = child<engine::Label>(kName2);
  name1->setString(pairing_->guild_name1);
  name2->setString(pairing_->guild_name2);
  // Undoes the win and lose colours that showResult may have left on the names.
  name1->setTextColor(ColorUtils::engineColor(1));
  name2->setTextColor(ColorUtils::engineColor(1));
  child<engine::Node>(kReport)->setVisible(true);
  child<engine::Node>(kWait)->setVisible(false);
  // One fighting side is enough, and this test comes before the one for 0: a pairing with one side
  // fighting and the other at 0 shows the fight.
  if (pairing_->sign1 == GuildTeamFightVo::kFighting || pairing_->sign2 == GuildTeamFightVo::kFighting)
    return showFighting();
  // A 0 on either side keeps the row waiting, so showResult sees only two nonzero signs.
  if (pairing_->sign1 == 0 || pairing_->sign2 == 0) return showWaiting();
  showResult();
}

void GuildTeamResultItem::showFighting() {
  child<engine::Button>(kReport)->setTitleText(guildWarText(ctx(), 4));
  for (const ChildRef* ref : {&kMark1, &kMark2, &kVersus}) child<engine::Node>(*ref)->setVisible(false);
  auto name1 = child<engine::Node>(kName1);
  auto name2 = child<engine::Node>(kName2);
  // The target is absolute in x, so a name stopped in the middle of a swing still ends at its
  // proper place.
  name1->runAction(engine::moveTo(kCloseIn, {kInnerX1, name1->position().y}));
  name2->runAction(engine::moveTo(kCloseIn, {kInnerX2, name2->position().y}));
  ClientContext& c = ctx();
  // The loop holds the names weakly, so it does not keep them alive and skips its beat once either
  // is gone.
  std::weak_ptr<engine::Node> left = name1, right = name2;
  // The delay of 1 outlasts the approach of 0.25, so the names are in place before the first
  // clash; a clash takes 0.15 + 0.15 = 0.3 and is over before the next.
  root()->runAction(engine::repeatForever(engine::sequenceOf(
      engine::delayTime(1), engine::callFunc([&c, left, right] {
        auto l = left.lock();
        auto r = right.lock();
        if (!l || !r) return;
        const float d = static_cast<float>(randomIntOf(c, 20, 90));
        // Each swing goes out and back by the same d, so the names do not drift. With d = 50 the
        // left one goes 108, 58, 108 and the right one 376, 426, 376.
        l->runAction(engine::sequenceOf(engine::moveBy(kSwing, {-d, 0}), engine::moveBy(kSwing, {d, 0})));
        r->runAction(engine::sequenceOf(engine::moveBy(kSwing, {d, 0}), engine::moveBy(kSwing, {-d, 0})));
      }))));
  auto effect = uiToolsOf(c).createAnimate("fighting_eff", "fighting_eff_", 1, 12, {}, 0.06, true);
  // The tag is how setItemInfo finds the effect to remove it at the next fill.
  effect->setTag(kEffectTag);
  effect->setPosition(root()->contentSize().width / 2, root()->contentSize().height / 2);
  root()->addChild(effect);
}

// Hides the report button along with the marks; setItemInfo shows the button again at the next
// fill.
void GuildTeamResultItem::showWaiting() {
  auto name1 = child<engine::Node>(kName1);
  auto name2 = child<engine::Node>(kName2);
  name1->runAction(engine::moveTo(kSettle, {kInnerX1, name1->position().y}));
  name2->runAction(engine::moveTo(kSettle, {kInnerX2, name2->position().y}));
  for (const ChildRef* ref : {&kReport, &kMark1, &kMark2}) child<engine::Node>(*ref)->setVisible(false);
  child<engine::Node>(kWait)->setVisible(true);
}

// Needs a stored pairing, which setItemInfo has checked before calling.
void GuildTeamResultItem::showResult() {
  child<engine::Button>(kReport)->setTitleText(guildWarText(ctx(), 5));
  const int signs[2] = {pairing_->sign1, pairing_->sign2};
  const ChildRef* names[2] = {&kName1, &kName2};
  const ChildRef* marks[2] = {&kMark1, &kMark2};
  const float outer[2] = {kOuterX1, kOuterX2};
  for (int i = 0; i < 2; ++i) {
    // Each side is judged by its own sign, and only 1 counts as won. Signs 1 and 2 give the left
    // name colour 2 and the win mark, the right name colour 6 and the lose mark.
    const bool won = signs[i] == 1;
    auto name = child<engine::Label>(*names[i]);
    name->setTextColor(ColorUtils::engineColor(won ? 2 : 6));
    name->runAction(engine::moveTo(kSettle, {outer[i], name->position().y}));
    auto mark = child<engine::Sprite>(*marks[i]);
    mark->setTexture(won ? kWin : kLose);
    mark->setScale(kMarkScale);
    mark->setVisible(true);
  }
  child<engine::Node>(kVersus)->setVisible(true);
}

void GuildTeamResultItem::report() {
  if (!pairing_) return;
  // A guild id of 0 on either side leaves nothing to report: the player gets a message, and
  // onReport_ does not run.
  if (pairing_->guild_id1 == 0 || pairing_->guild_id2 == 0)
    return messageOf(ctx()).showMsg(guildWarText(ctx(), 8));
  GuildController::getInstance(ctx()).openGuildTeamFighting(type_, *pairing_);
  if (onReport_) onReport_();
}

void GuildTeamResultItem::openSquads(int side) {
  if (!pairing_) return;
  const GuildTeamFightVo& p = *pairing_;
  // The ids all come from the tapped side, while type and stage are narrowed to 8 bits and must
  // fit that range. The stage is read at the tap, so a later setStage counts.
  GuildTeamOtherRequest key{static_cast<std::int8_t>(type_), static_cast<std::int8_t>(stage_),
                            side == 1 ? p.guild_id1 : p.guild_id2, side == 1 ? p.server_id1 : p.server_id2,
                            side == 1 ? p.plat_id1 : p.plat_id2};
  GuildController::getInstance(ctx()).openGuildTeamOtherList(key);
}

}  // namespace client
