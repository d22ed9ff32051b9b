#pragma once
// The rules window of the demon towers, on the help page's layout: one label
// holding the whole text in a scroll area. A new window is built for each
// opening and destroyed when closed.

#include <string>

#include "client/base/ScreenBase.h"
#include "client/modules/help/HelpView.h"

namespace client {

class TowerHelp : public ScreenBase {
 public:
  static constexpr const char* kLayout = HelpView::kLayout;
  static constexpr ChildRef kScroll{86}, kClose{87};
  static constexpr ChildRef kViewChildren[] = {kScroll, kClose};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"tower rules", kLayouts};
  static constexpr float kFontSize = 26;

  // Builds and shows a new window (through the purgatory controller, which holds it).
  static void open(ClientContext& ctx);

  explicit TowerHelp(ClientContext& ctx);
  // The whole text: the title line and the rules.
  static std::string rulesText();
  std::string shownText() const;
};

}  // namespace client
