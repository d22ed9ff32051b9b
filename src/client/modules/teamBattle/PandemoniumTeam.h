#pragma once
// The team popup of the team battle: a team's members with their power and
// skills, the leader first; opened through "管理" the leader may kick members.
// A member row's box opens the member's details.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/teamBattle/BattleController.h"

namespace engine {
class ImageView;
class ScrollView;
}  // namespace engine

namespace client {

// One member row.
class PandemoniumTeamItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "teambattle/PandemoniumTeamItem.layout";
  static constexpr ChildRef kBox{136};
  static constexpr ChildRef kHead{135};
  static constexpr ChildRef kName{140};
  static constexpr ChildRef kLevel{141};
  static constexpr ChildRef kPower{142};
  static constexpr ChildRef kKick{139};
  static constexpr ChildRef kItemChildren[] = {kBox, kHead, kName, kLevel, kPower, kKick};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"PandemoniumTeamItem", kLayouts};

  PandemoniumTeamItem(ClientContext& ctx, engine::ScrollView& scroll);

  // Shows `member`; with `manage` 1 a member other than the leader gets a kick button.
  void initInfo(const BattleMember& member, int manage);
  const BattleMember& vo() const { return vo_; }
  // The skill icons shown.
  int shownSkills() const;

 private:
  engine::ScrollView& scroll_;
  BattleMember vo_;
  std::vector<std::shared_ptr<engine::ImageView>> skills_;
};

class PandemoniumTeam : public ScreenBase {
 public:
  static constexpr const char* kLayout = "teambattle/PandemoniumTeam.layout";
  static constexpr ChildRef kPanel{117};
  static constexpr ChildRef kScroll{132};
  static constexpr ChildRef kClose{120};
  static constexpr ChildRef kRefresh{131};
  static constexpr ChildRef kTitle{123};
  static constexpr ChildRef kTotal{125};
  static constexpr ChildRef kViewChildren[] = {kPanel, kScroll, kClose, kRefresh, kTitle, kTotal};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PandemoniumTeam", kLayouts};

  static constexpr float kRowHeight = 158;
  static constexpr float kInnerWidth = 580;
  static constexpr float kMinInnerHeight = 615;

  // Builds the popup and shows it.
  explicit PandemoniumTeam(ClientContext& ctx);
  ~PandemoniumTeam() override;

  void onEnter() override;
  // Hides the popup and forgets its rows.
  void onExit() override;
  void setInfo(const BattleTeam& team);

  const std::vector<std::unique_ptr<PandemoniumTeamItem>>& rows() const { return rows_; }

 private:
  std::vector<std::unique_ptr<PandemoniumTeamItem>> rows_;
};

}  // namespace client
