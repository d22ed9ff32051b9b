#pragma once
// The accordion list: group headers, at most one open, with the open group's
// items shown under its header. Buttons are made on demand and reused; the
// open group's items get buttons only within the visible band (and a screen
// of them either side), so a group of any size costs a few screens of buttons.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/utils/UITools.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

namespace client {

struct ListItem {
  std::string title;
  // Handed to the item action; an integer "color" picks the title's palette entry.
  nlohmann::json params;
};

struct ListGroup {
  std::string title;
  std::vector<ListItem> values;
};

struct ListViewOptions {
  std::string normalSkin;
  std::string selectedSkin;
  std::function<void(const nlohmann::json& params, int openGroup)> onItem;
  std::function<void(int openGroup)> onHeader;
  float headerWidth = 132;
  float headerHeight = 54;
  float itemWidth = 0;   // 0: the header width - 20
  float itemHeight = 0;  // 0: the header height - 5
  int fontSize = 24;
  // The game clock (`now_time`): presses and releases more than 0.2 s apart are no taps.
  std::function<double()> now;
};

class ListView : public engine::Node {
 public:
  static constexpr float kGap = 3;
  static constexpr double kTapLimit = 0.2;
  static constexpr double kMoveSeconds = 0.15;
  static constexpr float kOvershoot = 10;

  static std::shared_ptr<ListView> create(engine::WidgetContext context, const UITools& tools,
                                          ListViewOptions options, std::vector<ListGroup> groups);

  // Fills the list again; ends by toggling group 1 (open after a first filling).
  void initItems(std::vector<ListGroup> groups);
  // Opens group `index`, or closes all when it is the open one.
  void toggle(int index);
  // Header width × (list_height + item_height).
  engine::Size getContainSize() const;
  // The part of the list on show, in the list's own space (its headers run down
  // from y 0); the items outside it give up their buttons. Until it is set, the
  // band is the first kDefaultBandHeight below the top.
  void setVisibleBand(float bottom, float top);
  static constexpr float kDefaultBandHeight = 2272;

  int tabtype() const { return tabtype_; }
  float list_height() const { return list_height_; }
  float item_height() const { return item_height_; }
  const std::vector<std::shared_ptr<engine::Button>>& tab_list() const { return tab_list_; }
  // The item buttons in use, top first: button k shows item firstItem() + k of the open group.
  const std::vector<std::shared_ptr<engine::Button>>& item_list() const { return item_list_; }
  std::size_t firstItem() const { return firstItem_; }
  engine::Node& itemBlock() const { return *itemBlock_; }

 protected:
  ListView(engine::WidgetContext context, const UITools& tools) : context_(context), tools_(tools) {}

 private:
  std::shared_ptr<engine::Button> makeButton(const std::string& skin, engine::Size size, int paletteIndex);
  void buildItems(const ListGroup& group);
  // Where the open group's item block stands once the headers have moved.
  float itemBlockY() const;
  void moveHeaders();
  double now() const { return options_.now ? options_.now() : 0; }

  engine::WidgetContext context_;
  const UITools& tools_;
  ListViewOptions options_;
  std::vector<ListGroup> groups_;
  int tabtype_ = 0;
  float list_height_ = 0;
  float item_height_ = 0;
  std::vector<std::shared_ptr<engine::Button>> tab_list_;
  std::vector<std::shared_ptr<engine::Button>> item_list_;
  std::shared_ptr<engine::Node> itemBlock_;
  float bandBottom_ = -kDefaultBandHeight;
  float bandTop_ = 0;
  std::size_t firstItem_ = 0;
  double headerPressedAt_ = 0;
  double itemPressedAt_ = 0;
};

}  // namespace client
