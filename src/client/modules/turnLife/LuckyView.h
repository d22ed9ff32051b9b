#pragma once
// The destiny page (tab 3, from level 120): the present and next level's
// properties, the chance class of the next attempt, the luck bar and the item
// count. Holding the upgrade button sends an attempt every 0.2 s at most, never
// before the previous attempt's bar step has ended.

#include <array>
#include <memory>
#include <optional>

#include "client/modules/turnLife/TurnLifePage.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace client {

class GoodsItem;
class RichLabel;

class LuckyView : public TurnLifePage {
 public:
  static constexpr const char* kLayout = "turnLife/lucky.layout";
  static constexpr ChildRef kBarBg{"bar_bg"}, kBar{"bar_bg/bar"}, kLuckyValue{"bar_bg/lucky_value"},
      kItemLab{"item_lab"}, kNode1{"Node_1"}, kLevel{"Node_1/Text_0"}, kNextLevel{"Node_1/Text_00"},
      kUp{"btn_up"};
  static constexpr ChildRef kViewChildren[] = {kBarBg, kBar,   kLuckyValue, kItemLab,
                                               kNode1, kLevel, kNextLevel,  kUp};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"LuckyView", kLayouts};

  static constexpr float MaxBarSize = 432;
  static constexpr float MaxBarScale = 1.86f;
  static constexpr double AnimationTime = 0.2;
  static constexpr int ItemID = 91001;
  enum Result { FAIL = 0, SUCCESS = 1, COMP = 2 };

  explicit LuckyView(ClientContext& ctx);
  ~LuckyView() override;
  void setDestiny(const DestinyRecord& record) override;
  void setDestinyResult(int result) override { result_ = result; }
  void press();
  void release();

  bool busy() const { return do_anim; }
  float markerX() const;
  std::string chanceLine() const;

 private:
  void send();
  void animateBar(const DestinyRecord& record);
  void endStep(float x);
  void clearEffects();

  std::optional<int> result_;
  bool do_anim = false;
  bool do_up = false;
  std::array<std::shared_ptr<RichLabel>, 9> preLines_, nextLines_;
  std::shared_ptr<RichLabel> chance_;
  std::unique_ptr<GoodsItem> cell_;
  std::shared_ptr<engine::Sprite> marker_;
  engine::NodePtr effects_;
  std::optional<engine::ScheduleId> repeat_;
};

}  // namespace client
