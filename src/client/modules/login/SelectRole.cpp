/*
 * Shows a role list through a small pool of reusable rows. show stores the list, sizes the scroll
 * area and places the rows; later scroll events call placeRows again, which works out the range of
 * roles in view and refills the pool. placedFirst_ links slots to roles, so a button finds its
 * role when it is pressed.
 */
#include "client/modules/login/SelectRole.h"

#include <algorithm>
#include <cmath>

#include "client/language/TextTables.h"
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
  if (scroll_) scroll_->setScrollListener([this](engine::ScrollView&) { placeRows(false); });
  addToUiGroup(root);
  root->setVisible(false);
}

engine::NodePtr SelectRole::rowAt(std::size_t slot) {
  while (rows_.size() <= slot) {
    engine::NodePtr row = loadPart(kItemLayout);
    // Captured by value below, so the button stays tied to its slot while the role changes: slot 2
    // with placedFirst_ 5 enters roles_[7].
    std::size_t made = rows_.size();
    {
      auto enter = child<engine::Button>(*row, kEnter);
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
  child<engine::ImageView>(row, kHead)->loadTexture(head);
  child<engine::Label>(row, kName)->setString(role.name);
  RoleUtils::formatRoleLevel(*child<engine::Label>(row, kLevel), role.turn, role.turn_level,
                             LevelWords::from(textsOf(ctx())));
}

void SelectRole::placeRows(bool refill) {
  if (!scroll_) return;
  // Row i spans [height - spacing * (i + 1), height - spacing * i] of the inner container.
  const engine::RectF seen = scroll_->visibleRect();
  // Doubles let top fall below zero before clamping. Ten roles give height 1600; a 950-high view
  // at the top spans 650 to 1600, so top is -1, clamped to 0, bottom is 6 + 1, and roles 0 to 6
  // get rows.
  const double count = static_cast<double>(roles_.size());
  const double top = std::floor((height_ - (seen.y + seen.height)) / kRowSpacing) - 1;
  const double bottom = std::ceil((height_ - seen.y) / kRowSpacing) + 1;
  const auto first = static_cast<std::size_t>(std::clamp(top, 0.0, count));
  const auto last = static_cast<std::size_t>(std::clamp(bottom, static_cast<double>(first), count));
  // Scrolling within the same range needs no work; a new list passes refill, as the same range may
  // then hold other roles.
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
  // Surplus rows leave the scroll view but stay in rows_ for reuse.
  for (std::size_t slot = placedCount_; slot < rows_.size(); ++slot) rows_[slot]->removeFromParent();
}

void SelectRole::show(const std::vector<RoleRow>& roles) {
  roles_ = roles;
  if (!scroll_) {
    onEnter();
    return;
  }
  // With two roles the height is still 950, so the rows sit at 790 and 630, against the top edge.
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
  // With no roles and no placed rows, the check in the button handler refuses a late press.
  roles_.clear();
  placedCount_ = 0;
}

}  // namespace client
