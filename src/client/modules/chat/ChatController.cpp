/*
 * Sends chat requests and routes the lines that come back to the chat window, the cross chat
 * window, the main screen's strip or a notice. Live lines and history pass through the same two
 * steps: the sender is noted, then the line is shown where its type belongs. Windows are created
 * on first use, and lines for a window that does not exist yet are not kept, so a window is made
 * before its history is asked. Two flags keep each history from being asked again until something
 * resets them.
 */
#include "client/modules/chat/ChatController.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/chat/ChatEvents.h"
#include "client/modules/chat/ChatFormat.h"
#include "client/modules/chat/ChatView.h"
#include "client/modules/chat/CrossChatView.h"
#include "client/modules/chat/FrameStats.h"
#include "client/modules/chat/OtherList.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/Notice.h"

namespace client {

ChatController::ChatController(ClientContext& ctx) : Controller(ctx) {
  on(&ChatController::response11000);
  on<11001>(&ChatController::response11001);
  on<11002>(&ChatController::response11002);
  is_chat_open = true;
}

ChatController::~ChatController() = default;

ChatView& ChatController::ensureView() {
  if (!view_) view_ = std::make_unique<ChatView>(ctx());
  return *view_;
}

void ChatController::onGameShown() {
  // Creates the window without entering it, so that the history has somewhere to go before the
  // player opens chat.
  ensureView();
  modulesOf(ctx()).addOpenList(view_.get());
  request11001();
}

void ChatController::onEnter(std::optional<int> tab) {
  ensureView().onEnter(tab);
  modulesOf(ctx()).addOpenList(view_.get());
  request11001();
}

void ChatController::onExit() {
  if (view_) view_->onExit();
}

void ChatController::onReconnected() {
  // Allows the history to be asked again; its answer empties the window first, so the old lines
  // are not doubled.
  oneTimeSign = false;
  request11001();
}

void ChatController::openOtherList() {
  if (!otherView_) otherView_ = std::make_unique<OtherList>(ctx());
  otherView_->onEnter();
  modulesOf(ctx()).addOpenList(otherView_.get());
}

void ChatController::openCrossChat() {
  if (!crossView_) crossView_ = std::make_unique<CrossChatView>(ctx());
  crossView_->onEnter();
  // Asked on the first opening and again after clean(). The window exists by now, so the answer's
  // lines can be inserted.
  if (!crossChat) request11002();
  modulesOf(ctx()).addOpenList(crossView_.get());
}

void ChatController::openChatSettings() {
  if (!view_) return;
  // Without this reset request11001 would return early and leave the window empty after the
  // clearing below.
  oneTimeSign = false;
  view_->clearLabel();
  request11001();
}

void ChatController::clean() {
  // Both histories may be asked afresh after this. The window objects are kept, just emptied of
  // lines.
  oneTimeSign = false;
  crossChat = false;
  if (view_) {
    view_->onExit();
    view_->clearLabel();
  }
  if (crossView_) crossView_->clearLabel();
}

bool ChatController::request11000(int type, const std::string& text) {
  // A debug command is handled locally and not sent, so false does not by itself mean that sending
  // failed.
  if (isCheat(text)) return false;
  return send(ChatSendRequest{static_cast<std::int8_t>(type), text});
}

void ChatController::request11001() {
  // While chat is closed the flag stays unset, so a later call can still ask.
  if (oneTimeSign || !is_chat_open) return;
  send<11001>(ChatHistoryAsk{});
  oneTimeSign = true;
}

void ChatController::request11002() {
  crossChat = true;
  send<11002>(ChatHistoryAsk{});
}

void ChatController::noteSender(const ChatVo& record) {
  // Only world and guild lines add to the list of other players.
  if (record.type != kWorld && record.type != kGuild) return;
  std::string key = uniqueId(record.id, record.server_id, record.plat_id);
  const RoleVo* role = roleInPlay(ctx());
  // The player's own lines are left out. Before the role is known this test cannot match, and the
  // sender is added whoever it is.
  if (role && role->uid == key) return;
  // One entry per player: a later line overwrites it, so name and VIP level follow the last line
  // noted.
  other_list[key] =
      ChatOther{record.id, record.server_id, record.plat_id, record.job, record.name, record.vip};
}

void ChatController::response11000(const ChatVo& record) {
  noteSender(record);
  showChatInfo(record);
  // Fired after the line is in the cross window, and for live lines only; history does not raise
  // it.
  if (record.type == kCross) globalEventsOf(ctx()).fire(GlobalEventType::NEW_CROSS_CHAT);
}

void ChatController::showHistory(std::vector<ChatVo> lines) {
  // Oldest first, so the newest line is inserted last. The stable sort keeps lines with the same
  // timestamp in the order they arrived.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const ChatVo& a, const ChatVo& b) { return a.timestamp < b.timestamp; });
  for (const ChatVo& line : lines) {
    noteSender(line);
    showChatInfo(line);
  }
}

void ChatController::response11001(const ChatHistoryAnswer& history) {
  // The list is rebuilt from the senders in this history, so it is emptied before the lines are
  // walked.
  other_list.clear();
  if (view_) view_->clearLabel();
  showHistory(history.lines);
}

void ChatController::response11002(const ChatHistoryAnswer& history) {
  // Only the cross window is emptied; the list of other players stays as it is.
  if (crossView_) crossView_->clearLabel();
  showHistory(history.lines);
}

void ChatController::showChatInfo(const ChatVo& record) {
  // Notices and cross lines are dealt with before the is_chat_open test, so closing chat does not
  // hold them back.
  if (record.type == kNotice) {
    noticeOf(ctx()).showMsg(ChatFormat::noticeLine(record));
    return;
  }
  if (record.type == kCross) {
    if (crossView_) crossView_->insertVo(record);
    return;
  }
  if (!is_chat_open) return;
  if (view_) view_->insertVo(record);
  // The strip is fed even without a chat window, but only if the main screen's controller already
  // exists.
  if (MainUIController* main = MainUIController::Instance(ctx())) main->showChat(formatChat(record));
}

namespace {
int ownServerId(ClientContext& ctx) {
  const RoleVo* role = roleInPlay(ctx);
  // 0 stands for no role yet.
  return role ? role->server_id : 0;
}
}  // namespace

std::string ChatController::formatChat(const ChatVo& record) const {
  // The strip form is given 0 for both the clock and the own server, unlike the two window forms
  // below.
  return ChatFormat::line(record, ChatFormat::Form::Strip, 0, 0);
}

std::string ChatController::windowLine(const ChatVo& record) const {
  // The cast drops fractions of a second from the clock.
  return ChatFormat::line(record, ChatFormat::Form::Window, static_cast<long long>(clockSecondsOf(ctx())),
                          ownServerId(ctx()));
}

std::string ChatController::crossLine(const ChatVo& record) const {
  return ChatFormat::line(record, ChatFormat::Form::Cross, static_cast<long long>(clockSecondsOf(ctx())),
                          ownServerId(ctx()));
}

void ChatController::showFrameStats(bool shown) {
  frameStats = shown;
  // Created on the first call, even one that hides the statistics.
  if (!frameStats_) frameStats_ = std::make_unique<FrameStats>(ctx());
  frameStats_->setShown(shown);
}

bool ChatController::isCheat(const std::string& text) {
  // The prefix counts anywhere in the text, not just at its start.
  if (!debugCommands || text.find(kDebugPrefix) == std::string::npos) return false;
  if (text == kStatsOn) showFrameStats(true);
  if (text == kStatsOff) showFrameStats(false);
  if (text == kKill) FightController::getInstance(ctx()).openKillFinisher();
  // The commands above must match the whole text, but a text with the prefix that matches none is
  // still swallowed rather than sent to chat.
  return true;
}

}  // namespace client
