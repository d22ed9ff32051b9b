/*
 * Runs one window in two modes: refresh chooses the mode, sets the texts to match and shows the
 * window, and btnHandler later reads the mode and the edit box when the action button is pressed.
 * Kind 1 searches and any other kind creates. A search goes straight to GuildController, while a
 * creation passes local checks and an alert before its request is sent.
 */
#include "client/modules/guild/GuildCreateOrSearchView.h"

#include <string>

#include "client/common/Alert.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"

namespace client {
namespace {
constexpr float kBoxWidth = 434, kBoxHeight = 50;
constexpr int kFontSize = 24;

// In UTF-8 no byte of a multi-byte character equals one of these ASCII blanks, so a byte-wise
// search cannot split a Chinese name.
bool hasBlank(const std::string& text) { return text.find_first_of(" \t\r\n\f\v") != std::string::npos; }
}  // namespace

GuildCreateOrSearchView::GuildCreateOrSearchView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  engine::WidgetContext wc = widgetContext();
  box_ = engine::EditBox::create(wc.resources, wc.metrics, {kBoxWidth, kBoxHeight}, "Default/textBg.png");
  box_->setName("nameBox");
  box_->setFontSize(kFontSize);
  box_->setMaxLength(kMaxLength);
  box_->setAnchorPoint({0.5f, 0.5f});
  child<engine::Node>(kBoxHolder)->addChild(box_);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kAction),
                                 [this](engine::Widget&, engine::TouchEventType) { btnHandler(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  // The window is built hidden; refresh must run before it is used, since it sets the mode as well
  // as showing the window.
  root->setVisible(false);
}

// The kind is kept in type for btnHandler, and the box is emptied so that text from an earlier use
// does not carry over into the other mode.
void GuildCreateOrSearchView::refresh(int kind) {
  type = kind;
  child<engine::Label>(kTitle)->setString(kind == 1 ? "查找帮派" : "创建帮派");
  child<engine::Button>(kAction)->setTitleText(kind == 1 ? "查找" : "创建");
  box_->setPlaceholder(kind == 1 ? "请输入帮派名或帮派ID" : "请输入帮派名");
  box_->setText("");
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void GuildCreateOrSearchView::btnHandler() {
  ClientContext& c = ctx();
  GuildController& guild = GuildController::getInstance(c);
  const std::string text = box_->text();
  if (type == 1) {
    guild.request18002(text);
    return onExit();
  }
  const RoleVo* role = roleInPlay(c);
  // Without a role in play the balance counts as 0, so the price check decides that case too.
  const long long golds = role ? role->golds : 0;
  if (golds < GuildController::kCreatePrice) return messageOf(c).showMsg("钻石不足");
  if (text.empty() || hasBlank(text)) return messageOf(c).showMsg("输入的帮派名不符合");
  AlertOptions ask;
  ask.content = std::string("是否消耗300钻石，创建帮派？");
  // The callback holds the context and its own copy of the name, not this, so it still works if
  // the window is reused or destroyed while the alert is open.
  ask.confirm = [&c, text] { GuildController::getInstance(c).request18003(text); };
  onExit();
  alertOf(c).showAlert(std::move(ask));
}

void GuildCreateOrSearchView::onExit() { BaseView::onExit(); }

void GuildCreateOrSearchView::deleteAll() { root()->removeFromParent(); }

}  // namespace client
