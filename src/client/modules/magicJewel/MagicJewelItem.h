#pragma once
// One row of the magic treasure's feed list: an item cell with the item's name, the experience one piece
// gives, and a feed button. A stack of one piece is fed at once; a larger stack, like a tap on the cell,
// opens the item popup in its treasure-feeding mode. The pet star-up rows share its layout.

#include <memory>

#include "client/base/ChildRef.h"
#include "client/base/ScreenParts.h"
#include "client/modules/bag/GoodsVo.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class ClientContext;
class GoodsItem;

// An item the treasure can eat and the experience one piece of it gives.
struct JewelFeedEntry {
  GoodsPtr item;
  int exp = 0;
};

class MagicJewelItem {
 public:
  static constexpr const char* kLayout = "magicJewel/magicJewelItem.layout";
  static constexpr ChildRef kText{256}, kFeed{255}, kCell{"cell"};
  static constexpr ChildRef kRowChildren[] = {kText, kFeed, kCell};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"MagicJewelItem", kLayouts};

  // Builds the row into the content of `list`, hidden until it is given an entry.
  MagicJewelItem(ClientContext& ctx, engine::ScrollView& list);
  ~MagicJewelItem();
  MagicJewelItem(const MagicJewelItem&) = delete;
  MagicJewelItem& operator=(const MagicJewelItem&) = delete;

  void setItemInfo(const JewelFeedEntry& entry);
  // The row's feed button: nothing without an item; one piece is fed at once, more through the popup.
  void feed();
  // The cell's tap: the popup for the item in its treasure-feeding mode.
  void openPopup();

  engine::Node& node() const { return *root_; }
  GoodsItem& cell() const { return *cell_; }
  engine::Label& expText() const { return *text_; }
  engine::Button& feedButton() const { return *button_; }
  const GoodsPtr& item() const { return entry_.item; }

 private:
  ClientContext& ctx_;
  engine::ScrollView& list_;
  ScreenParts parts_;
  engine::NodePtr root_;
  std::unique_ptr<GoodsItem> cell_;
  std::shared_ptr<engine::Label> text_;
  std::shared_ptr<engine::Button> button_;
  JewelFeedEntry entry_;
};

}  // namespace client
