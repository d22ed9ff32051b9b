/*
 * Runs the login as a chain of requests and answers: an account login goes out, its head decides
 * between creating a role, asking for the role list, re-entering the current role or trying again,
 * and a good enter-game answer leaves the login screens. Successful sends are noted in
 * awaitingHeads_ or awaitingRoad_, which the answer handlers consult before acting, so that stray
 * answers can be dropped. check_times counts failures of both heads and enter-game answers. Dialog
 * and timer callbacks can outlive the controller, so they test a watch on life_ before touching
 * it.
 */
#include "client/modules/login/LoginController.h"

#include <algorithm>
#include <cmath>

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/core/GameContrl.h"
#include "client/core/event/CoreEventType.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/state/ClientState.h"
#include "client/modules/login/LoginEventType.h"
#include "client/modules/login/LoginRecords.h"
#include "client/modules/login/LoginRspJson.h"
#include "client/modules/login/LoginTexts.h"
#include "client/modules/login/LoginView.h"
#include "client/modules/role/RoleController.h"
#include "client/sdk/sdkUtils.h"
#include "engine/scene/Director.h"
#include "platform/crypto/Digest.h"
#include "platform/net/MessageAdapter.h"
#include "platform/settings/SettingsStore.h"
#include "support/Console.h"

namespace client {
namespace {

// The length test comes first and must be exact; upper-case A to F fails as well.
bool isSigningKey(const std::string& key) {
  return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

LoginController::LoginController(ClientContext& ctx) : Controller(ctx), widgets_(ctx) {
  // With no settings store, or with a value that isSigningKey refuses, signingKey keeps its
  // default.
  if (platform::SettingsStore* settings = settingsOf(ctx)) {
    std::string configured = settings->getText(kSigningKeySetting);
    if (isSigningKey(configured)) signingKey = configured;
  }
  registerAllProtocals();
  bindings_ += eventDispatcher.bind(LoginEventType::REQUEST_10000, [this](const AccountLoginAsk& asked) {
    request10000(asked.unixTime, asked.accountId);
  });
  bindings_ += eventDispatcher.bind(LoginEventType::REQUEST_10003, [this](const NewRoleAsk& asked) {
    request10003(asked.job, asked.sex, asked.name);
  });
  bindings_ += eventDispatcher.bind(LoginEventType::GET_TICKET, [this] {
    // The view is made on demand, so a ticket that arrives before there is one has no effect here.
    if (view_) view_->createLogin();
  });
  bindCoreEvents();
}

// Makes every watch taken from life_ read false, so a dialog or timer callback still pending
// returns without using this object.
LoginController::~LoginController() { life_.end(); }

void LoginController::bindCoreEvents() {
  EventSystem& events = globalEventsOf(ctx());
  // Leads to the same request as REQUEST_10000, but is raised on the global event system, not on
  // this controller's dispatcher.
  bindings_ += events.bind(CoreEventType::ACCOUNT_LOGIN, [this](const AccountLogin& login) {
    request10000(login.unixTime, login.accountId);
  });
  bindings_ += events.bind(CoreEventType::SHOW_LOGIN, [this] { onEnter(); });
  bindings_ += events.bind(CoreEventType::SERVER_LIST_FETCHED, [this] { createServerList(); });
}

// Binds `handler` to every message of record `T`.
template <class T, std::size_t... Index>
void LoginController::onEach(void (LoginController::*handler)(const T&), std::index_sequence<Index...>) {
  (on<T::ids.list[Index]>(handler), ...);
}

// The message ids come from the record types. The first five handlers serve one id each; onEach
// binds one handler to each id in its record's list, so response10101 serves eight messages. A new
// channel answer is added by extending a record's ids.
void LoginController::registerAllProtocals() {
  on(&LoginController::response10000);
  on(&LoginController::response10002);
  on(&LoginController::response10003);
  on(&LoginController::response10004);
  on(&LoginController::response10008);
  onEach(&LoginController::response10100, std::make_index_sequence<LoginTokenAnswer::ids.count>());
  onEach(&LoginController::response10101, std::make_index_sequence<LoginJsonAnswer::ids.count>());
  onEach(&LoginController::responseAccountId, std::make_index_sequence<LoginAccountAnswer::ids.count>());
}

void LoginController::onEnter() {
  if (!view_) view_ = std::make_unique<LoginView>(ctx());
  view_->showFirstPanel();
}

void LoginController::onExit() {
  // The panels are hidden but the view is kept, so a later onEnter shows the same object again.
  if (view_) view_->onExit();
}

// With the count at 0, a login head still under way is ignored by takeHead. check_times is left
// alone, so failures counted so far outlive a logout.
void LoginController::onLogout() {
  awaitingHeads_ = 0;
  awaitingRoad_.clear();
  rejoining_ = false;
}

void LoginController::createServerList() {
  if (view_) view_->createServerList();
}

long long LoginController::unixNow() const {
  return static_cast<long long>(std::floor(clockSecondsOf(ctx())));
}

std::string LoginController::sign10000(const std::string& accountId, int channel, long long unixTime) const {
  // The parts are joined without separators: account "ab", channel 7 and time 1000 give "ab71000"
  // followed by the key. The order is part of the sign.
  return platform::md5Hex(accountId + std::to_string(channel) + std::to_string(unixTime) + signingKey);
}

std::string LoginController::sign10004(long long roleId, long long unixTime) const {
  return platform::md5Hex(std::to_string(roleId) + std::to_string(unixTime) + signingKey);
}

// --- Requests ---

void LoginController::request10000(long long unixTime, const std::string& accountId) {
  int channel = buildOf(ctx()).VARNOLT_SDK_CHANNEL_ID;
  // The sign covers the time and channel as passed in, while the record holds 32 and 16 bits, so
  // both values must fit their fields for the sign to match what is sent.
  AccountLoginRequest request{static_cast<std::int32_t>(unixTime), accountId,
                              static_cast<std::int16_t>(channel), sign10000(accountId, channel, unixTime)};
  // Set to 1, not added to: two logins sent before any head leave a single one awaited. A failed
  // send leaves the count as it was.
  if (send(request)) awaitingHeads_ = 1;
}

void LoginController::request10002() {
  // A set of ids, so asking twice leaves one entry, which the first answer removes.
  if (send(RoleListRequest{})) awaitingRoad_.insert(10002);
}

void LoginController::request10003(int job, int sex, const std::string& name) {
  int channel = buildOf(ctx()).VARNOLT_SDK_CHANNEL_ID;
  // The channel goes out twice, as decimal text and as a 16-bit number; both come from the same
  // build value.
  CreateRoleRequest request{
      static_cast<std::int8_t>(job), static_cast<std::int8_t>(sex),      name,
      std::to_string(channel),       static_cast<std::int16_t>(channel), infoOf(ctx()).device_id,
      infoOf(ctx()).platform};
  if (send(request)) awaitingRoad_.insert(10003);
}

void LoginController::request10004(long long roleId) {
  // Read once, so the time in the record and the time in the sign cannot differ by a second.
  long long now = unixNow();
  EnterGameRequest request{static_cast<std::int32_t>(roleId), static_cast<std::int32_t>(now),
                           sign10004(roleId, now)};
  if (send(request)) awaitingRoad_.insert(10004);
}

void LoginController::request10100(const std::string& ticket, const std::string& channelId) {
  requestChannel(10100, {ticket, channelId});
}

void LoginController::request10101(const std::string& uid, const std::string& sid, const std::string& cid) {
  requestChannel(10101, {uid, sid, cid});
}

void LoginController::request10120(const std::string& sid, const std::string& channelId) {
  requestChannel(10120, {sid, channelId});
}

void LoginController::request10195(const std::string& ticket, const std::string& channelId) {
  requestChannel(10195, {ticket, channelId});
}

// Sends `request` as `messageId` when that is one of its messages; nothing otherwise.
template <class T, std::size_t... Index>
std::optional<bool> LoginController::sendAsOneOf(int messageId, const T& request,
                                                 std::index_sequence<Index...>) {
  // Stays empty when no id matches, which the caller must tell apart from false, a send that
  // failed.
  std::optional<bool> sent;
  // The id is a template argument of send, so the run-time id is compared with each listed one.
  // The comma makes a match count as true whatever send returned, which ends the fold: 10103 fails
  // against 10100, matches next, and nothing further is tried.
  const bool found =
      ((messageId == T::ids.list[Index] ? (sent = send<T::ids.list[Index]>(request), true) : false) || ...);
  static_cast<void>(found);
  return sent;
}

void LoginController::requestChannel(int messageId, const std::vector<std::string>& fields) {
  std::optional<bool> sent;
  // The number of fields picks the record, and the id must belong to it: 10101 with two fields is
  // not in the pair's list and ends in the console line below.
  if (fields.size() == 2) {
    sent = sendAsOneOf(messageId, ChannelLoginPair{fields[0], fields[1]},
                       std::make_index_sequence<ChannelLoginPair::ids.count>());
  } else if (fields.size() == 3) {
    sent = sendAsOneOf(messageId, ChannelLoginTriple{fields[0], fields[1], fields[2]},
                       std::make_index_sequence<ChannelLoginTriple::ids.count>());
  }
  if (!sent) {
    console::print("channel login " + std::to_string(messageId) + " with " + std::to_string(fields.size()) +
                   " fields not sent");
    return;
  }
  // A matching id whose send failed gets here too, without a console line and without a head to
  // wait for.
  if (*sent) awaitingHeads_ = 1;
}

bool LoginController::takeHead(int headCode) {
  // Any account login may be answered under a channel's own id: one head per
  // login sent. A refused or full head leaves the login to be tried again.
  if (awaitingHeads_ > 0) {
    // For example, code 0 takes the count from 1 to 0 and a second head is then ignored; code -1
    // leaves it at 1, so another head is still accepted.
    if (headCode != -1 && headCode != -2) --awaitingHeads_;
    return true;
  }
  console::print("message " + std::to_string(handledMessageId()) + ": no login waits for it, ignored");
  return false;
}

bool LoginController::takeAnswer(std::set<int>& awaiting, bool orOnTheRoad) {
  const int messageId = handledMessageId();
  // Erasing is both the test and the removal, so each noted request admits one answer by this
  // route.
  if (awaiting.erase(messageId) != 0) return true;
  // Lets in an answer that was not noted while the login state is current, for instance after
  // onLogout has cleared the set.
  if (orOnTheRoad && gameContrlOf(ctx()).stateName() == "Login_State") return true;
  console::print("message " + std::to_string(messageId) + ": not awaited, ignored");
  return false;
}

bool LoginController::holdsRole() const {
  const RoleController* role = RoleController::Instance(ctx());
  // A missing role controller counts as no role. A true result is what allows handleHead to
  // dereference mainRoleId.
  return role != nullptr && role->mainRoleId().has_value();
}

// --- The login head ---

void LoginController::handleHead(int headCode) {
  code = headCode;
  if (headCode == -2) {
    showServerFull();
  } else if (headCode == -1) {
    widgets_.showMsg(std::string(LoginTexts::kLoginFailed));
    // From a count of 1, the first two refusals in a row retry and the third logs the channel out.
    // A head of 0 or with roles puts the count back to 1.
    if (check_times < 3) {
      retryLogin();
    } else {
      channelLogout();
      check_times = 1;
    }
    ++check_times;
  } else if (headCode == 0) {
    check_times = 1;
    widgets_.firstOpenHandler(1);
    // A head can arrive before onEnter has made the view, so it is made here if needed.
    if (!view_) view_ = std::make_unique<LoginView>(ctx());
    view_->createRole();
  } else {
    check_times = 1;
    GameNet& net = gameNetOf(ctx());
    // Both conditions are needed: the socket was reconnected and a role is known to go back to.
    // The role list is then skipped, and rejoining_ tells response10004 how to read the answer.
    if (net.is_reconnect && holdsRole()) {
      request10004(*RoleController::Instance(ctx())->mainRoleId());
      rejoining_ = true;
    } else {
      // A reconnect with no role in play (on the login screens) continues the
      // login road as a first login: the role list, then entering the game.
      net.is_reconnect = false;
      request10002();
    }
  }
}

void LoginController::showServerFull() {
  support::LifetimeGuard::Watch alive = life_.watch();
  auto reconnect = [this, alive] {
    // Tested before anything else, because the calls below reach the context through this object.
    if (!alive) return;
    gameContrlOf(ctx()).logout();
    channelLogin();
  };
  // The dialog counts down and so does this controller's timer (a dialog
  // service may have no clock); whichever ends first reconnects, once, and
  // either answer stops both.
  if (timerNode_ == nullptr) timerNode_ = &createTimerNode();
  // Shared by the confirm, cancel and timer callbacks, which run after this function has returned;
  // a local flag would be gone by then.
  auto answered = std::make_shared<bool>(false);
  auto once = [answered, reconnect] {
    if (*answered) return;
    *answered = true;
    reconnect();
  };
  AlertRequest request;
  request.text = std::string(LoginTexts::kServerFull);
  request.title = std::string(LoginTexts::kTitle);
  request.confirmOnly = false;
  request.onConfirm = once;
  // Cancelling only sets the flag, so the timer still fires later but finds it set and does not
  // reconnect.
  request.onCancel = [answered] { *answered = true; };
  request.countdown = kServerFullCountdown;
  request.cancelTitle = std::string(LoginTexts::kCancel);
  request.confirmTitle = std::string(LoginTexts::kReconnect);
  alertsOf(ctx()).showAlert(std::move(request));
  // If the player confirms after 4 seconds, the reconnect happens then, and this call at 15
  // seconds returns at once.
  timerNode_->scheduleOnce([once](double) { once(); }, kServerFullCountdown);
}

void LoginController::retryLogin() {
  // A channel whose login fails at once would come straight back here: the
  // retry waits for the next frame so the two never recurse.
  if (timerNode_ == nullptr) timerNode_ = &createTimerNode();
  support::LifetimeGuard::Watch alive = life_.watch();
  timerNode_->scheduleOnce(
      [this, alive](double) {
        if (alive) channelLogin();
      },
      0);
}

void LoginController::channelLogin() {
  // The SDK facade is optional; without one, the channel service starts the login itself.
  if (sdkUtils* facade = sdkUtilsOf(ctx())) {
    facade->login();
  } else {
    channelOf(ctx()).connectGame();
  }
}

void LoginController::channelLogout() { channelOf(ctx()).logout(); }

void LoginController::storeAccountId(const std::string& accountId) { cfgOf(ctx()).account_id = accountId; }

// --- Answers ---

void LoginController::response10000(const LoginHead& head) {
  if (!takeHead(head.code)) return;
  handleHead(head.code);
}

void LoginController::response10100(const LoginTokenAnswer& answer) {
  if (!takeHead(answer.head.code)) return;
  // The head is acted on before the account id and token are stored, so the next request may
  // already have been sent by then. Both are stored whatever the code is.
  handleHead(answer.head.code);
  storeAccountId(answer.account_id);
  cfgOf(ctx()).access_token = answer.access_token;
}

void LoginController::response10101(const LoginJsonAnswer& tail) {
  if (!takeHead(tail.head.code)) return;
  int headCode = tail.head.code;
  handleHead(headCode);
  storeAccountId(tail.account_id);
  // A refused login still records its account id above, but nothing is passed to the channel.
  if (headCode == -1) return;
  std::optional<std::string> answer = loginRspFromTail(tail.json);
  if (!answer) {
    console::print("login answer without its user fields, not handed to the channel");
    return;
  }
  // The channel gets the rebuilt answer, not the raw tail; without a facade it is dropped.
  if (sdkUtils* facade = sdkUtilsOf(ctx())) facade->loginRsp(*answer);
}

void LoginController::responseAccountId(const LoginAccountAnswer& answer) {
  if (!takeHead(answer.head.code)) return;
  handleHead(answer.head.code);
  storeAccountId(answer.account_id);
}

void LoginController::response10002(const RoleListAnswer& list) {
  // Checked ahead of takeAnswer, which would accept a list that is still noted as awaited.
  if (gameContrlOf(ctx()).stateName() == "Game_State") {
    // The role was entered: a role list now is nobody's answer and builds no panel.
    console::print("login: role list ignored, the game was already entered");
    return;
  }
  if (!takeAnswer(awaitingRoad_, true)) return;
  std::vector<RoleRow> roles;
  roles.reserve(list.roles.size());
  for (const RoleListRow& row : list.roles)
    roles.push_back(RoleRow{row.id, row.name, row.job, row.turn, row.turn_level});
  if (roles.size() == 1) {
    // A single role is entered directly, without a selection panel. An empty list does not come
    // here and goes on to the panel.
    request10004(roles.front().id);
    return;
  }
  // Highest sortKey first; being stable, the sort keeps roles with equal keys in the order the
  // server sent them.
  std::stable_sort(roles.begin(), roles.end(),
                   [](const RoleRow& a, const RoleRow& b) { return a.sortKey() > b.sortKey(); });
  if (!view_) view_ = std::make_unique<LoginView>(ctx());
  view_->createSelectRole(roles);
}

void LoginController::response10003(const CreateRoleAnswer& answer) {
  if (!takeAnswer(awaitingRoad_, true)) return;
  int result = answer.result;
  long long roleId = answer.role_id;
  if (result == 1) {
    ClientCfg& cfg = cfgOf(ctx());
    UserInfoReport report;
    report.kind = 2;
    // The answer carries only a result and an id, so the rest of the report is filled from the
    // client configuration and the values of a new role, such as level 1. It is handed over before
    // the game is entered.
    report.server_id = cfg.serverIdText();
    report.server_name = cfg.server_name.value_or("");
    report.role_id = std::to_string(roleId);
    report.role_name = "";
    report.level = 1;
    report.vip_level = 0;
    report.golds = 0;
    report.guild_name = "unknown";
    channelOf(ctx()).uploadUserInfo(report);
    request10004(roleId);
    return;
  }
  std::string_view text = LoginTexts::createResult(result);
  // A result code without a text shows nothing, and the player stays where they are.
  if (!text.empty()) widgets_.showMsg(std::string(text));
}

void LoginController::response10004(const EnterGameAnswer& answer) {
  if (!takeAnswer(awaitingRoad_, true)) return;
  int result = answer.result;
  // The reconnect branch answers the re-entry of the role in play; any other
  // enter-game answer ends the login road.
  const bool rejoined = rejoining_ && gameNetOf(ctx()).is_reconnect;
  // Cleared after rejoined has taken its value and before any branch, so a failed re-entry does
  // not make the next answer look like one.
  rejoining_ = false;
  if (result == 1 && rejoined) {
    globalConfigOf(ctx()).LOGOUT_REQUEST_SIGN = false;
    // The role was already in play, so the login panels and the current game state are left alone
    // and the modules only learn of the reconnect.
    modulesOf(ctx()).runHook(ControllerHook::Reconnected);
    return;
  }
  if (result == 1) {
    // The panels are hidden before the current state is told to finish.
    onExit();
    gameContrlOf(ctx()).currentState().onFinish();
    check_times = 1;
    return;
  }
  widgets_.showMsg(std::string(LoginTexts::kLoginFailed));
  // Reached by a failed first entry and a failed re-entry alike. The logout comes before the
  // retry, whose login only starts from the timer.
  gameContrlOf(ctx()).logout();
  if (check_times < 5) {
    retryLogin();
  } else {
    channelLogout();
    check_times = 1;
  }
  ++check_times;
}

void LoginController::response10008(const KickRecord& kick) {
  int reason = kick.reason;
  int action = kick.action;
  // Kept off while the dialog is open; the confirm callback turns it on again before it reconnects
  // or quits.
  gameNetOf(ctx()).network_alert = false;
  support::LifetimeGuard::Watch alive = life_.watch();
  AlertRequest request;
  request.text = std::string(LoginTexts::kickReason(reason));
  request.title = std::string(LoginTexts::kTitle);
  request.confirmOnly = true;
  request.onConfirm = [this, alive, action] {
    if (!alive) return;
    gameNetOf(ctx()).network_alert = true;
    // Any action other than 0 or 1 just closes the matter with network_alert restored.
    if (action == 0) gameNetOf(ctx()).Reconnect();
    if (action == 1) ctx().quitGame();
  };
  request.confirmTitle = std::string(LoginTexts::kConfirm);
  alertsOf(ctx()).showAlert(std::move(request));
}

}  // namespace client
