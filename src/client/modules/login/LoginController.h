#pragma once
// The login controller: carries the player from a connected game socket to a
// role in the game. Sends every channel's login message (10000 to 10199),
// reads the login head and the tails, asks for the role list, creates a role,
// enters the game (10004), re-logs a reconnected socket in and handles the
// kick-out push (10008). Owns the login screens and their widgets.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/login/LoginRecords.h"
#include "client/modules/login/LoginWidgets.h"
#include "client/modules/login/RoleRow.h"
#include "support/LifetimeGuard.h"

namespace client {

class LoginView;

class LoginController : public Controller<LoginController> {
 public:
  // The signing key of the login messages: a setting with this default.
  static constexpr const char* kDefaultSigningKey = "0123456789abcdef0123456789abcdef";
  // The settings key that overrides the signing key (32 lower-case hexadecimal digits).
  static constexpr const char* kSigningKeySetting = "login_sign_key";
  static constexpr int kServerFullCountdown = 15;

  explicit LoginController(ClientContext& ctx);
  ~LoginController() override;
  const char* className() const override { return "LoginController"; }

  // Shows the login view (created on the first call) with the build's first panel.
  void onEnter() override;
  // Hides every login panel.
  void onExit() override;
  // Forgets the requests still waiting for their answers.
  void onLogout() override;
  // Rebuilds the server-list screen from the current list; nothing before the view exists.
  void createServerList();

  // --- Requests ---
  // Account login: time, account, channel, sign.
  void request10000(long long unixTime, const std::string& accountId);
  void request10002();
  void request10003(int job, int sex, const std::string& name);
  // Enters the game with `roleId`.
  void request10004(long long roleId);
  // The channels' login messages (every field text, the channel id as decimal text).
  void request10100(const std::string& ticket, const std::string& channelId);
  void request10101(const std::string& uid, const std::string& sid, const std::string& cid);
  void request10120(const std::string& sid, const std::string& channelId);
  void request10195(const std::string& ticket, const std::string& channelId);
  // 10102 to 10111: the iOS channels' requests, fields as their adapters give them.
  void requestChannel(int messageId, const std::vector<std::string>& fields);

  // --- Answers ---
  void response10000(const LoginHead& head);
  void response10002(const RoleListAnswer& list);
  void response10003(const CreateRoleAnswer& answer);
  void response10004(const EnterGameAnswer& answer);
  void response10008(const KickRecord& kick);
  void response10100(const LoginTokenAnswer& answer);
  void response10101(const LoginJsonAnswer& tail);
  void responseAccountId(const LoginAccountAnswer& answer);

  // The sign of 10000: MD5 of account, channel, time and key.
  std::string sign10000(const std::string& accountId, int channel, long long unixTime) const;
  // The sign of 10004: MD5 of role id, time and key.
  std::string sign10004(long long roleId, long long unixTime) const;

  LoginView* view() const { return view_.get(); }
  LoginWidgets& widgets() { return widgets_; }

  struct Model {};
  Model model;
  EventSystem eventDispatcher;
  EventBindings bindings_;
  std::string signingKey = kDefaultSigningKey;
  int code = -1;
  int check_times = 1;
  // The channel login was started by the server-list screen's automatic press.
  bool first_login = false;

 private:
  void registerAllProtocals();
  template <class T, std::size_t... Index>
  void onEach(void (LoginController::*handler)(const T&), std::index_sequence<Index...>);
  template <class T, std::size_t... Index>
  std::optional<bool> sendAsOneOf(int messageId, const T& request, std::index_sequence<Index...>);
  // Takes the core's login events: account login, show the login screens, server list fetched.
  void bindCoreEvents();
  void handleHead(int headCode);
  void showServerFull();
  void retryLogin();
  void channelLogin();
  void channelLogout();
  void storeAccountId(const std::string& accountId);
  // True when the answer being handled was awaited in `awaiting` (and no longer is), or,
  // with `orOnTheRoad`, the login screens are up; otherwise one console line.
  bool takeAnswer(std::set<int>& awaiting, bool orOnTheRoad);
  // True when an account login waits for its head (which this answer is); otherwise one console line.
  bool takeHead(int headCode);
  // The role controller holds the record of a role in play.
  bool holdsRole() const;
  long long unixNow() const;

  LoginWidgets widgets_;
  std::unique_ptr<LoginView> view_;
  engine::Node* timerNode_ = nullptr;
  support::LifetimeGuard life_;
  // 1 while an account login (10000 or a channel's) waits for its head.
  int awaitingHeads_ = 0;
  // Role list, role creation and enter-game requests not answered yet.
  std::set<int> awaitingRoad_;
  // The 10004 in flight re-enters the role in play after a reconnect.
  bool rejoining_ = false;
};

}  // namespace client
