#pragma once
// The magic treasure's screen: the treasure's image now and at the next level, its four property bonuses
// and fight skill, the experience bar, the essence owned, training once or ten times, and a feed panel
// that slides out below with one row per bag item the treasure can eat. Made by the controller on the
// first opening past the level gate and kept; it refills from every record, shown or hidden.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/magicJewel/MagicJewelItem.h"
#include "client/modules/magicJewel/MagicJewelVo.h"

namespace engine {
class Button;
class Label;
class LoadingBar;
class ImageView;
class ScrollView;
}  // namespace engine

namespace client {

class RichLabel;

class MagicJewelView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "magicJewel/magicJewelView.layout";
  static constexpr int kHelpPage = 20;
  static constexpr ChildRef kPanel{"Panel_1"}, kInfo{"Panel_1/Image_1"}, kFeed{"Panel_1/Image_2"},
      kCurrent{"Image_1/jewel_now"}, kNext{"Image_1/jewel_next"}, kTopText{"Image_1/topText"},
      kLevelText{"Image_1/levelText"}, kExpText{"Image_1/expText"}, kExpBar{"Image_1/expBar"},
      kEssenceText{"Image_1/essenceText"}, kLines{"Image_1/lines"}, kEmpty{"Image_2/emptyText"},
      kList{"Image_2/ScrollView_1"};
  static constexpr ChildRef kButtons[] = {"Image_1/Button_1", "Image_1/Button_2", "Image_1/Button_3",
                                          "Image_1/Button_4", "Image_1/Button_5"};
  static constexpr ChildRef kViewChildren[] = {
      kPanel,     kInfo,       kFeed,       kCurrent,     kNext,       kTopText,
      kLevelText, kExpText,    kExpBar,     kEssenceText, kLines,      kEmpty,
      kList,      kButtons[0], kButtons[1], kButtons[2],  kButtons[3], kButtons[4]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"MagicJewelView", kLayouts};

  // The panels' places with the feed panel closed and open (x 320 both), and the slide's length.
  static constexpr float kInfoClosedY = 568, kInfoOpenY = 730, kFeedClosedY = 390, kFeedOpenY = 234;
  static constexpr double kSlideSeconds = 0.6;
  // The feed list: rows 114 apart in a content at least 578 wide and 256 high.
  static constexpr float kRowPitch = 114, kListWidth = 578, kListHeight = 256, kRowY = 168;

  explicit MagicJewelView(ClientContext& ctx);
  ~MagicJewelView() override;

  // Opening animation, shown, and the treasure asked again: the screen fills from the answer.
  void onEnter() override;
  // Keeps the record, fills the info panel and rebuilds the feed list.
  void setInfo(const MagicJewelVo& record);
  // Button 2 (once) and button 3 (ten times): sent at once with essence enough, else asked first.
  void trainOnce();
  void trainTen();
  // Button 4: opens or closes the feed panel.
  void toggleFeed();

  bool feedOpen() const { return feedOpen_; }
  int essence() const { return essence_; }
  // The feed rows on show, in list order.
  std::vector<const MagicJewelItem*> rowsShown() const;
  std::string propLine(int index) const;
  std::string skillLine() const;
  engine::Label& expText() const;
  engine::LoadingBar& expBar() const;
  engine::ImageView& currentImage() const;
  engine::ImageView& nextImage() const;
  engine::Label& topText() const;
  engine::Label& levelText() const;
  engine::Label& essenceText() const;
  engine::Label& emptyText() const;
  engine::Button& button(int n) const;

  // The bar's fill for `cur` of `max` experience: a level that needs none shows full.
  static int barPercent(int cur, int max);

 private:
  void fillInfo(const MagicJewelVo& record);
  void fillFeedList();
  void train(int times);
  void askTraining(int times, std::string text);

  std::optional<MagicJewelVo> info_;
  std::array<std::shared_ptr<RichLabel>, 4> propLines_;
  std::shared_ptr<RichLabel> skillLine_;
  std::vector<std::unique_ptr<MagicJewelItem>> rows_;
  int essence_ = 0;
  bool feedOpen_ = false;
};

}  // namespace client
