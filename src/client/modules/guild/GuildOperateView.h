#pragma once
// What a member's row offers: the member's head, level, name, post, fight
// number and contribution; for the leader looking at another member the
// removal, the handing over of the leadership and the promotion or demotion.

#include <optional>

#include "client/base/ScreenBase.h"
#include "client/modules/guild/GuildRecords.h"

namespace client {

class GuildOperateView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildOperating.layout";
  static constexpr ChildRef kHead{"headImg"}, kName{"Text_2"}, kPos{"Text_6"}, kFight{"Text_7"},
      kBuild{"Text_8"};
  static constexpr ChildRef kButton[5] = {
      {"Button_1"}, {"Button_2"}, {"Button_3"}, {"Button_4"}, {"Button_5"}};
  static constexpr ChildRef kViewChildren[] = {kHead,      kName,      kPos,       kFight,     kBuild,
                                               kButton[0], kButton[1], kButton[2], kButton[3], kButton[4]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildOperateView", kLayouts};

  explicit GuildOperateView(ClientContext& ctx);
  void setItemInfo(const GuildPeopleVo& member);
  void onEnter() override;
  void btnHandler(int index);

 private:
  void confirm(const std::string& text, int pos);
  std::optional<GuildPeopleVo> member_;
};

}  // namespace client
