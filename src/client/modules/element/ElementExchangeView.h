#pragma once
// The element exchange page: a tab bar of the four shard names choosing the source element, the shards
// held of each, and one exchange row for each of the other three elements.

#include <array>
#include <memory>

#include "client/base/ScreenBase.h"
#include "client/modules/element/ElementItem.h"

namespace client {

class CustomTabbar;
struct ElementModel;

class ElementExchangeView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/eleExchangeLayout.layout";
  static constexpr ChildRef kPanel{"panel"}, kList{"scrollView"};
  static constexpr ChildRef kShards[] = {"element1Lbl", "element2Lbl", "element3Lbl", "element4Lbl"};
  static constexpr ChildRef kPageChildren[] = {kPanel, kList, kShards[0], kShards[1], kShards[2], kShards[3]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kPageChildren}};
  static constexpr ScreenChildren kChildren{"ElementExchangeView", kLayouts};

  // What one exchange gives and takes.
  static constexpr int kGiven = 5000;
  static constexpr int kTaken = 2500;
  static constexpr float kListWidth = 540, kListHeight = 400, kRowPitch = 133;

  explicit ElementExchangeView(ClientContext& ctx);
  ~ElementExchangeView() override;

  // Shows the model's shards and the rows of the source element.
  void updateView(const ElementModel& model);
  // Makes `type` the source element (as its tab does).
  void chooseSource(int type);

  int source() const { return source_; }
  // The element row `row` (1 to 3) offers now.
  int target(int row) const;
  ElementItem& row(int index) const { return *rows_[static_cast<std::size_t>(index - 1)]; }
  CustomTabbar& tabs() const { return *tabbar_; }

 private:
  void updateRows();

  int source_ = 1;
  std::shared_ptr<CustomTabbar> tabbar_;
  std::array<std::unique_ptr<ElementItem>, 3> rows_;
};

}  // namespace client
