/*
 * Runs the chat window: two panes of lines, the tab buttons and the sending of the player's text.
 * Incoming records wait in `chat_vo_list` until Update() formats a few per frame and adds them to
 * the rings, which spreads the cost of a long history. The selected tab sets `chat_type`, the
 * channel send() uses. The view is registered with the runner from construction until onExit(),
 * and again from each onEnter().
 */
#include "client/modules/chat/ChatView.h"

#include "client/base/ModulesManager.h"
#include "client/core/ClientInfo.h"
#include "client/core/Runner.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
constexpr float kBoxX = 20, kBoxY = 0;
}  // namespace

// The order matters: the layout must be loaded before its children are looked up, the rings need
// their panes, and openChatByType() uses `input_`. The window starts hidden but already registered
// with the runner, so lines queued before the first opening can be laid out.
ChatView::ChatView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  worldPane_ = child<engine::ScrollView>(kWorldPane);
  guildPane_ = child<engine::ScrollView>(kGuildPane);
  world_ = std::make_unique<ChatRing>(widgetContext(), *worldPane_, show_label_num, all_label_height);
  guild_ = std::make_unique<ChatRing>(widgetContext(), *guildPane_, show_label_num2, all_label_height);
  auto sendButton = child<engine::Button>(kSend);
  input_ = std::make_unique<ChatInput>(ctx, *child<engine::Node>(kBoxHolder), engine::Vec2{kBoxX, kBoxY},
                                       *sendButton);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kGuildTab),
                        [this](engine::Widget&, engine::TouchEventType) { openChatByType(2); });
  tools.initButtonEvent(*child<engine::Button>(kWorldTab),
                        [this](engine::Widget&, engine::TouchEventType) { openChatByType(1); });
  tools.initButtonEvent(*child<engine::Button>(kSettings), [this](engine::Widget&, engine::TouchEventType) {
    input_->showExpression(false);
    FightController::getInstance(this->ctx()).openSettings();
  });
  tools.initButtonEvent(*child<engine::Button>(kFight), [this](engine::Widget&, engine::TouchEventType) {
    modulesOf(this->ctx()).removeOpenView(this);
    FightController::getInstance(this->ctx()).onEnter();
  });
  tools.initButtonEvent(*sendButton, [this](engine::Widget&, engine::TouchEventType) { send(); });
  worldPane_->addTouchEventListener(
      [this](engine::Widget&, engine::TouchEventType type) { onWorldPaneTouch(type); });
  openChatByType(1);
  root()->setVisible(false);
  input_->setVisible(false);
  runnerOf(ctx).AddRunObj(this, kPriority);
}

// The runner was given a raw pointer to this view, so it has to be taken back before the view is
// gone.
ChatView::~ChatView() { runnerOf(ctx()).RemoveRunObj(this); }

// Without a tab the last selected one stays. The fight view may not exist yet, hence the null
// check.
void ChatView::onEnter(std::optional<int> tab) {
  BaseView::onEnter();
  input_->setVisible(true);
  runnerOf(ctx()).AddRunObj(this, kPriority);
  if (tab) openChatByType(*tab);
  ChatController::getInstance(ctx()).chat_show = true;
  if (FightView* fight = FightController::getInstance(ctx()).view()) fight->setVisible(false);
}

void ChatView::onExit() {
  BaseView::onExit();
  input_->setVisible(false);
  // Records inserted after this stay queued until onEnter() registers the view again.
  runnerOf(ctx()).RemoveRunObj(this);
  ChatController::getInstance(ctx()).chat_show = false;
}

void ChatView::insertVo(const ChatVo& record) { chat_vo_list.push_back(record); }

// The world pane takes guild lines too, while the guild pane takes guild lines alone. The age in a
// line is worked out here, when it is laid out, and is not refreshed afterwards.
void ChatView::Update(double, double) {
  const ChatController& chat = ChatController::getInstance(ctx());
  for (int laid = 0; laid < kLinesPerFrame && !chat_vo_list.empty(); ++laid) {
    ChatVo record = std::move(chat_vo_list.front());
    chat_vo_list.pop_front();
    // A skipped notice still uses up one of the frame's `kLinesPerFrame` turns.
    if (record.type == ChatController::kNotice) continue;
    const std::string line = chat.windowLine(record);
    world_->add(line, jump_bottom);
    if (record.type == ChatController::kGuild) guild_->add(line, true);
  }
}

void ChatView::clearLabel() {
  world_->clear();
  guild_->clear();
  // Waiting records must go as well, or the next Update() would put old lines into the emptied
  // panes.
  chat_vo_list.clear();
}

void ChatView::openChatByType(int tab) {
  // Any value other than 2 selects the world tab. The button left visible is the one for the other
  // tab, so pressing it switches over.
  const bool world = tab != 2;
  worldPane_->setVisible(world);
  child<engine::Node>(kGuildTab)->setVisible(world);
  guildPane_->setVisible(!world);
  child<engine::Node>(kWorldTab)->setVisible(!world);
  input_->showExpression(false);
  chat_type = world ? 1 : 2;
}

// The checks run in order: level, empty text, cool-down, debug command, connection. A refused text
// stays in the box. A debug command also waits for a running cool-down, but it clears the box
// without starting a new one.
void ChatView::send() {
  const std::string text = input_->box().text();
  const RoleVo* role = roleInPlay(ctx());
  // With no role in play the level counts as 0.
  const int level = role ? role->level : 0;
  Message& message = messageOf(ctx());
  if (level < kLevelGate && (text.empty() || text.front() != '@')) return message.showMsg(kLevelText);
  if (text.empty()) return message.showMsg(kEmptyText);
  input_->showExpression(false);
  if (input_->coolingDown()) return message.showMsg(kCoolingText);
  ChatController& chat = ChatController::getInstance(ctx());
  if (chat.isCheat(text)) {
    input_->box().setText("");
    return;
  }
  // A line the connection cannot carry stays in the box, and the cool-down does not start.
  if (!chat.request11000(chat_type, text)) return message.showMsg(kNotSentText);
  input_->startCoolDown();
  input_->box().setText("");
}

void ChatView::onWorldPaneTouch(engine::TouchEventType type) {
  input_->showExpression(false);
  // The inner position goes negative as content lies below the view: y = -120 means 120 points are
  // hidden. While at most half the pane's height is hidden, new lines keep scrolling the world
  // pane down; a player reading further up is left in place.
  const float hidden = -worldPane_->innerPosition().y;  // content below the view
  jump_bottom = hidden <= all_label_height / 2;
  // The press time is kept so that a release within `kQuickTap` counts as a tap and opens the list
  // of other players.
  if (type == engine::TouchEventType::Began) click_time = infoOf(ctx()).now_time;
  if (type == engine::TouchEventType::Ended && infoOf(ctx()).now_time - click_time < kQuickTap)
    ChatController::getInstance(ctx()).openOtherList();
}

}  // namespace client
