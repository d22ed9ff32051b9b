#pragma once
// The switcher of the login panels: the server-list screen, the App Store
// account panels, role creation and role selection. Shows one at a time;
// each panel is made on first use and only hidden afterwards.

#include <memory>
#include <vector>

#include "client/modules/login/LoginPanel.h"
#include "client/modules/login/RoleRow.h"

namespace client {

class ClientContext;
class CreateRole;
class GameStart;
class SelectRole;

class LoginView {
 public:
  explicit LoginView(ClientContext& ctx);
  ~LoginView();

  // The build's first panel: the account panels on "appstore" builds, else the server-list screen.
  void showFirstPanel();
  void createLogin();
  void createRegister();
  void createRole();
  void createSelectRole(const std::vector<RoleRow>& roles);
  // Has the server-list screen rebuild its lists, if it exists.
  void createServerList();
  // Hides every panel.
  void onExit();

  // Nullptr until first shown.
  GameStart* gameStart() const { return gameStart_.get(); }
  CreateRole* createRolePanel() const { return createRole_.get(); }
  SelectRole* selectRolePanel() const { return selectRole_.get(); }
  // The App Store account panels (RegisterView).
  BaseView* registerPanel() const { return register_.get(); }

 private:
  void hideAll();

  ClientContext& ctx_;
  std::unique_ptr<GameStart> gameStart_;
  std::unique_ptr<CreateRole> createRole_;
  std::unique_ptr<SelectRole> selectRole_;
  std::unique_ptr<BaseView> register_;
  std::vector<BaseView*> panels_;
};

}  // namespace client
