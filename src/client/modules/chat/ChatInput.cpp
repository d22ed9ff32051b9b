/*
 * Builds the chat input row and runs its two small states, the expression panel and the send
 * cool-down. Pressing an expression closes the panel and appends a "/n/" token to the box, the
 * form ChatFormat later turns into an image. The cool-down is a flag cleared by a delayed action;
 * this class refuses no send itself, so its owner has to ask coolingDown() first.
 */
#include "client/modules/chat/ChatInput.h"

#include "client/ContextPlatform.h"
#include "client/modules/chat/ChatFormat.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/NineSliceSprite.h"

namespace client {
namespace {
constexpr float kBoxWidth = 400, kBoxHeight = 50;
constexpr float kPanelWidth = 340, kPanelHeight = 260;
constexpr float kAcross = 63, kDown = 50;
constexpr int kPerRow = 5;
// Zero width hides the closed panel without touching its visibility flag, and the tweens run
// between this scale and 1.
constexpr float kClosedX = 0, kClosedY = 0.4f;
constexpr int kPanelTag = 77;
}  // namespace

// The button handlers capture `this`, so the object must stay at its address for as long as the
// buttons can be pressed.
ChatInput::ChatInput(ClientContext& ctx, engine::Node& parent, engine::Vec2 boxAt, engine::Button& send)
    : ctx_(ctx), send_(send) {
  engine::WidgetContext wc = widgetContextOf(ctx);
  box_ = engine::EditBox::create(wc.resources, wc.metrics, {kBoxWidth, kBoxHeight}, "Default/textBg.png");
  box_->setName("chatBox");
  box_->setPlaceholder("点击输入聊天内容");
  box_->setMaxLength(kMaxLength);
  box_->setReturnType(engine::ReturnKey::Done);
  box_->setAnchorPoint({0, 0.5f});
  box_->setPosition(boxAt);
  parent.addChild(box_);

  picker_ = engine::Button::create(wc.resources, wc.metrics, ChatFormat::expressionImage(kPickerExpression));
  picker_->setName("expressionBtn");
  picker_->setContentSize({40, 40});
  picker_->setScale(1.3f);
  picker_->setPosition(boxAt.x + kBoxWidth + 34, boxAt.y);
  parent.addChild(picker_);
  uiToolsOf(ctx).initButtonEvent(*picker_,
                                 [this](engine::Widget&, engine::TouchEventType) { showExpression(true); });

  auto frame = engine::NineSliceSprite::create(wc.resources, "commonUI/res/scrollBg.png");
  frame->setName("expressionPanel");
  frame->setTag(kPanelTag);
  frame->setContentSize({kPanelWidth, kPanelHeight});
  frame->setAnchorPoint({0.5f, 0});
  frame->setPosition(boxAt.x + kBoxWidth - kPanelWidth / 2, boxAt.y + kBoxHeight / 2 + 6);
  frame->setScale(kClosedX, kClosedY);
  frame->setLocalZOrder(10);
  for (int number = ChatFormat::kFirstExpression; number <= ChatFormat::kLastExpression; ++number) {
    // Numbers start at 1, hence the minus one: expression 7 lands in row 1, column 1, at x 44 + 63
    // = 107 and y 260 - 30 - 50 = 180.
    const int row = (number - 1) / kPerRow, column = (number - 1) % kPerRow;
    auto face = engine::Button::create(wc.resources, wc.metrics, ChatFormat::expressionImage(number));
    face->setName("e" + std::to_string(number));
    face->setContentSize({44, 44});
    face->setPosition(44 + kAcross * static_cast<float>(column),
                      kPanelHeight - 30 - kDown * static_cast<float>(row));
    uiToolsOf(ctx).initButtonEvent(*face, [this, number](engine::Widget&, engine::TouchEventType) {
      showExpression(false);
      box_->setText(box_->text() + "/" + std::to_string(number) + "/");
    });
    frame->addChild(face);
  }
  panel_ = frame;
  parent.addChild(panel_);
}

// `open_sp_` flips when a tween starts, not when it ends, so a toggle during the opening tween
// already counts the panel as open and closes it.
void ChatInput::showExpression(bool toggle) {
  panel_->stopAllActions();
  if (toggle && !open_sp_) {
    open_sp_ = true;
    panel_->runAction(engine::scaleTo(kPanelSeconds, 1, 1));
  } else if (open_sp_) {
    open_sp_ = false;
    panel_->runAction(engine::scaleTo(kPanelSeconds, kClosedX, kClosedY));
  }
}

// Call this when no cool-down is running: with two delayed actions the earlier one would clear the
// flag too soon. The action runs on the box because showExpression() stops all actions of the
// panel, which would cancel the timer and leave the flag set.
void ChatInput::startCoolDown() {
  sendChat_ = true;
  UITools::btnShowCD(send_, kCoolDownSeconds);
  box_->runAction(engine::sequenceOf(engine::delayTime(kCoolDownSeconds),
                                     engine::callFunc([this] { sendChat_ = false; })));
}

// The expression button and the panel keep their own visibility flags; just the box is switched
// here.
void ChatInput::setVisible(bool visible) {
  box_->setVisible(visible);
  if (!visible) showExpression(false);
}

}  // namespace client
