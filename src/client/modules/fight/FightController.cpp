/*
 * Runs the hang-up fight as a loop of polls and answers. request20001 sends a poll and starts a
 * watchdog; response20001 stops the watchdog and passes the report to the fight screen as a
 * countdown or a fight. pollOutstanding_ ties the two together, so an answer that comes after
 * onExit is thrown away. Summaries travel apart from the loop: response20002 stores one in
 * fastReport, and playReport shows and clears it. stop_fight decides both whether a summary may
 * open at once and whether onEnter shows the screen afresh or only restarts its countdown.
 */
#include "client/modules/fight/FightController.h"

#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ChannelService.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/fight/FightResult.h"
#include "client/modules/fight/FightSameSceneView.h"
#include "client/modules/fight/FightUtils.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/setting/FightSettings.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "engine/actions/Composites.h"
#include "platform/net/MessageAdapter.h"

namespace client {
namespace {

// The longest wait that still becomes a countdown: a report with wait 15 counts down, one with 16
// brings up the time-out alert.
constexpr int kLongestWait = 15;

}  // namespace

// The message number has to be given with each of these handlers because records are shared:
// 12111, 12113, 12114 and 12115 all arrive as a PkResultRecord, so the type alone could not pick
// the handler.
FightController::FightController(ClientContext& ctx) : Controller(ctx) {
  on<12110>(&FightController::response12110);
  on<12111>(&FightController::response12111);
  on<12112>(&FightController::response12112);
  on<12113>(&FightController::response12113);
  on<12114>(&FightController::response12114);
  on<12115>(&FightController::response12115);
  on<12103>(&FightController::response12103);
  on<12104>(&FightController::response12104);
  on<20001>(&FightController::response20001);
  on(&FightController::response20002);
  timerNode = &createTimerNode();
}

FightController::~FightController() = default;

void FightController::onEnter(const std::optional<std::string>& name, std::optional<int> kind) {
  // A summary that came while the loop was stopped has been waiting in fastReport; it is shown
  // before the screen itself is handled.
  if (fastReport) playReport();
  if (!view_) {
    view_ = std::make_unique<FightView>(ctx());
    stop_fight = true;
    return;
  }
  // After onExit stop_fight is false, so the first opening that follows only restarts the
  // countdown and ignores name and kind. The flag is set again below, so the opening after that
  // uses them.
  if (stop_fight)
    view_->onEnter(name, kind);
  else
    view_->readyToFight();
  stop_fight = true;
  // The fight screen takes the main screen's place on the open-view record, so the next tab closes it.
  ModulesManager& modules = modulesOf(ctx());
  if (MainUIController* main = MainUIController::Instance(ctx()); main && main->view())
    modules.removeOpenView(main->view());
  modules.addOpenList(view_.get());
}

// The screens are closed but kept, so a later onEnter reuses them. Clearing pollOutstanding_ makes
// response20001 skip an answer still on its way, and stopping the watchdog keeps it from polling
// again or closing the connection after the loop has ended.
void FightController::onExit() {
  boss_cache.clear();
  stop_fight = false;
  pollOutstanding_ = false;
  times = 1;
  timerNode->stopActionByTag(kWatchdogTag);
  if (view_) {
    view_->onExit();
    view_->clearLabel();
  }
  if (resultView_) resultView_->onExit();
}

// Stored first in either case: playReport reads fastReport, and if the loop is stopped the record
// stays there for onEnter. A second summary arriving before that replaces the first.
void FightController::response20002(const FightResultRecord& summary) {
  fastReport = summary;
  if (view_ && stop_fight) playReport();
}

// The first call only makes the result window; later calls reopen it and ask again for the role
// data and for bag lists 1 and 2. fastReport is cleared at the end, so one summary is shown once.
void FightController::playReport() {
  if (!fastReport) return;
  if (!resultView_) {
    resultView_ = std::make_unique<FightResult>(ctx());
  } else {
    resultView_->onEnter();
    RoleController::getInstance(ctx()).request13001();
    auto& bag = BagController::getInstance(ctx());
    bag.request15001(1);
    bag.request15001(2);
  }
  resultView_->initReport(*fastReport);
  fastReport.reset();
}

void FightController::onLogout() {
  rate.reset();
  onExit();
  // The players met and a pending plunder belong to the role that logged out.
  pkVo.reset();
  isSameSceneFight = false;
  // A revenge still waiting for its answer must not run its callback for the next role.
  endCallback = nullptr;
  if (sameSceneView_) sameSceneView_->onExit();
}

void FightController::readyToFight() {
  if (view_) view_->readyToFight();
}

void FightController::setCopyById(int mapId) {
  if (view_) view_->setCopyById(mapId);
}

// times is not reset here because the watchdog resends through this same method; response20001 and
// onExit reset it. Setting pollOutstanding_ is what allows the next answer to be taken.
void FightController::request20001() {
  send<20001>(FightAskRecord{});
  pollOutstanding_ = true;
  // One watchdog at a time: a poll sent while one waits restarts it.
  timerNode->stopActionByTag(kWatchdogTag);
  engine::ActionPtr watchdog =
      engine::sequenceOf(engine::delayTime(kReportWatchdogSeconds), engine::callFunc([this] {
                           // times starts at 1. The first expiry makes it 2 and polls again; the
                           // second makes it 3, which is over the limit, so it goes back to 1 and
                           // the socket is closed, 14 seconds after the first poll.
                           ++times;
                           if (times > 2) {
                             times = 1;
                             gameNetOf(ctx()).DisconnectSocket();
                             return;
                           }
                           request20001();
                         }));
  watchdog->setTag(kWatchdogTag);
  timerNode->runAction(std::move(watchdog));
}

// The record has no fields, so the report is read straight from the adapter's current message. The
// poll is marked as answered before the body is read, so a refused report also ends the watchdog.
void FightController::response20001(const FightAskRecord&) {
  platform::MessageAdapter& adapter = gameNetOf(ctx()).adapter();
  if (!pollOutstanding_) {
    // A late duplicate: the fight it carries was asked for once and is being played already.
    adapter.skipCurrent();
    return;
  }
  pollOutstanding_ = false;
  times = 1;
  timerNode->stopActionByTag(kWatchdogTag);
  platform::MessageReader* reader = adapter.current();
  if (reader == nullptr) return;
  std::optional<FightReport> report = FightUtils::analysisReport(*reader);
  if (!report) {
    // Refused (the reader said why): poll again after the preparation countdown.
    if (view_) view_->readyToFight();
    return;
  }
  rate = report->rate;
  // onEnter makes the screen when there is none, so view_ can be used without a check from here
  // on.
  if (!view_) onEnter();
  if (report->wait > kLongestWait) {
    AlertRequest timeout;
    timeout.text = "战斗超时，请重新登录";
    // Captures the context and not the controller, so the button does not depend on this object.
    timeout.onConfirm = [&ctx = ctx()] { channelOf(ctx).logout(); };
    alertsOf(ctx()).showAlert(std::move(timeout));
    return;
  }
  if (report->wait > 0) {
    view_->readyToFight(report->wait);
    return;
  }
  view_->doFight(*report);
}

void FightController::request12103() { send<12103>(FightAskRecord{}); }

void FightController::response12103(const QuickFightPriceRecord& price) {
  auto text = [&](const char* key) {
    return std::string(textsOf(ctx()).text("fight_lang", key).value_or(""));
  };
  std::string prompt =
      ColorUtils::formatRichText(1, "是否消耗") + ColorUtils::formatRichText(2, std::to_string(price.price)) +
      ColorUtils::formatRichText(1, "钻石，进行快速战斗2小时吗？") +
      ColorUtils::formatRichText(4, fillText(text("content42"), int{price.vipLevel}, int{price.left}), 20);
  // rate comes from the last report that was read. It is empty before the first one and after
  // logout, and then this part of the prompt is left out.
  if (rate) prompt += fillText(text("content80"), *rate);
  prompt += ColorUtils::formatRichText(4, "）", 20);
  AlertOptions options;
  options.content = prompt;
  options.type = 2;
  options.title = text("content44");
  // Nothing is bought by opening the prompt: 12104 is sent only from this button.
  options.confirm = [this] { request12104(); };
  alertOf(ctx()).showAlert(std::move(options));
}

void FightController::request12104() { send<12104>(FightAskRecord{}); }

// Results 1 and 2 are dealt with first. Any other value is treated as no fights left at this VIP
// level, and the dialog compares the present allowance with the next level's and offers the
// recharge screen.
void FightController::response12104(const QuickFightRecord& answer) {
  const int result = answer.result;
  if (result == 1) return;  // the summary push follows
  if (result == 2) {
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).result("bag_lang", "result", 4)));
    return;
  }
  auto text = [&](const char* key) {
    return std::string(textsOf(ctx()).text("fight_lang", key).value_or(""));
  };
  auto c = [](int palette, const std::string& s) { return ColorUtils::formatRichText(palette, s); };
  const std::string body = c(1, "您当前") + c(12, "VIP" + std::to_string(answer.vipLevel)) +
                           c(1, "，可进行快速战斗次数") + c(2, std::to_string(answer.allowed)) + c(1, "次") +
                           ColorUtils::formatRichText(6, text("content47"), 20) + c(1, "下一级") +
                           c(12, "VIP" + std::to_string(answer.nextVipLevel)) + c(1, "，可进行快速战斗次数") +
                           c(2, std::to_string(answer.nextAllowed)) + c(1, "次");
  AlertOptions options;
  options.content = body;
  options.type = 2;
  options.title = text("content48");
  options.cancelTitle = "取消";
  options.confirmTitle = "充值";
  options.confirm = [this] { RechargeController::getInstance(ctx()).onEnter(); };
  alertOf(ctx()).showAlert(std::move(options));
}

void FightController::openSettings() {
  if (!settings_)
    settings_ = std::make_unique<FightSettings>(ctx());
  else
    settings_->onEnter();
}

void FightController::openChat(std::optional<int> tab) {
  onEnter();
  ChatController::getInstance(ctx()).onEnter(tab);
}

}  // namespace client
