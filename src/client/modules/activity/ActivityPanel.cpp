/*
 * Carries an activity panel through its openings and closings. A derived panel calls build()
 * first, since onEnter() animates the root that build() loads. onEnter() shows the panel before
 * onShown() runs, and onExit() runs onClosed() before the base class closes the view.
 */
#include "client/modules/activity/ActivityPanel.h"

#include "client/modules/activity/ActivityController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"

namespace client {

ActivityPanel::ActivityPanel(ClientContext& ctx, const ScreenChildren& children)
    : ScreenBase(ctx, children) {}

ActivityPanel::~ActivityPanel() = default;

void ActivityPanel::build(const char* layout) {
  engine::NodePtr node = loadLayout(layout);
  UITools::alignCenter(*node);
  addToUiUpGroup(node, 1);
}

void ActivityPanel::onEnter() {
  UITools::showAnimate(*root());
  BaseView::onEnter();
  onShown();
}

void ActivityPanel::onExit() {
  onClosed();
  BaseView::onExit();
}

// The root is tested first, so a panel without a layout counts as hidden.
bool ActivityPanel::isShown() const { return root() && UITools::isVisible(*root()); }

void ActivityPanel::onTap(const ChildRef& ref, std::function<void()> tapped) {
  uiToolsOf(ctx()).initButtonEvent(
      *child<engine::Widget>(ref),
      [tapped = std::move(tapped)](engine::Widget&, engine::TouchEventType) { tapped(); });
}

ActivityController& ActivityPanel::controller() const { return ActivityController::getInstance(ctx()); }

}  // namespace client
