#include "client/modules/login/SelectRole.h"

#include <algorithm>

#include "client/ClientContext.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "support/Console.h"

namespace client {

SelectRole::SelectRole(ClientContext& ctx) : LoginPanel(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  scroll_ = child<engine::ScrollView>(kScroll);
  addToUiGroup(root);
  root->setVisible(false);
}

engine::NodePtr SelectRole::rowAt(std::size_t index) {
  while (rows_.size() <= index) {
    engine::NodePtr row = loadPart(kItemLayout);
    std::size_t position = rows_.size();
    {
      auto enter = child<engine::Button>(*row, kEnter);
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
  child<engine::ImageView>(row, kHead)->loadTexture(head);
  child<engine::Label>(row, kName)->setString(role.name);
  RoleUtils::formatRoleLevel(*child<engine::Label>(row, kLevel), role.turn, role.turn_level,
                             LevelWords::from(ctx().texts()));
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
