/*
 * Hands login calls on to the context's LoginController, looked up at each call, and turns account
 * answers into events on that controller's own dispatcher. Requests end in the controller, which
 * sends the messages and notes what it waits for; texts for the player go straight to LoginWidgets
 * instead. Nothing is kept here, so the first-login flag read and written through the port is the
 * controller's own field.
 */
#include "client/modules/login/LoginChannelPort.h"

#include "client/core/event/EventSystem.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginEventType.h"
#include "client/modules/login/LoginWidgets.h"

namespace client {

namespace {

int eventOf(LoginPort::AccountAnswer answer) {
  switch (answer) {
    case LoginPort::AccountAnswer::OneKeyRegistered:
      return LoginEventType::ONEKEY_REGISTER.id;
    case LoginPort::AccountAnswer::Registered:
      return LoginEventType::REGISTER_SUCCESS.id;
    case LoginPort::AccountAnswer::TicketGot:
      return LoginEventType::GET_TICKET.id;
    case LoginPort::AccountAnswer::PasswordChanged:
      return LoginEventType::CHANGE_PSD.id;
    case LoginPort::AccountAnswer::PhoneBound:
      return LoginEventType::BIND_SUCCESS.id;
  }
  // Reached by a value with no case above; 0 matches none of the login events, whose ids run from
  // 100 to 106.
  return 0;
}

}  // namespace

bool LoginChannelPort::firstLogin() const { return LoginController::getInstance(ctx_).first_login; }

void LoginChannelPort::setFirstLogin(bool first) { LoginController::getInstance(ctx_).first_login = first; }

void LoginChannelPort::openLoginScreens() { LoginController::getInstance(ctx_).onEnter(); }

void LoginChannelPort::requestAccountLogin(long long unixTime, const std::string& accountId) {
  LoginController::getInstance(ctx_).request10000(unixTime, accountId);
}

void LoginChannelPort::request10100(const std::string& ticket, const std::string& channelId) {
  LoginController::getInstance(ctx_).request10100(ticket, channelId);
}

void LoginChannelPort::request10101(const std::string& uid, const std::string& sid, const std::string& cid) {
  LoginController::getInstance(ctx_).request10101(uid, sid, cid);
}

void LoginChannelPort::request10120(const std::string& sid, const std::string& channelId) {
  LoginController::getInstance(ctx_).request10120(sid, channelId);
}

void LoginChannelPort::request10195(const std::string& ticket, const std::string& channelId) {
  LoginController::getInstance(ctx_).request10195(ticket, channelId);
}

void LoginChannelPort::requestChannel(int messageId, const std::vector<std::string>& fields) {
  LoginController::getInstance(ctx_).requestChannel(messageId, fields);
}

void LoginChannelPort::showMsg(const std::string& text) { LoginWidgets::of(ctx_).showMsg(text); }

void LoginChannelPort::accountAnswered(AccountAnswer answer) {
  // TicketGot, for example, fires id 104, on which the controller calls createLogin on its view if
  // it has one.
  LoginController::getInstance(ctx_).eventDispatcher.fire(Event<>{eventOf(answer)});
}

}  // namespace client
