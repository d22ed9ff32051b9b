/*
 * Shows a rebate record and lets the player open a packet that shakes until it is tapped. Showing
 * the panel requests the record and setInfo draws it; a tap on an openable packet sends the
 * opening request, and opened shows the result and asks for the record again after a delay, which
 * leads back to setInfo. Countdown, shaking and refresh are tagged actions on the root node, so
 * each can be replaced or stopped alone. getBack_ is false while an opening awaits its answer.
 */
#include "client/modules/activity/RedPacketRebatePanel.h"

#include "client/language/TextFormat.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/activity/PanelTools.h"
#include "client/utils/RichLabel.h"
#include "engine/actions/Composites.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr int kSignNotYet = 0, kSignOpenable = 1, kSignAllTaken = 2;

}  // namespace

RedPacketRebatePanel::RedPacketRebatePanel(ClientContext& ctx) : ActivityPanel(ctx, kChildren) {
  build(kLayout);
  bg_ = child<engine::ImageView>(kBg);
  packet_ = child<engine::Node>(kPacket);
  // The rest point has to be read before the first shake; later the packet may be away from it.
  packetRest_ = packet_->position();
  need_ = RichLabel::create(widgetContext(), RichLabelOptions{std::nullopt, 26, {255, 255, 0}, {420, 0}});
  // Until the first record arrives the text shows a need of 0.
  need_->setLabelString(fillText(activityText(ctx, "act14_text1"), 0));
  child<engine::Node>(kNeedHolder)->addChild(need_);
  onTap(kButton1, [this] { onExit(); });
  onTap(kButton2, [this] { openHelpPage(this->ctx(), kHelpPage); });
  onTap(kButton3, [this] { openTopUp(this->ctx()); });
  onTap(kPacket, [this] { tapPacket(); });
  EventSystem& events = controller().actDispatcher;
  bindings_ +=
      events.bind(ActivityEventType::ACTIVITY_14, [this](const RebateRecord& record) { setInfo(record); });
  bindings_ += events.bind(ActivityEventType::ACTIVITY_14_Eff, [this] { opened(); });
  onEnter();
}

RedPacketRebatePanel::~RedPacketRebatePanel() = default;

engine::Label& RedPacketRebatePanel::label(const ChildRef& ref) const { return *child<engine::Label>(ref); }

void RedPacketRebatePanel::onShown() { controller().request30120(); }

void RedPacketRebatePanel::startShaking() {
  // The first shake comes at once, as the timer below waits a full interval. That timer runs on
  // the root node because shakeOnce stops every action on the packet itself.
  shakeOnce(*packet_, packetRest_);
  root()->stopActionByTag(kShakeTag);
  auto timer = engine::repeatForever(engine::sequenceOf(
      engine::delayTime(kShakeSeconds), engine::callFunc([this] { shakeOnce(*packet_, packetRest_); })));
  timer->setTag(kShakeTag);
  root()->runAction(std::move(timer));
}

void RedPacketRebatePanel::setInfo(const RebateRecord& record) {
  info_ = record;
  root()->stopActionByTag(kCountdownTag);
  startShaking();
  child<engine::Node>(kAllTaken)->setVisible(record.act_sign == kSignAllTaken);
  packet_->setVisible(record.act_sign != kSignAllTaken);
  bg_->loadTexture("activity/res/act_13/bg.jpg");
  label(kGolds).setString(fillText(activityText(ctx(), "act14_text2"), record.golds));
  // The number is shown as it stands with a percent sign, so 15 becomes "15%".
  label(kShare).setString(fillText(activityText(ctx(), "act14_text3"), std::to_string(record.num) + "%"));
  bool openable = record.act_sign == kSignOpenable;
  label(kOpenable).setVisible(openable);
  if (openable) label(kOpenable).setString(activityText(ctx(), "act14_text4"));
  // The needed amount shows whenever the packet can't be opened, which includes the state where
  // all is taken.
  need_->setVisible(!openable);
  if (!openable) need_->setLabelString(fillText(activityText(ctx(), "act14_text1"), record.need_golds));
  runDayCountdown(*root(), kCountdownTag, child<engine::Label>(kTime), record.act_time);
}

void RedPacketRebatePanel::tapPacket() {
  // Taps are ignored before the first record and while an opening is unanswered, so one opening
  // sends one request.
  if (!getBack_ || !info_) return;
  if (info_->act_sign == kSignNotYet) return showFloating(ctx(), activityText(ctx(), "act14_tips2"));
  if (info_->act_sign == kSignAllTaken) return showFloating(ctx(), activityText(ctx(), "act14_tips3"));
  controller().request30121();
  // Only the repeating timer stops here; a shake already begun runs on to its rest point.
  root()->stopActionByTag(kShakeTag);
  getBack_ = false;
}

// A refused opening lets the packet take taps again (the refusal has shown its text).
void RedPacketRebatePanel::refused() { getBack_ = true; }

void RedPacketRebatePanel::opened() {
  getBack_ = true;
  packet_->setVisible(false);
  // This background and the hidden packet last until the refreshed record arrives, when setInfo
  // restores the usual picture and decides again whether the packet shows.
  bg_->loadTexture("activity/res/act_13/bg1.jpg");
  // A refresh still waiting from an earlier opening is replaced, so only the newest one asks for
  // the record.
  root()->stopActionByTag(kRefreshTag);
  auto refresh = engine::sequenceOf(engine::delayTime(kRefreshDelay),
                                    engine::callFunc([this] { controller().request30120(); }));
  refresh->setTag(kRefreshTag);
  root()->runAction(std::move(refresh));
}

void RedPacketRebatePanel::onClosed() {
  root()->stopActionByTag(kCountdownTag);
  root()->stopActionByTag(kShakeTag);
  root()->stopActionByTag(kRefreshTag);
  // Stopping the timer doesn't stop a shake in progress, so the packet's own actions are ended too
  // and it is put back at rest; otherwise it could stay off its place.
  packet_->stopAllActions();
  packet_->setPosition(packetRest_);
  bg_->loadTexture("");
}

}  // namespace client
