#pragma once
// The map's filter settings: hide ships that cannot be robbed, hide friends'
// ships. The filters change as a box is ticked; confirming redraws the map.

#include "client/base/ScreenBase.h"

namespace client {

class EscortGoodsSetting : public ScreenBase {
 public:
  static constexpr const char* kLayout = "escort/settingView.layout";
  static constexpr ChildRef kClose{"closeBtn"};
  static constexpr ChildRef kSure{"sureBtn"};
  static constexpr ChildRef kShow{"showChk"};
  static constexpr ChildRef kNo{"noChk"};
  static constexpr ChildRef kViewChildren[] = {kClose, kSure, kShow, kNo};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EscortGoodsSetting", kLayouts};

  // Made hidden.
  explicit EscortGoodsSetting(ClientContext& ctx);
  void onEnter() override;
};

}  // namespace client
