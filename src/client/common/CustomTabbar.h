#pragma once
// A row or column of tabs of which exactly one is selected (tab 1 at first).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/utils/Colors.h"
#include "client/utils/UITools.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

namespace client {

struct TabbarOptions {
  std::string normalSkin;
  std::string selectedSkin;
  std::vector<std::string> titles;
  std::function<void(int index)> onSelect;
  float width = 132;
  float height = 54;
  float gap = 0;
  bool vertical = false;
  bool bottomUp = false;
  // When given, each title is a separate text at the button's centre moved by this offset.
  std::optional<engine::Vec2> textOffset;
};

class CustomTabbar : public engine::Node {
 public:
  static constexpr float kTitleFontSize = 24;

  static std::shared_ptr<CustomTabbar> create(engine::WidgetContext context, const UITools& tools,
                                              TabbarOptions options);

  // Selects tab `index` as a tap does; the selected tab or an index without a tab changes nothing.
  void changeIndex(int index);
  void setCallback(std::function<void(int index)> onSelect) { options_.onSelect = std::move(onSelect); }
  // Title colours used from the next change of selection on.
  void setFontColor(Color3B normal, Color3B selected);
  // A fixed title colour for one tab, at once and through every selection change.
  void setTabColorBySingle(int index, Color3B color);
  // Titles of the tabs that exist, by index.
  void setTabName(const std::map<int, std::string>& titles);

  int tabtype() const { return tabtype_; }
  // Tab `index` (1-based); nullptr when there is none.
  engine::Button* tab(int index) const;
  const std::vector<std::shared_ptr<engine::Button>>& tab_list() const { return tab_list_; }

 protected:
  CustomTabbar() = default;

 private:
  void build(engine::WidgetContext context, const UITools& tools);
  void restyle();
  TabbarOptions options_;
  int tabtype_ = 1;
  Color3B normalColor_{255, 255, 255};
  Color3B selectedColor_{255, 255, 255};
  std::map<int, Color3B> tab_color_;
  std::vector<std::shared_ptr<engine::Button>> tab_list_;
};

}  // namespace client
