#include "client/modules/login/SelectRole.h"

#include <algorithm>
#include <cmath>

#include "client/ClientContext.h"
#include "client/modules/login/LoginController.h"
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
  if (scroll_) scroll_->setScrollListener([this](engine::ScrollView&) { placeRows(false); });
  setRoot(root);
  addToUiGroup(root);
  root->setVisible(false);
}

std::string SelectRole::formatRoleLevel(int turn, int level) {
  if (turn <= 0) return "Lv." + std::to_string(level);
  std::string text = std::to_string(turn) + "转";
  if (level != 0) text += std::to_string(level) + "级";
  return text;
}

engine::NodePtr SelectRole::rowAt(std::size_t slot) {
  while (rows_.size() <= slot) {
    engine::LayoutLoader loader(LoginWidgets::of(ctx()).widgetContext());
    engine::LayoutResult layout = loader.load(kItemLayout);
    engine::NodePtr row = layout.root ? layout.root : engine::Node::create();
    std::size_t made = rows_.size();
    if (auto enter = findDescendantAs<engine::Button>(*row, 143)) {
      LoginWidgets::of(ctx()).tools().initButtonEvent(
          *enter, [this, made](engine::Widget&, engine::TouchEventType) {
            std::size_t role = roleOfRow(made);
            if (made < placedCount_ && role < roles_.size())
              LoginController::getInstance(ctx()).request10004(roles_[role].id);
          });
    }
    rows_.push_back(row);
  }
  return rows_[slot];
}

void SelectRole::fill(engine::Node& row, const RoleRow& role) {
  std::string head = "icon/head/role/role" + std::to_string(role.job) + ".png";
  if (auto image = findDescendantAs<engine::ImageView>(row, 144)) image->loadTexture(head);
  if (auto name = findDescendantAs<engine::Label>(row, 146)) name->setString(role.name);
  if (auto level = findDescendantAs<engine::Label>(row, 147))
    level->setString(formatRoleLevel(role.turn, role.turn_level));
}

void SelectRole::placeRows(bool refill) {
  if (!scroll_) return;
  // Row i spans [height - spacing * (i + 1), height - spacing * i] of the inner container.
  const engine::RectF seen = scroll_->visibleRect();
  const double count = static_cast<double>(roles_.size());
  const double top = std::floor((height_ - (seen.y + seen.height)) / kRowSpacing) - 1;
  const double bottom = std::ceil((height_ - seen.y) / kRowSpacing) + 1;
  const auto first = static_cast<std::size_t>(std::clamp(top, 0.0, count));
  const auto last = static_cast<std::size_t>(std::clamp(bottom, static_cast<double>(first), count));
  if (!refill && first == placedFirst_ && last - first == placedCount_) return;
  placedFirst_ = first;
  placedCount_ = last - first;
  for (std::size_t slot = 0; slot < placedCount_; ++slot) {
    const std::size_t role = first + slot;
    engine::NodePtr row = rowAt(slot);
    fill(*row, roles_[role]);
    row->setPosition(0, height_ - kRowSpacing * static_cast<float>(role + 1));
    if (row->parent() == nullptr) scroll_->addContentChild(row);
  }
  for (std::size_t slot = placedCount_; slot < rows_.size(); ++slot) rows_[slot]->removeFromParent();
}

void SelectRole::show(const std::vector<RoleRow>& roles) {
  roles_ = roles;
  if (!scroll_) {
    onEnter();
    return;
  }
  height_ = std::max(kMinContentHeight, kRowSpacing * static_cast<float>(roles_.size()));
  placedCount_ = 0;
  scroll_->setInnerContainerSize({kContentWidth, height_});
  scroll_->jumpToTop();
  placeRows(true);
  onEnter();
}

void SelectRole::onExit() {
  LoginPanel::onExit();
  for (auto& row : rows_) row->removeFromParent();
  roles_.clear();
  placedCount_ = 0;
}

}  // namespace client
