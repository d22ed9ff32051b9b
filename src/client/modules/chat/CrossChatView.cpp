/*
 * Lays queued chat records out as lines, a few per frame, and sends the player's own text against
 * a price. Records wait in chat_vo_list until Update hands them to the ring along with
 * jump_bottom, which the pane's touch listener keeps up to date. Sending has two stages: send
 * checks the text and the level and opens a dialog, then sendConfirmed checks the diamonds and the
 * cool-down before making the request.
 */
#include "client/modules/chat/CrossChatView.h"

#include "client/common/Alert.h"
#include "client/core/Runner.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/chat/ChatView.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
constexpr int kPriority = 3;
}  // namespace

CrossChatView::CrossChatView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiGroup(root);
  pane_ = child<engine::ScrollView>(kPane);
  ring_ = std::make_unique<ChatRing>(widgetContext(), *pane_, show_label_num, all_label_height);
  auto sendButton = child<engine::Button>(kSend);
  input_ =
      std::make_unique<ChatInput>(ctx, *child<engine::Node>(kBoxHolder), engine::Vec2{0, 0}, *sendButton);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*sendButton, [this](engine::Widget&, engine::TouchEventType) { send(); });
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent2(*std::static_pointer_cast<engine::Widget>(root),
                         [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  pane_->addTouchEventListener([this](engine::Widget&, engine::TouchEventType) {
    input_->showExpression(false);
    // New lines pull the pane down only while it is within half its height of the bottom: an inner
    // y of -200 gives 200 <= 240 and true, -300 gives false.
    jump_bottom = -pane_->innerPosition().y <= all_label_height / 2;
  });
  root->setVisible(false);
  input_->setVisible(false);
  runnerOf(ctx).AddRunObj(this, kPriority);
}

// The runner was given a bare pointer to this view, so it must drop it before the view is gone.
CrossChatView::~CrossChatView() { runnerOf(ctx()).RemoveRunObj(this); }

void CrossChatView::onEnter() {
  BaseView::onEnter();
  input_->setVisible(true);
  runnerOf(ctx()).AddRunObj(this, kPriority);
}

void CrossChatView::onExit() {
  BaseView::onExit();
  input_->setVisible(false);
  runnerOf(ctx()).RemoveRunObj(this);
}

void CrossChatView::Update(double, double) {
  const ChatController& chat = ChatController::getInstance(ctx());
  for (int laid = 0; laid < kLinesPerFrame && !chat_vo_list.empty(); ++laid) {
    ChatVo record = std::move(chat_vo_list.front());
    chat_vo_list.pop_front();
    // A skipped notice still uses up one of the frame's five turns.
    if (record.type == ChatController::kNotice) continue;
    ring_->add(chat.crossLine(record), jump_bottom);
  }
}

void CrossChatView::clearLabel() {
  ring_->clear();
  chat_vo_list.clear();
}

void CrossChatView::send() {
  const std::string text = input_->box().text();
  Message& message = messageOf(ctx());
  if (text.empty()) return message.showMsg(ChatView::kEmptyText);
  const RoleVo* role = roleInPlay(ctx());
  // With no role in play the level counts as 0, so the gate below refuses the message.
  const int level = role ? role->level : 0;
  if (level < kLevelGate) return message.showMsg(kLevelText);
  input_->showExpression(false);
  AlertOptions ask;
  ask.content = std::string(kAsk);
  ask.key = std::string(kTipsKey);
  // The text is captured by value, so the dialog sends what the box held when send was pressed.
  ask.confirm = [this, text] { sendConfirmed(text); };
  alertOf(ctx()).showAlert(std::move(ask));
}

void CrossChatView::sendConfirmed(const std::string& text) {
  const RoleVo* role = roleInPlay(ctx());
  const long long golds = role ? role->golds : 0;
  Message& message = messageOf(ctx());
  if (golds < kPrice) return message.showMsg(kNoDiamonds);
  if (input_->coolingDown()) return message.showMsg(ChatView::kCoolingText);
  // When the request fails, the text stays in the box and no cool-down starts, so the player can
  // try again at once.
  if (!ChatController::getInstance(ctx()).request11000(ChatController::kCross, text))
    return message.showMsg(ChatView::kNotSentText);
  input_->startCoolDown();
  input_->box().setText("");
}

}  // namespace client
