#pragma once
// The help page: a scrolling list of rich lines, the help section of a feature.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenParts.h"
#include "client/core/BuildSettings.h"
#include "client/language/TextTables.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/ScrollView.h"

namespace client {

class HelpView {
 public:
  static constexpr const char* kLayout = "help/helpView.layout";
  static constexpr ChildRef kPanel{62}, kScroll{86}, kClose{87};
  static constexpr ChildRef kViewChildren[] = {kPanel, kScroll, kClose};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"HelpView", kLayouts};
  static constexpr float kLabelWidth = 550, kContentWidth = 606, kPageHeight = 734;
  static constexpr float kLineX = 296, kLineGap = 4, kTopMargin = 5;

  // Loads the page onto `uiUpLayer`, centred and hidden.
  HelpView(engine::LayoutCache& layouts, const UITools& tools, engine::Node& uiUpLayer,
           const TextTables& texts, const BuildSettings& build);
  ~HelpView();

  // Fills the page with section `helpId` of help_lang and shows it.
  void initInfo(int helpId);
  // Hides the page and removes its line labels.
  void onExit();

  // The lines of a section with the edition's title put in.
  std::vector<std::string> sectionLines(int helpId) const;
  bool isOpen() const { return root_->isVisible(); }
  engine::Node& root() const { return *root_; }
  engine::ScrollView* scroll() const { return scroll_.get(); }
  const std::vector<std::shared_ptr<RichLabel>>& labels() const { return labels_; }

 private:
  void layoutLines();
  ScreenParts parts_;
  const TextTables& texts_;
  const BuildSettings& build_;
  engine::NodePtr root_;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<std::shared_ptr<RichLabel>> labels_;
};

// `text` with every occurrence of `from` replaced by `to` (plain text, left to right).
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace client
