#include "client/modules/login/LoginController.h"

#include <algorithm>
#include <cmath>

#include "client/GameContrl.h"
#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/core/event/CoreEventType.h"
#include "client/core/net/GameNet.h"
#include "client/core/state/ClientState.h"
#include "client/modules/login/LoginEventType.h"
#include "client/modules/login/LoginRspJson.h"
#include "client/modules/login/LoginSign.h"
#include "client/modules/login/LoginTexts.h"
#include "client/modules/login/LoginView.h"
#include "client/modules/role/RoleController.h"
#include "client/sdk/sdkUtils.h"
#include "engine/scene/Director.h"
#include "platform/net/MessageAdapter.h"
#include "platform/settings/SettingsStore.h"
#include "support/Console.h"

namespace client {
namespace {

bool isSigningKey(const std::string& key) {
  return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

LoginController::LoginController(ClientContext& ctx) : Controller(ctx), widgets_(ctx) {
  if (platform::SettingsStore* settings = ctx.settings()) {
    std::string configured = settings->getText(kSigningKeySetting);
    if (isSigningKey(configured)) signingKey = configured;
  }
  defineResponses();
  registerAllProtocals();
  eventDispatcher.Bind(LoginEventType::REQUEST_10000, [this](const EventArgs& args) {
    request10000(args.get<long long>(0), args.get<std::string>(1));
  });
  eventDispatcher.Bind(LoginEventType::REQUEST_10003, [this](const EventArgs& args) {
    request10003(args.get<int>(0), args.get<int>(1), args.get<std::string>(2));
  });
  eventDispatcher.Bind(LoginEventType::GET_TICKET, [this](const EventArgs&) {
    if (view_) view_->createLogin();
  });
  bindCoreEvents();
}

LoginController::~LoginController() {
  *alive_ = false;
  for (const auto& binding : coreBindings_) ctx().globalEvents().UnBind(binding);
}

void LoginController::bindCoreEvents() {
  EventSystem& events = ctx().globalEvents();
  coreBindings_.push_back(events.Bind(CoreEventType::ACCOUNT_LOGIN, [this](const EventArgs& args) {
    request10000(args.get<long long>(0), args.get<std::string>(1));
  }));
  coreBindings_.push_back(events.Bind(CoreEventType::SHOW_LOGIN, [this](const EventArgs&) { onEnter(); }));
  coreBindings_.push_back(
      events.Bind(CoreEventType::SERVER_LIST_FETCHED, [this](const EventArgs&) { createServerList(); }));
}

void LoginController::defineResponses() {
  defineMethod("response10000", [this] { response10000(); });
  defineMethod("response10002", [this] { response10002(); });
  defineMethod("response10003", [this] { response10003(); });
  defineMethod("response10004", [this] { response10004(); });
  defineMethod("response10008", [this] { response10008(); });
  defineMethod("response10100", [this] { response10100(); });
  defineMethod("response10101", [this] { response10101(); });
  for (int id = 10102; id <= 10111; ++id) {
    defineMethod("response" + std::to_string(id), [this] { responseAccountId(); });
  }
}

void LoginController::registerAllProtocals() {
  registerResponses({10000, {10002, 10004}, 10008, {10100, 10111}});
  RegisterProtocal(10120, "response10100");
  for (int id = 10193; id <= 10199; ++id) RegisterProtocal(id, "response10101");
}

void LoginController::onEnter() {
  ++enterCount;
  if (!view_) view_ = std::make_unique<LoginView>(ctx());
  view_->showFirstPanel();
}

void LoginController::onExit() {
  if (view_) view_->onExit();
}

void LoginController::createServerList() {
  ++serverListRebuilds;
  if (view_) view_->createServerList();
}

long long LoginController::unixNow() const {
  return static_cast<long long>(std::floor(ctx().clockSeconds()));
}

std::string LoginController::sign10000(const std::string& accountId, int channel, long long unixTime) const {
  return loginSign(accountId + std::to_string(channel) + std::to_string(unixTime) + signingKey);
}

std::string LoginController::sign10004(long long roleId, long long unixTime) const {
  return loginSign(std::to_string(roleId) + std::to_string(unixTime) + signingKey);
}

// --- Requests ---

void LoginController::request10000(long long unixTime, const std::string& accountId) {
  int channel = ctx().build().VARNOLT_SDK_CHANNEL_ID;
  SendFmtToGame(10000, "ishs", {unixTime, accountId, channel, sign10000(accountId, channel, unixTime)});
}

void LoginController::request10002() { SendFmtToGame(10002, ""); }

void LoginController::request10003(int job, int sex, const std::string& name) {
  int channel = ctx().build().VARNOLT_SDK_CHANNEL_ID;
  SendFmtToGame(
      10003, "ccsshss",
      {job, sex, name, std::to_string(channel), channel, ctx().info().device_id, ctx().info().platform});
}

void LoginController::request10004(long long roleId) {
  long long now = unixNow();
  SendFmtToGame(10004, "iis", {roleId, now, sign10004(roleId, now)});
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

void LoginController::requestChannel(int messageId, const std::vector<std::string>& fields) {
  platform::Fields values(fields.begin(), fields.end());
  SendFmtToGame(messageId, std::string(fields.size(), 's'), values);
}

// --- The login head ---

void LoginController::handleHead(int headCode) {
  code = headCode;
  if (headCode == -2) {
    showServerFull();
  } else if (headCode == -1) {
    widgets_.showMsg(std::string(LoginTexts::kLoginFailed));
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
    if (!view_) view_ = std::make_unique<LoginView>(ctx());
    view_->createRole();
  } else {
    check_times = 1;
    RoleController* role = RoleController::Instance(ctx());
    bool holdsRole = role != nullptr && role->model.mainRole.has_value();
    if (ctx().gameNet().is_reconnect && holdsRole) {
      request10004(role->model.mainRole->id);
    } else {
      // A reconnect before any role record was read goes the fresh way: the role list.
      request10002();
    }
  }
}

void LoginController::showServerFull() {
  std::weak_ptr<bool> alive = alive_;
  auto reconnect = [this, alive] {
    if (alive.expired()) return;
    ctx().gameContrl().logout();
    channelLogin();
  };
  if (auto* dialog = dynamic_cast<Alert*>(&ctx().alerts())) {
    AlertOptions options;
    options.content = std::string(LoginTexts::kServerFull);
    options.title = std::string(LoginTexts::kTitle);
    options.confirm = reconnect;
    options.cancel = [] {};
    options.countdown = kServerFullCountdown;
    options.cancelTitle = std::string(LoginTexts::kCancel);
    options.confirmTitle = std::string(LoginTexts::kReconnect);
    dialog->showAlert(std::move(options));
    return;
  }
  // Without the dialog widget the countdown runs here; either answer stops it.
  if (timerNode_ == nullptr) timerNode_ = &createTimerNode();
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
  request.onCancel = [answered] { *answered = true; };
  ctx().alerts().showAlert(std::move(request));
  timerNode_->scheduleOnce([once](double) { once(); }, kServerFullCountdown);
}

void LoginController::retryLogin() {
  // A channel whose login fails at once would come straight back here: the
  // retry waits for the next frame so the two never recurse.
  if (timerNode_ == nullptr) timerNode_ = &createTimerNode();
  std::weak_ptr<bool> alive = alive_;
  timerNode_->scheduleOnce(
      [this, alive](double) {
        if (!alive.expired()) channelLogin();
      },
      0);
}

void LoginController::channelLogin() {
  if (sdkUtils* facade = sdkUtilsOf(ctx())) {
    facade->login();
  } else {
    ctx().channel().connectGame();
  }
}

void LoginController::channelLogout() { ctx().channel().logout(); }

void LoginController::storeAccountId(const std::string& accountId) { ctx().cfg().account_id = accountId; }

// --- Answers ---

void LoginController::response10000() { handleHead(static_cast<int>(ReadFmt("ici")[0].asInt())); }

void LoginController::response10100() {
  platform::Fields values = ReadFmt("iciss");
  handleHead(static_cast<int>(values[0].asInt()));
  storeAccountId(values[3].asText());
  ctx().cfg().access_token = values[4].asText();
}

void LoginController::response10101() {
  platform::Fields values = ReadFmt("iciss");
  int headCode = static_cast<int>(values[0].asInt());
  handleHead(headCode);
  storeAccountId(values[3].asText());
  if (headCode == -1) return;
  std::optional<std::string> answer = loginRspFromTail(values[4].asText());
  if (!answer) {
    console::print("login answer without its user fields, not handed to the channel");
    return;
  }
  if (sdkUtils* facade = sdkUtilsOf(ctx())) facade->loginRsp(*answer);
}

void LoginController::responseAccountId() {
  platform::Fields values = ReadFmt("icis");
  handleHead(static_cast<int>(values[0].asInt()));
  storeAccountId(values[3].asText());
}

void LoginController::response10002() {
  if (ctx().gameContrl().stateName() == "Game_State") {
    // The role was entered: a role list now is nobody's answer and builds no panel.
    console::print("login: role list ignored, the game was already entered");
    ctx().gameNet().adapter().skipCurrent();
    return;
  }
  std::vector<RoleRow> roles;
  for (const platform::Fields& row : ReadList("iscch")) {
    roles.push_back(RoleRow{row[0].asInt(), row[1].asText(), static_cast<int>(row[2].asInt()),
                            static_cast<int>(row[3].asInt()), static_cast<int>(row[4].asInt())});
  }
  if (roles.size() == 1) {
    request10004(roles.front().id);
    return;
  }
  std::stable_sort(roles.begin(), roles.end(),
                   [](const RoleRow& a, const RoleRow& b) { return a.sortKey() > b.sortKey(); });
  if (!view_) view_ = std::make_unique<LoginView>(ctx());
  view_->createSelectRole(roles);
}

void LoginController::response10003() {
  platform::Fields values = ReadFmt("ci");
  int result = static_cast<int>(values[0].asInt());
  long long roleId = values[1].asInt();
  if (result == 1) {
    ClientCfg& cfg = ctx().cfg();
    UserInfoReport report;
    report.kind = 2;
    report.server_id = cfg.serverIdText();
    report.server_name = cfg.server_name.value_or("");
    report.role_id = std::to_string(roleId);
    report.role_name = "";
    report.level = 1;
    report.vip_level = 0;
    report.golds = 0;
    report.guild_name = "unknown";
    ctx().channel().uploadUserInfo(report);
    request10004(roleId);
    return;
  }
  std::string_view text = LoginTexts::createResult(result);
  if (!text.empty()) widgets_.showMsg(std::string(text));
}

void LoginController::response10004() {
  int result = static_cast<int>(ReadFmt("c")[0].asInt());
  GameNet& net = ctx().gameNet();
  if (result == 1 && net.is_reconnect) {
    ctx().globalConfig().LOGOUT_REQUEST_SIGN = false;
    ctx().modules().runHook(ControllerHook::Reconnected);
    return;
  }
  if (result == 1) {
    onExit();
    ctx().gameContrl().currentState().onFinish();
    check_times = 1;
    return;
  }
  widgets_.showMsg(std::string(LoginTexts::kLoginFailed));
  ctx().gameContrl().logout();
  if (check_times < 5) {
    retryLogin();
  } else {
    channelLogout();
    check_times = 1;
  }
  ++check_times;
}

void LoginController::response10008() {
  platform::Fields values = ReadFmt("cc");
  int reason = static_cast<int>(values[0].asInt());
  int action = static_cast<int>(values[1].asInt());
  ctx().gameNet().network_alert = false;
  std::weak_ptr<bool> alive = alive_;
  AlertRequest request;
  request.text = std::string(LoginTexts::kickReason(reason));
  request.title = std::string(LoginTexts::kTitle);
  request.confirmOnly = true;
  request.onConfirm = [this, alive, action] {
    if (alive.expired()) return;
    ctx().gameNet().network_alert = true;
    if (action == 0) ctx().gameNet().Reconnect();
    if (action == 1) ctx().quitGame();
  };
  if (auto* dialog = dynamic_cast<Alert*>(&ctx().alerts())) {
    AlertOptions options;
    options.content = request.text;
    options.title = request.title;
    options.confirm = request.onConfirm;
    options.confirmOnly = true;
    options.confirmTitle = std::string(LoginTexts::kConfirm);
    dialog->showAlert(std::move(options));
    return;
  }
  ctx().alerts().showAlert(std::move(request));
}

}  // namespace client
