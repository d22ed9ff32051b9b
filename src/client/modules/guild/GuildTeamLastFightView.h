#pragma once
// Last season's bracket, a popup over the guild war's main screen: its rows
// replay a match (closing the popup at once) or open a guild's squads.

#include <memory>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class GuildTeamBracket;

class GuildTeamLastFightView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildTeamLastFight.layout";
  static constexpr ChildRef kList{"list"}, kClose{"Button_1"}, kBack{"Button_2"};
  static constexpr ChildRef kViewChildren[] = {kList, kClose, kBack};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamLastFightView", kLayouts};

  explicit GuildTeamLastFightView(ClientContext& ctx);
  ~GuildTeamLastFightView() override;
  void onEnter() override;
  GuildTeamBracket& bracket() const { return *bracket_; }

 private:
  void showList();
  std::shared_ptr<engine::ScrollView> list_;
  std::unique_ptr<GuildTeamBracket> bracket_;
  EventBindings bindings_;
};

}  // namespace client
