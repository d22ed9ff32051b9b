#pragma once
// The donation window: the three tiers of the donation table (gold coins,
// then diamonds), each asked for in a dialog before it is sent.

#include "client/base/ScreenBase.h"

namespace client {

class GuildBuildView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildBuild.layout";
  static constexpr ChildRef kText[11] = {{"Text_1"}, {"Text_2"},  {"Text_3"}, {"Text_4"},
                                         {"Text_5"}, {"Text_6"},  {"Text_7"}, {"Text_8"},
                                         {"Text_9"}, {"Text_10"}, {"Text_11"}};
  static constexpr ChildRef kButton[4] = {{"Button_1"}, {"Button_2"}, {"Button_3"}, {"Button_4"}};
  static constexpr ChildRef kViewChildren[] = {kText[0],  kText[1],   kText[2],   kText[3],   kText[4],
                                               kText[5],  kText[6],   kText[7],   kText[8],   kText[9],
                                               kText[10], kButton[0], kButton[1], kButton[2], kButton[3]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildBuildView", kLayouts};

  explicit GuildBuildView(ClientContext& ctx);
  void onEnter() override;
  // 1 to 3 donate that tier, 4 closes.
  void btnHandler(int index);

 private:
  void fillTexts();
};

}  // namespace client
