#pragma once
// The five-fold wash screen: the item's own wash lines with their lock boxes
// and five result columns, each with its score difference and a take button.
// Opened only by the wash screen, made on first use and reused; closing asks
// the worn and bag lists again.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventArgs.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/WashInfo.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class EquipWashView2 : public ScreenBase {
 public:
  static constexpr int kResults = 5;
  static constexpr const char* kLayout = "bag/equipWashView2.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kTexts[] = {"txt_1", "txt_2", "txt_3", "txt_4", "txt_5"};
  static constexpr ChildRef kUp[] = {"green_1", "green_2", "green_3", "green_4", "green_5"};
  static constexpr ChildRef kDown[] = {"red_1", "red_2", "red_3", "red_4", "red_5"};
  static constexpr ChildRef kButtons[] = {"Button_1", "Button_2", "Button_3", "Button_4",
                                          "Button_5", "Button_6", "Button_7"};
  static constexpr ChildRef kViewChildren[] = {
      kPanel,      kTexts[0],   kTexts[1],   kTexts[2],   kTexts[3],   kTexts[4],   kUp[0],     kUp[1],
      kUp[2],      kUp[3],      kUp[4],      kDown[0],    kDown[1],    kDown[2],    kDown[3],   kDown[4],
      kButtons[0], kButtons[1], kButtons[2], kButtons[3], kButtons[4], kButtons[5], kButtons[6]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipWashView2", kLayouts};

  explicit EquipWashView2(ClientContext& ctx);
  void onEnter() override;
  void onExit() override;
  // Hides the screen without asking for lists (logout).
  void hide() { ScreenBase::onExit(); }
  void setInfo(const GoodsPtr& item, bool fresh, int location);

  void onWashed(const std::map<int, WashEntries>& groups);
  void onTaken(const GoodsPtr& item);
  // Presses button `n` (1 to 5 take that result, 6 close, 7 wash five times).
  void press(int n);

  bool hasResult() const { return type; }
  bool scoresHigher(int result) const { return washUp.at(static_cast<std::size_t>(result - 1)); }
  WashInfo& ownColumn() const { return *selfEquip; }
  WashInfo& resultColumn(int result) const { return *results_.at(static_cast<std::size_t>(result - 1)); }
  engine::Label& difference(int result) const { return *texts_.at(static_cast<std::size_t>(result - 1)); }

 private:
  EventBindings bindings_;
  void resetAll();
  bool anyUp() const;
  void wash();
  void take(int result);
  void close();

  std::unique_ptr<WashInfo> selfEquip;
  std::array<std::unique_ptr<WashInfo>, kResults> results_;
  std::array<std::shared_ptr<engine::Label>, kResults> texts_;
  std::array<std::shared_ptr<engine::Sprite>, kResults> up_, down_;
  std::array<std::shared_ptr<engine::Button>, 7> buttons_;
  GoodsPtr selfEquipInfo;
  int location = 2;
  std::optional<std::vector<WashOrder::Lock>> lockArr;
  std::array<bool, kResults> washUp{};
  bool type = false;
};

}  // namespace client
