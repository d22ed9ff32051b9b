#pragma once
// The normal build page: the one piece of equipment the server offers for smelting value, the day's free
// refreshes and the cost line; refreshing the offer costs diamonds once the free refreshes are used. A
// child panel of the smelting screen, made on first use and kept.

#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/modules/bag/GoodsInfo.h"
#include "client/modules/equipFire/EquipFireController.h"

namespace engine {
class Label;
}  // namespace engine

namespace client {

class EquipNormalBuildView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "equipFire/normalBuild.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kTitle{"Panel_1/Text_2"};
  static constexpr ChildRef kFreeTimes{"Panel_1/Text_3"};
  static constexpr ChildRef kNeed{"Panel_1/Text_4"};
  static constexpr ChildRef kButtons[] = {"Panel_1/Button_1", "Panel_1/Button_2", "Panel_1/Button_3",
                                          "Panel_1/Button_4"};
  static constexpr ChildRef kViewChildren[] = {kPanel,      kTitle,      kFreeTimes,  kNeed,
                                               kButtons[0], kButtons[1], kButtons[2], kButtons[3]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipNormalBuildView", kLayouts};

  explicit EquipNormalBuildView(ClientContext& ctx);
  ~EquipNormalBuildView() override;

  // Opening fade, shown, and the offer asked.
  void onEnter() override;
  // Shows an offer: the two lines with their colours and the offered item.
  void refresh(const BuildInfoVo& record);
  // Button 3: a paid refresh asks first.
  void refreshOffer();

  engine::Label& freeTimesText() const { return *freeTimes_; }
  engine::Label& needText() const { return *need_; }
  GoodsInfo& offered() const { return *info_; }
  const std::optional<BuildInfoVo>& offer() const { return data; }

 private:
  void setLines(int freeTimes, int need, int owned);

  std::shared_ptr<engine::Label> freeTimes_;
  std::shared_ptr<engine::Label> need_;
  std::unique_ptr<GoodsInfo> info_;
  std::optional<BuildInfoVo> data;
};

}  // namespace client
