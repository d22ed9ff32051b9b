#pragma once
// The bag screen's equipment filter: seventeen entries with their counts (ten
// slots, six qualities, all equipment) and a close button. Choosing an entry
// tells the bag screen through GOODS_SELECT and closes the popup.

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "engine/widgets/Button.h"

namespace client {

class EquipSelectView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "bag/equipSelect.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kB1{"Panel_1/Button_1"}, kB2{"Panel_1/Button_2"},
      kB3{"Panel_1/Button_3"}, kB4{"Panel_1/Button_4"}, kB5{"Panel_1/Button_5"}, kB6{"Panel_1/Button_6"},
      kB7{"Panel_1/Button_7"}, kB8{"Panel_1/Button_8"}, kB9{"Panel_1/Button_9"}, kB10{"Panel_1/Button_10"},
      kB11{"Panel_1/Button_11"}, kB12{"Panel_1/Button_12"}, kB13{"Panel_1/Button_13"},
      kB14{"Panel_1/Button_14"}, kB15{"Panel_1/Button_15"}, kB16{"Panel_1/Button_16"},
      kB17{"Panel_1/Button_17"}, kB18{"Panel_1/Button_18"};
  static constexpr ChildRef kButtons[] = {kB1,  kB2,  kB3,  kB4,  kB5,  kB6,  kB7,  kB8,  kB9,
                                          kB10, kB11, kB12, kB13, kB14, kB15, kB16, kB17, kB18};
  static constexpr ChildRef kViewChildren[] = {kPanel, kB1,  kB2,  kB3,  kB4,  kB5,  kB6,  kB7,  kB8, kB9,
                                               kB10,   kB11, kB12, kB13, kB14, kB15, kB16, kB17, kB18};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipSelectView", kLayouts};
  static constexpr int kCloseButton = 18;

  explicit EquipSelectView(ClientContext& ctx);
  void onEnter() override;
  // Writes each entry's title with its count over the current bag list.
  void refreshCounts();
  // The caption of entry `entry` (1 to 18).
  std::string caption(int entry) const;
  engine::Button& entryButton(int entry) const { return *child<engine::Button>(kButtons[entry - 1]); }

 private:
  EventBindings bindings_;
  void choose(int entry);
};

}  // namespace client
