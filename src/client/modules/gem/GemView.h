#pragma once
// The gem screen: the ten equipment parts on two pages of five (locked below their opening level, badged
// where a gem can be raised); for the selected part a ring of three gems that turns the lowest one to the
// bottom, with its experience bar, cost and open or upgrade button; the part's two extra gems; and a
// stage-bonus panel that slides open. Made by the gem controller on its first opening and kept.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/RunObject.h"
#include "client/core/event/EventBinding.h"
#include "client/utils/RichLabel.h"

namespace engine {
class Button;
class Label;
class LoadingBar;
class NineSliceSprite;
class PageView;
class Sprite;
}  // namespace engine

namespace client {

class GemView : public ScreenBase, public RunObject {
 public:
  static constexpr const char* kLayout = "gem/gem.layout";
  static constexpr int kHelpPage = 10;
  static constexpr int kRunnerPriority = 4;
  static constexpr ChildRef kMain{3}, kPages{4}, kUpgrade{34}, kRingInfo{75}, kExpText{31}, kExpBar{30},
      kExtraInfo{76}, kPage1{5}, kPage2{6}, kLeft{94}, kRight{93}, kRing{85}, kClose{73}, kAward{200},
      kHelp{87};
  static constexpr ChildRef kPartButtons[] = {"#5/Image_1", "#5/Image_2", "#5/Image_3", "#5/Image_4",
                                              "#5/Image_5", "#6/Image_1", "#6/Image_2", "#6/Image_3",
                                              "#6/Image_4", "#6/Image_5"};
  static constexpr ChildRef kLights[] = {"#5/Image_1/lightbox", "#5/Image_2/lightbox", "#5/Image_3/lightbox",
                                         "#5/Image_4/lightbox", "#5/Image_5/lightbox", "#6/Image_1/lightbox",
                                         "#6/Image_2/lightbox", "#6/Image_3/lightbox", "#6/Image_4/lightbox",
                                         "#6/Image_5/lightbox"};
  // Ring gems 1 to 3, then extra gems 1 and 2.
  static constexpr ChildRef kGems[] = {"Sprite_3", "Sprite_2", "Sprite_1", "Sprite_4", "Sprite_5"};
  static constexpr ChildRef kGemImages[] = {"Sprite_3/gem", "Sprite_2/gem", "Sprite_1/gem", "Sprite_4/gem",
                                            "Sprite_5/gem"};
  static constexpr ChildRef kGemBoxes[] = {"Sprite_3/selectbox", "Sprite_2/selectbox", "Sprite_1/selectbox",
                                           "Sprite_4/selectbox", "Sprite_5/selectbox"};
  static constexpr ChildRef kViewChildren[] = {
      kMain,           kPages,          kUpgrade,        kRingInfo,       kExpText,        kExpBar,
      kExtraInfo,      kLeft,           kRight,          kRing,           kClose,          kAward,
      kHelp,           kPage1,          kPage2,          kPartButtons[0], kPartButtons[1], kPartButtons[2],
      kPartButtons[3], kPartButtons[4], kPartButtons[5], kPartButtons[6], kPartButtons[7], kPartButtons[8],
      kPartButtons[9], kLights[0],      kLights[1],      kLights[2],      kLights[3],      kLights[4],
      kLights[5],      kLights[6],      kLights[7],      kLights[8],      kLights[9],      kGems[0],
      kGems[1],        kGems[2],        kGems[3],        kGems[4],        kGemImages[0],   kGemImages[1],
      kGemImages[2],   kGemImages[3],   kGemImages[4],   kGemBoxes[0],    kGemBoxes[1],    kGemBoxes[2],
      kGemBoxes[3],    kGemBoxes[4]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GemView", kLayouts};

  // The ring: its centre in the main panel, its radius, the radius after a shrink.
  static constexpr float kHalf = 300;
  static constexpr float kCentreY = 120 + kHalf;
  static constexpr float kRadiusMax = 160;
  static constexpr float kShrunk = 80;
  static constexpr float kSettled = 155;

  explicit GemView(ClientContext& ctx);
  ~GemView() override;

  void onEnter() override;
  void onExit() override;
  // Redraws the selected part; `shrink` starts the ring small, `noTurn` leaves it where it stands.
  void initInfo(bool shrink = false, bool noTurn = false);
  // Redraws the extra-gem panel when an extra gem is selected.
  void refreshInfo();
  void setSign();
  void selectPart(int part);
  void turnPage(int page);
  // A tap on gem 1 to 5 (4 and 5 the extra gems).
  void tapGem(int index);
  void upgrade();
  void toggleAward();
  void Update(double now_time, double elapse_time) override;

  int selectedPart() const { return select_part; }
  std::optional<int> selectedIndex() const { return seleted_index; }
  // The angle (degrees) at which ring gem k (1-3) stands, and the ring's radius.
  float gemAngle(int k) const;
  float radius() const { return radius_; }
  bool turning() const;
  engine::Label& costText() const { return *cost_; }
  engine::Label& gainText() const { return *gain_; }
  engine::Label& totalText() const { return *total_; }
  engine::Label& expText() const { return *expText_; }
  engine::LoadingBar& expBar() const { return *expBar_; }
  engine::Button& upgradeButton() const { return *upgrade_; }
  const std::vector<std::shared_ptr<RichLabel>>& awardLines() const { return awardLines_; }
  bool awardOpen() const { return open_sp; }
  std::string gemLabel(int index) const {
    return gemLabels_[static_cast<std::size_t>(index - 1)]->labelString();
  }

 private:
  void setGemInfo();
  void setGemLevel();
  void setGemAward();
  void drawRingGem();
  void highlight(int index);
  void placeRing();
  void closeAward();
  void setLine(engine::Label& label, const std::string& text, int palette, int size = 22);

  EventBindings updateEve;
  std::shared_ptr<engine::PageView> pages_;
  std::shared_ptr<engine::Button> upgrade_;
  std::shared_ptr<engine::Label> expText_;
  std::shared_ptr<engine::LoadingBar> expBar_;
  std::shared_ptr<engine::Label> pageText_, cost_, gain_, total_;
  std::array<std::shared_ptr<engine::Label>, 2> current_, next_;
  std::array<std::shared_ptr<RichLabel>, 5> gemLabels_;
  std::shared_ptr<engine::NineSliceSprite> awardPanel_;
  std::vector<std::shared_ptr<RichLabel>> awardLines_;
  std::map<int, std::shared_ptr<engine::Sprite>> lock_list;
  int select_part = 1;
  std::optional<int> seleted_index;
  std::optional<int> page_num;
  bool open_sp = false;
  float radius_ = kRadiusMax;
  float rotation = 0;
  float runRotation = 0;
  float start_ = 270;
  std::optional<double> now_time_;
};

}  // namespace client
