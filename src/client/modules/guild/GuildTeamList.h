#pragma once
// The guild war's member-list popup: the heads of every squad, one column a
// squad, for the own guild (whose leaders may remove a member from a squad)
// or for a guild of the bracket. A tap on a head opens that player's record.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/guild/GuildController.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class RichLabel;

class GuildTeamListHead : public ScreenBase {
 public:
  static constexpr const char* kLayout = "chat/OtherHead.layout";
  static constexpr ChildRef kTile{"tile"}, kHead{"head"}, kName{"name"}, kRemove{"removeBtn"};
  static constexpr ChildRef kViewChildren[] = {kTile, kHead, kName, kRemove};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamListHead", kLayouts};
  static constexpr double kTap = 0.25;

  GuildTeamListHead(ClientContext& ctx, engine::ScrollView& list);
  void setInfo(const GuildTeamVo& member, bool mayRemove, int squad);
  const std::optional<GuildTeamVo>& member() const { return member_; }
  bool removable() const;
  void remove() const;
  void open() const;

 private:
  std::optional<GuildTeamVo> member_;
  bool mayRemove_ = false;
  int squad_ = 0;
};

class GuildTeamList : public ScreenBase {
 public:
  static constexpr int kOwnGuild = 1, kOtherGuild = 2, kSquads = 3;
  static constexpr const char* kLayout = "guild/guildTeamList.layout";
  static constexpr ChildRef kList{"list"}, kHeader{"header"}, kClose{"Button_1"}, kCloseArea{"closeArea"};
  static constexpr ChildRef kViewChildren[] = {kList, kHeader, kClose, kCloseArea};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamList", kLayouts};
  static constexpr float kWidth = 550, kMinHeight = 548, kRowGap = 130, kColumnGap = 167, kLeft = 22;

  explicit GuildTeamList(ClientContext& ctx);
  ~GuildTeamList() override;
  // Kind 1 asks the own squads, kind 2 those of the guild of `key`; then shows the popup.
  void setInfo(int kind, std::optional<GuildTeamOtherRequest> key);
  void onExit() override;

  bool isOpen() const { return open_; }
  std::string header() const;
  // The heads shown, squad by squad.
  std::vector<const GuildTeamListHead*> shownHeads() const;
  const std::vector<std::vector<std::unique_ptr<GuildTeamListHead>>>& heads() const { return heads_; }

 private:
  void showSquads(const GuildController::Model::Squads& squads, const std::string& name, int lv, int num,
                  bool mayRemove);
  GuildTeamListHead& headAt(std::size_t squad, std::size_t position);
  int kind_ = kOwnGuild;
  std::optional<GuildTeamOtherRequest> key_;
  bool open_ = false;
  std::shared_ptr<engine::ScrollView> list_;
  std::shared_ptr<RichLabel> header_;
  std::vector<std::vector<std::unique_ptr<GuildTeamListHead>>> heads_;
  EventBindings bindings_;
};

}  // namespace client
