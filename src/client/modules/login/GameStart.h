#pragma once
// The server-list screen: three tabs with the most recent servers, the full
// list (grouped by twenty from 40 servers on), the notice strip, the version
// label, the development account box, and the login button.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/modules/login/LoginPanel.h"
#include "client/modules/login/ServerChoice.h"
#include "client/startup/ServerListReader.h"
#include "engine/widgets/TextInput.h"
#include "support/Console.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace client {

class CustomTabbar;
class ListView;

class GameStart : public LoginPanel {
 public:
  static constexpr const char* kLayout = "login/loginView.layout";
  static constexpr const char* kItemLayout = "login/serverItem.layout";
  static constexpr double kAutoPressDelay = 0.7;
  static constexpr float kRowSpacing = 65;
  static constexpr float kMinRowsHeight = 348;
  static constexpr float kMinGroupsHeight = 440;

  static constexpr ChildRef kVersion{20}, kSwitchAccount{19}, kMain{21}, kLoginButton{22}, kSelectServer{30},
      kNoticeStrip{57}, kNoticeText{58}, kAccountPlace{"accountBox"}, kTabsPlace{"tabs"};
  static constexpr ChildRef kListPanel{33}, kScroll{45}, kCurrent{"current"};
  static constexpr ChildRef kRowButton{47}, kRowText{48};
  static constexpr ChildRef kViewChildren[] = {kVersion,      kSwitchAccount, kMain,       kLoginButton,
                                               kSelectServer, kNoticeStrip,   kNoticeText, kAccountPlace,
                                               kTabsPlace,    kListPanel,     kScroll,     kCurrent};
  static constexpr ChildRef kRowChildren[] = {kRowButton, kRowText};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"GameStart", kLayouts};

  explicit GameStart(ClientContext& ctx);
  ~GameStart() override;

  // Shows the screen; the account box only on the development channel.
  void onEnter() override;
  void onExit() override;
  // Rebuilds the tabs and the full list from the current server list.
  void createServerList();

  // The login button's steps.
  void login();
  // Picks `serverId` in the full list (a row, a group entry or the current-server entry).
  void chooseServer(const std::string& serverId);
  // The select-server button: shows the full list.
  void openServerList();
  // A tab of the tab bar was selected.
  void selectTab(int index);

  const std::vector<ServerRecord>& servers() const { return servers_; }
  const std::string& chosenId() const { return chosenId_; }
  const ServerChoice::Slots& slots() const { return slots_; }
  const std::map<int, std::string>& tabNames() const { return tabNames_; }
  engine::EditBox& accountBox() const { return *accountBox_; }
  CustomTabbar* tabbar() const { return tabbar_.get(); }
  ListView* groupList() const { return groups_.get(); }
  engine::ScrollView* scroll() const { return scroll_.get(); }
  // The rows of the ungrouped full list in use.
  std::size_t rowsShown() const { return rowsShown_; }
  engine::Node* mainPanel() const { return main_.get(); }
  engine::Node* listPanel() const { return list_.get(); }

 private:
  const ServerRecord* find(const std::string& id) const;
  std::string entryText(const ServerRecord& server) const;
  // Opens the dialog of a refused state; true when the server was refused.
  bool refuse(const ServerRecord& server);
  void takeAddress(const ServerRecord& server);
  void buildRows();
  void buildGroups();
  // Hands the open group's item buttons to the items the scroll view shows.
  void showVisibleGroupItems();
  void showCurrent(const ServerRecord& server);
  void buildTabbar();
  void chooseFromSlots();
  void showNotice();
  void wire();
  void scheduleAutoPress();

  std::vector<ServerRecord> servers_;
  std::string chosenId_;
  ServerChoice::Slots slots_;
  std::map<int, std::string> tabNames_;
  std::shared_ptr<engine::EditBox> accountBox_;
  std::shared_ptr<CustomTabbar> tabbar_;
  std::shared_ptr<ListView> groups_;
  std::shared_ptr<engine::ScrollView> scroll_;
  engine::NodePtr main_, list_, rowsHolder_;
  std::vector<engine::NodePtr> rows_;
  std::size_t rowsShown_ = 0;
  std::map<const engine::Node*, double> pressedAt_;
  console::OncePerCause badAddress_;
  engine::ScheduleId autoPress_ = 0;
};

}  // namespace client
