#include "client/modules/login/SelectRole.h"

#include <algorithm>

#include "client/ClientContext.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/NodeSearch.h"
#include "client/utils/UITools.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "support/Console.h"

namespace client {

SelectRole::SelectRole(ClientContext& ctx) : LoginPanel(ctx) {
  engine::LayoutLoader loader(LoginWidgets::of(ctx).widgetContext());
  engine::LayoutResult layout = loader.load(kLayout);
  engine::NodePtr root = layout.root ? layout.root : engine::Node::create();
  if (!layout.root) console::print("SelectRole: " + layout.error);
  scroll_ = findDescendantAs<engine::ScrollView>(*root, 127);
  setRoot(root);
  addToUiGroup(root);
  root->setVisible(false);
}

engine::NodePtr SelectRole::rowAt(std::size_t index) {
  while (rows_.size() <= index) {
    engine::LayoutLoader loader(LoginWidgets::of(ctx()).widgetContext());
    engine::LayoutResult layout = loader.load(kItemLayout);
    engine::NodePtr row = layout.root ? layout.root : engine::Node::create();
    std::size_t position = rows_.size();
    if (auto enter = findDescendantAs<engine::Button>(*row, 143)) {
      LoginWidgets::of(ctx()).tools().initButtonEvent(
          *enter, [this, position](engine::Widget&, engine::TouchEventType) {
            if (position < roles_.size())
              LoginController::getInstance(ctx()).request10004(roles_[position].id);
          });
    }
    rows_.push_back(row);
  }
  return rows_[index];
}

void SelectRole::fill(engine::Node& row, const RoleRow& role) {
  std::string head = "icon/head/role/role" + std::to_string(role.job) + ".png";
  if (auto image = findDescendantAs<engine::ImageView>(row, 144)) image->loadTexture(head);
  if (auto name = findDescendantAs<engine::Label>(row, 146)) name->setString(role.name);
  if (auto level = findDescendantAs<engine::Label>(row, 147))
    RoleUtils::formatRoleLevel(*level, role.turn, role.turn_level, LevelWords::from(ctx().texts()));
}

void SelectRole::show(const std::vector<RoleRow>& roles) {
  roles_ = roles;
  if (!scroll_) {
    onEnter();
    return;
  }
  float height = std::max(kMinContentHeight, kRowSpacing * static_cast<float>(roles.size()));
  scroll_->setInnerContainerSize({kContentWidth, height});
  for (std::size_t i = 0; i < roles.size(); ++i) {
    engine::NodePtr row = rowAt(i);
    fill(*row, roles[i]);
    row->setPosition(0, height - kRowSpacing * static_cast<float>(i + 1));
    if (row->parent() == nullptr) scroll_->addContentChild(row);
  }
  for (std::size_t i = roles.size(); i < rows_.size(); ++i) rows_[i]->removeFromParent();
  scroll_->jumpToTop();
  onEnter();
}

void SelectRole::onExit() {
  LoginPanel::onExit();
  for (auto& row : rows_) row->removeFromParent();
}

}  // namespace client
