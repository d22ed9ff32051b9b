#pragma once
// The bottom menu: six tabs on the menu layer (main screen, hang-up fight,
// character, bag, skills, pets). Opening a tab closes the open screens and
// puts them back when the tab's controller refuses. Tabs carry marks that
// draw the player to them (better equipment, a full bag, features unlocked
// by level); the first entry of each login shows a new login notice once per
// notice text; red-packet buttons appear when a packet arrives.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/utils/FirstInFlags.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace client {

class MenuView : public ScreenBase {
 public:
  static constexpr int kTabs = 6;
  static constexpr const char* kLayout = "menu/menu.layout";
  static constexpr ChildRef kTab1{"Button_1"};
  static constexpr ChildRef kTab2{"Button_2"};
  static constexpr ChildRef kTab3{"Button_3"};
  static constexpr ChildRef kTab4{"Button_4"};
  static constexpr ChildRef kTab5{"Button_5"};
  static constexpr ChildRef kTab6{"Button_6"};
  static constexpr ChildRef kCommRedPacket{"nodeRedPacket/btnCommRedPacket"};
  static constexpr ChildRef kFactionRedPacket{"nodeRedPacket/btnFactionRedPacket"};
  static constexpr ChildRef kMenuChildren[] = {kTab1, kTab2, kTab3,          kTab4,
                                               kTab5, kTab6, kCommRedPacket, kFactionRedPacket};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kMenuChildren}};
  static constexpr ScreenChildren kChildren{"MenuView", kLayouts};

  static constexpr const char* kNoticeKey = "LOGIN_NOTICE_FIRST_NEW";
  static constexpr const char* kSkillBadge = "act_id_skillMainBtn";

  explicit MenuView(ClientContext& ctx);

  // Shows the menu, checks the login notice, opens `tab` (1 when none) and hides the red-packet buttons.
  void onEnter(std::optional<int> tab);
  void onEnter() override { onEnter(std::nullopt); }
  // Opens tab 1 to 6; a refusal puts back the screens that were open.
  void openView(int tab);

  // Opens the login notice window when `text`'s digest differs from the stored one (and stores
  // it); without a text nothing happens.
  void checkNoticeText(const std::optional<std::string>& text);

  // The tabs that carry a mark.
  const std::set<int>& newIndexArr() const { return newIndexArr_; }
  bool hasFullMark() const { return fullMark_ != nullptr; }
  engine::Button& tab(int index) const { return *tabs_.at(index); }

 private:
  void checkNotice();
  // Marks from the bag and the pets' equipment (location 2) after every item list.
  void isNewEquip(int location);
  void firstInGame();
  void addMark(int tab);
  void removeMark(int tab);
  void addFullMark();
  void removeFullMark();
  std::shared_ptr<engine::Sprite> makeMark(int tab, const char* image);
  // Enters the tab's controller; true when it refused.
  bool enterTab(int tab);
  int roleLevel() const;
  bool screenShowing(int tab) const;
  void bindEvents();

  std::map<int, std::shared_ptr<engine::Button>> tabs_;
  std::map<int, std::shared_ptr<engine::Sprite>> marks_;
  std::shared_ptr<engine::Sprite> fullMark_;
  std::set<int> newIndexArr_;
  std::shared_ptr<engine::Button> commRedPacket_;
  std::shared_ptr<engine::Button> factionRedPacket_;
  FirstInFlags firstIn_;
  EventBindings bindings_;
};

}  // namespace client
