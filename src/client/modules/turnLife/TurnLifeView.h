#pragma once
// The rebirth page (tab 2 up to five rebirths): the role, the price of the next
// rebirth, the attributes it adds for the role's job and the rebirth button;
// after a rebirth its effect plays and the window builds tab 2 again.

#include <cstdint>
#include <string>

#include "client/modules/turnLife/TurnLifePage.h"

namespace client {

class TurnLifeView : public TurnLifePage {
 public:
  static constexpr const char* kLayout = "turnLife/turnLife.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kRole{"Panel_1/role"}, kButton1{"Panel_1/Button_1"},
      kButton2{"Panel_1/Button_2"}, kTitleBg{"Panel_1/titlebg"}, kImage1{"Panel_1/Image_1"},
      kText1{"Panel_1/Text_1"}, kLine1{39}, kLine2{40}, kLine3{41}, kLine4{42}, kPrice{82};
  static constexpr ChildRef kViewChildren[] = {kPanel, kRole,  kButton1, kButton2, kTitleBg, kImage1,
                                               kText1, kLine1, kLine2,   kLine3,   kLine4,   kPrice};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"TurnLifeView", kLayouts};

  static constexpr int kRebirthLevel = 100;

  explicit TurnLifeView(ClientContext& ctx);
  // The price of the next rebirth in gold coins after `turn` rebirths (the last above 2^31).
  static std::uint64_t price(int turn);
  void playEff() override;
  bool playing() const { return playing_; }
  std::string priceText() const;
  std::string buttonTitle() const;

 private:
  void fill();
  void rebirth();
  bool playing_ = false;
};

}  // namespace client
