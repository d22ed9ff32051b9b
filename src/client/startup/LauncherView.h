#pragma once
// The progress screen of the update check (layout "login/launcher.layout"):
// background, bar and arrow centred at (320, 610), the status line at
// (320, 650) and the size line at (320, 610).

#include <memory>
#include <string>

#include "client/base/ChildRef.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/WidgetContext.h"

namespace engine {
class LayoutCache;
}  // namespace engine

namespace client {

class DownloadProgress;

class LauncherView {
 public:
  static constexpr const char* kLayout = "login/launcher.layout";
  // Below the dialog (depth 9), above everything else the scene holds before its layers.
  static constexpr int kDepth = 8;
  static constexpr ChildRef kStatus{"status"}, kSize{"size"}, kBar{"bar"};
  static constexpr ChildRef kLauncherChildren[] = {kStatus, kSize, kBar};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kLauncherChildren}};
  static constexpr ScreenChildren kChildren{"launcher", kLayouts};

  enum class Status { ReadingVersion = 1, Downloading = 2, FetchingServerList = 3 };

  // Builds the screen on `scene` (from its layout; bare labels and bar when the layout is missing).
  LauncherView(engine::LayoutCache& layouts, engine::Node& scene);

  // `showLauncherInfo`: the lines and bar of `status`; `progress` gives the downloading figures.
  void showLauncherInfo(Status status, const DownloadProgress* progress = nullptr);
  // Takes the screen off the scene.
  void remove();

  engine::Node& root() const { return *root_; }
  const std::string& statusText() const { return status_->text(); }
  const std::string& sizeText() const { return size_->text(); }
  float barPercent() const { return bar_->percent(); }

 private:
  void buildBare(engine::WidgetContext context);

  engine::NodePtr root_;
  std::shared_ptr<engine::Label> status_;
  std::shared_ptr<engine::Label> size_;
  std::shared_ptr<engine::LoadingBar> bar_;
};

}  // namespace client
