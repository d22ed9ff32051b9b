#pragma once
// The fruit tree (activity 11): its growth value, the activity's time left as
// a label and a bar, the water bottle with its refill countdown, and ten
// fruits with their states. A full bottle waters the tree; an empty one can
// be filled at once for diamonds. Nothing is asked or sent before the first
// tree record.

#include <array>
#include <memory>
#include <optional>

#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/OfferRecords.h"

namespace engine {
class Button;
class ImageView;
class Label;
class LoadingBar;
}  // namespace engine

namespace client {

class TreePane : public ActivityPanel {
 public:
  static constexpr const char* kLayout = "activity/activityPanel5.layout";
  static constexpr int FruitCount = 10;
  static constexpr int ActivityTime = 86400;
  static constexpr ChildRef kPanel{"Panel_1"}, kClose{"Button_1"}, kCharge{"Button_2"}, kBottle{"bottle"},
      kBottleLbl{"bottleLbl"}, kGrow{"growLbl"}, kTime{"timeLbl"}, kBar{"timeBar"};
  static constexpr ChildRef kFruits[FruitCount] = {{"fruit_1"}, {"fruit_2"}, {"fruit_3"}, {"fruit_4"},
                                                   {"fruit_5"}, {"fruit_6"}, {"fruit_7"}, {"fruit_8"},
                                                   {"fruit_9"}, {"fruit_10"}};
  static constexpr ChildRef kViewChildren[] = {kPanel,     kClose,     kCharge,    kBottle,    kBottleLbl,
                                               kGrow,      kTime,      kBar,       kFruits[0], kFruits[1],
                                               kFruits[2], kFruits[3], kFruits[4], kFruits[5], kFruits[6],
                                               kFruits[7], kFruits[8], kFruits[9]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"TreePane", kLayouts};

  static constexpr int kTimeTag = 3110, kBottleTag = 3111;
  static constexpr const char* kBottleEmpty = "activity/res/shuiping1.png";
  static constexpr const char* kBottleFull = "activity/res/shuiping2.png";

  explicit TreePane(ClientContext& ctx);
  ~TreePane() override;

  void updateView(const TreeRecord& treeVo);
  // The watering animation, which ends by watering the tree; nothing while one runs.
  void startAction();
  void tapBottle();
  void tapFruit(int i);

  bool isRunActionFlag() const { return running_; }
  const std::optional<TreeRecord>& treeVo() const { return treeVo_; }
  engine::Label& timeLabel() const { return *time_; }
  engine::Label& bottleLabel() const { return *bottleLbl_; }
  engine::LoadingBar& timeBar() const { return *bar_; }
  engine::ImageView& bottle() const { return *bottle_; }
  engine::Button& fruit(int i) const { return *fruits_[static_cast<std::size_t>(i)].button; }
  engine::Label& fruitState(int i) const { return *fruits_[static_cast<std::size_t>(i)].state; }

 private:
  void showTime(int seconds);
  void showBottle();
  void showFruit(int i, const FruitRow& fruit);
  bool allHarvested() const;

  struct Fruit {
    std::shared_ptr<engine::Button> button;
    std::shared_ptr<engine::Label> value, state;
  };
  std::optional<TreeRecord> treeVo_;
  bool running_ = false;
  int timeLeft_ = 0;
  engine::Vec2 bottleRest_{};
  std::shared_ptr<engine::Label> grow_, time_, bottleLbl_;
  std::shared_ptr<engine::LoadingBar> bar_;
  std::shared_ptr<engine::ImageView> bottle_;
  std::array<Fruit, FruitCount> fruits_;
};

}  // namespace client
