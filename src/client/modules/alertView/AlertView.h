#pragma once
// The slide-in tip: a picture and rich lines that slide in; the first tap on the
// tip during the opening completes it, the next tap (or a tap after it) closes
// the tip. The tip takes only the taps that land on it: it asks nothing, so a
// tap beside it reaches the screen behind (and closes the tip on its way).

#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenParts.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/scene/Node.h"
#include "support/LifetimeGuard.h"

namespace client {

class AlertView {
 public:
  static constexpr const char* kLayout = "alert/alertView.layout";
  static constexpr int kDepth = 5;
  static constexpr ChildRef kPanel{40}, kContent{43}, kHint{16}, kPicture{42}, kContentImage{"contentBg"},
      kBeside{"beside"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kContent, kHint, kPicture, kContentImage, kBeside};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"AlertView", kLayouts};
  // Where the picture stands on the screen when the tip opens, and where it slides to.
  static constexpr engine::Vec2 kPictureFrom{80, 617}, kPictureTo{145, 617};
  static constexpr double kOpening = 0.2;  // the content's scale to full, and its image's fade in

  // Loads the layout onto `uiUpLayer`, hidden.
  AlertView(engine::LayoutCache& layouts, const UITools& tools, engine::Node& uiUpLayer);
  ~AlertView();

  void showAlertView(const std::vector<std::string>& lines);

  bool show() const { return show_; }
  bool isOpen() const { return root_->isVisible(); }
  engine::Node& root() const { return *root_; }
  engine::Node* panel() const { return panel_.get(); }
  engine::Node* content() const { return content_.get(); }
  engine::Node* hint() const { return hint_.get(); }
  engine::Node* picture() const { return picture_.get(); }
  const std::vector<std::shared_ptr<RichLabel>>& rich_list() const { return rich_list_; }

 private:
  void tapped();
  ScreenParts parts_;
  engine::NodePtr root_, panel_, content_, hint_, picture_;
  std::vector<std::shared_ptr<RichLabel>> rich_list_;
  bool show_ = false;
  support::LifetimeGuard life_;
};

}  // namespace client
