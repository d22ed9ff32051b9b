/*
 * Puts the start-up screen into the scene and fills its two texts and bar from the current status.
 * The widgets come from a layout or, when that fails to load, from a plain set built in code, and
 * both fill the same members, so the status display need not know which is in use.
 */
#include "client/startup/LauncherView.h"

#include "client/base/ScreenParts.h"
#include "client/startup/DownloadProgress.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

LauncherView::LauncherView(engine::LayoutCache& layouts, engine::Node& scene) {
  ScreenParts parts(layouts, kChildren);
  root_ = parts.load(kLayout);
  if (parts.failed(*root_)) {
    buildBare(parts.widgetContext());
  } else {
    status_ = parts.child<engine::Label>(*root_, kStatus);
    size_ = parts.child<engine::Label>(*root_, kSize);
    bar_ = parts.child<engine::LoadingBar>(*root_, kBar);
  }
  // Added only after the branch, because the bare version replaces the root that failed to load.
  scene.addChild(root_, kDepth);
}

void LauncherView::buildBare(engine::WidgetContext context) {
  root_ = engine::Node::create();
  root_->setName("launcher");
  bar_ = engine::LoadingBar::create(context.resources, "recharge/res/bluebar.png");
  bar_->setPosition({320, 610});
  bar_->setScale(7.7f, 1.6f);
  status_ = engine::Label::create(context.metrics, "", 24);
  status_->setPosition({320, 650});
  size_ = engine::Label::create(context.metrics, "", 24);
  // The size text has the same position as the bar, so the two overlap.
  size_->setPosition({320, 610});
  root_->addChild(bar_);
  root_->addChild(status_);
  root_->addChild(size_);
}

void LauncherView::showLauncherInfo(Status status, const DownloadProgress* progress) {
  switch (status) {
    case Status::ReadingVersion:
      status_->setString("获取游戏版本信息中，请稍后");
      size_->setString("");
      // No share is measured in this step, so the bar is simply shown full.
      bar_->setPercent(100);
      break;
    case Status::Downloading:
      // Without figures the texts and the bar keep what they showed before.
      if (progress == nullptr) break;
      status_->setString(progress->statusLine());
      size_->setString(progress->sizeLine());
      bar_->setPercent(static_cast<float>(progress->percent()));
      break;
    case Status::FetchingServerList:
      status_->setString("获取服务器列表中，请稍后");
      size_->setString("");
      bar_->setPercent(100);
      break;
  }
}

// This only detaches the tree; the members are not reset.
void LauncherView::remove() { root_->removeFromParent(); }

}  // namespace client
