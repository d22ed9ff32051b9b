#pragma once
// The bag screen's bulk sale: the number of bag equipment items of each of the
// four lowest qualities, a sale button per quality (sent at once, without a
// confirmation) and a close button. It recounts after every sale answer.

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "engine/widgets/Button.h"

namespace client {

class EquipWholeSaleView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "bag/equipWholeSale.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kT1{"Panel_1/Text_1"}, kT2{"Panel_1/Text_2"},
      kT3{"Panel_1/Text_3"}, kT4{"Panel_1/Text_4"}, kT6{"Panel_1/Text_6"}, kB1{"Panel_1/Button_1"},
      kB2{"Panel_1/Button_2"}, kB3{"Panel_1/Button_3"}, kB4{"Panel_1/Button_4"}, kB5{"Panel_1/Button_5"};
  static constexpr ChildRef kCounts[] = {kT1, kT2, kT3, kT4};
  static constexpr ChildRef kSales[] = {kB1, kB2, kB3, kB4};
  static constexpr ChildRef kViewChildren[] = {kPanel, kT1, kT2, kT3, kT4, kT6, kB1, kB2, kB3, kB4, kB5};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipWholeSaleView", kLayouts};

  explicit EquipWholeSaleView(ClientContext& ctx);
  void onEnter() override;
  void refreshCounts();
  std::string countText(int color) const;
  // The sale button of colour 0 to 3, or 4 for the close button.
  engine::Button& saleButton(int color) const {
    return *child<engine::Button>(color < 4 ? kSales[color] : kB5);
  }

 private:
  EventBindings bindings_;
};

}  // namespace client
