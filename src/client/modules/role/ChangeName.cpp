/*
 * Serves as one dialog for renaming either a guild or a role. The kind given to open picks the
 * texts and is kept until confirm, where it picks the request. The dialog is built once, hidden,
 * and each open resets it.
 */
#include "client/modules/role/ChangeName.h"

#include "client/modules/role/RoleController.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"

namespace client {

ChangeName::ChangeName(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiUpGroup(root);
  UITools::alignCenter(*root);
  title_ = child<engine::Label>(kTitle);
  prompt_ = child<engine::Label>(kPrompt);
  field_ = child<engine::TextField>(kField);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kConfirm),
                                 [this](engine::Widget&, engine::TouchEventType) { confirm(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  // Stays hidden until open has set the kind and the texts.
  root->setVisible(false);
}

void ChangeName::open(int kind) {
  kind_ = kind;
  bool guild = kind == 2;
  title_->setString(guild ? "更换帮派名称" : "更换角色名称");
  prompt_->setString(guild ? "请输入新的帮派名称" : "请输入新的角色名称");
  // The dialog is reused, so the name typed last time has to be cleared.
  field_->setText("");
  field_->setVisible(true);
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void ChangeName::confirm() {
  std::string name = field_->text();
  if (name.empty()) {
    messageOf(ctx()).showMsg("请输入新的名字！");
    return;
  }
  RoleController& role = RoleController::getInstance(ctx());
  // Kind 2 is the guild; any other value renames the role.
  if (kind_ == 2) {
    role.request18021(name);
  } else {
    role.request13014(name);
  }
  // Closes right after sending, without waiting for an answer.
  onExit();
}

void ChangeName::onExit() {
  // The field is hidden separately from the dialog, so open has to show it again.
  field_->setVisible(false);
  BaseView::onExit();
}

}  // namespace client
