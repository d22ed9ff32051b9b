#pragma once
// The wash screen: the item with its title lines, its own wash lines with a
// lock box each, and either the choice between a single and a five-fold wash
// or the single wash itself (wash, take the result, back). The five-fold
// screen opens over it. Made on first use and reused; not on the open-view
// record; closing asks the worn and bag lists again.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventArgs.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/EquipPet.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/WashInfo.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class EquipWashView2;

class EquipWashView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "bag/equipWashView.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kDifference{"Text_4"};
  static constexpr ChildRef kButtons[] = {"Button_1", "Button_2", "Button_3",
                                          "Button_4", "Button_5", "Button_6"};
  static constexpr ChildRef kViewChildren[] = {kPanel,      kDifference, kButtons[0], kButtons[1],
                                               kButtons[2], kButtons[3], kButtons[4], kButtons[5]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipWashView", kLayouts};

  static constexpr float kTitleX = 240;
  static constexpr float kTitleTop = 816;
  static constexpr float kLineHeight = 24;

  // Builds the screen and shows it.
  explicit EquipWashView(ClientContext& ctx);
  void onEnter() override;
  void onExit() override;
  // Hides this screen and the five-fold one without asking for lists (logout).
  void hide();
  void setPetInfo(std::optional<EquipPet> pet) { petInfo = pet; }
  // Shows `item` (at `location`); `fresh` starts in the choice mode with no result.
  void setInfo(const GoodsPtr& item, bool fresh, int location);

  // The answers of the bag controller (bound at construction).
  void onWashed(const std::map<int, WashEntries>& groups);
  void onTaken(const GoodsPtr& item);

  // Presses button `n` (1 wash, 2 take, 3 back, 4 close, 5 single mode, 6 five-fold).
  void press(int n);

  bool hasResult() const { return type; }
  bool scoresHigher() const { return washUp; }
  const GoodsPtr& item() const { return selfEquipInfo; }
  WashInfo& ownColumn() const { return *selfEquip; }
  WashInfo& resultColumn() const { return *newEquip; }
  engine::Label& difference() const { return *difference_; }
  engine::Button& button(int n) const { return *buttons_.at(static_cast<std::size_t>(n - 1)); }
  EquipWashView2* fiveFold() const { return wash2.get(); }
  const std::vector<std::shared_ptr<engine::Label>>& titleLines() const { return titles_; }

 private:
  EventBindings bindings_;
  void choiceMode(bool choice);
  void showTitles(const GoodsVo& item);
  void resetResult();
  void wash();
  void take();
  void close();
  void openFiveFold();

  std::unique_ptr<GoodsItem> cell_;
  std::unique_ptr<WashInfo> selfEquip;
  std::unique_ptr<WashInfo> newEquip;
  std::shared_ptr<engine::Label> difference_;
  std::shared_ptr<engine::Sprite> upArrow_, downArrow_;
  std::array<std::shared_ptr<engine::Button>, 6> buttons_;
  std::vector<std::shared_ptr<engine::Label>> titles_;
  GoodsPtr selfEquipInfo;
  int location = 2;
  std::optional<EquipPet> petInfo;
  std::optional<std::vector<WashOrder::Lock>> lockArr;
  bool washUp = false;
  bool type = false;
  std::unique_ptr<EquipWashView2> wash2;
};

}  // namespace client
