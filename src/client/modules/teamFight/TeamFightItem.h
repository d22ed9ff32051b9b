#pragma once
// One event card of the team-fight hub (also shown by the guild hall): the
// event's picture and schedule, and on release the event's gate and opener.
// A card acts only when released within 200 ms of its touch-down, so that a
// drag of the column opens nothing. Card 3 carries the world boss's
// auto-join box.

#include <memory>

#include "client/base/ScreenBase.h"

namespace engine {
class CheckBox;
}

namespace client {

class TeamFightItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "teamFight/teamFightItem.layout";
  static constexpr ChildRef kArea{"Image_1"};
  static constexpr ChildRef kPicture{"img"};
  static constexpr ChildRef kCaption{"Text_2"};
  static constexpr ChildRef kText1{"Text_1"};
  static constexpr ChildRef kBar{"LoadingBar_1"};
  static constexpr ChildRef kButton{"Button_1"};
  static constexpr ChildRef kWord{"word"};
  static constexpr ChildRef kAutoJoin{45};
  static constexpr ChildRef kAutoJoinText{59};
  static constexpr ChildRef kItemChildren[] = {kArea,   kPicture, kCaption,  kText1,       kBar,
                                               kButton, kWord,    kAutoJoin, kAutoJoinText};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"TeamFightItem", kLayouts};

  static constexpr double kLongestTap = 0.2;
  static constexpr int kEscortLevel = 60;
  static constexpr int kBattlePower = 1000;
  static constexpr int kAutoJoinVip = 3;
  static constexpr int kWorldBossCard = 3;

  // Builds and shows card `index` (1 to 6).
  TeamFightItem(ClientContext& ctx, int index);

  // The card's action: its gate, then its event's opener.
  void btnHandler();
  // The auto-join box, shown on the world boss card only.
  void showItemView();
  int index() const { return index_; }
  engine::CheckBox& autoJoinBox() const { return *autoJoin_; }

 private:
  void openEscort();
  void openTeamBattle();
  void openWorldBoss();
  void openGuildWar();
  void autoJoinChanged(bool ticked);

  int index_;
  double touchedAt_ = 0;
  std::shared_ptr<engine::CheckBox> autoJoin_;
};

}  // namespace client
